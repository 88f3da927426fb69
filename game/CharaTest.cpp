/*
 * Collects one animator per child of the group at start and plays a named animation on them all.
 * The reactions take another path: TestEmotion looks the children up afresh and doesn't use the
 * stored list.
 */
#include "game/CharaTest.h"

#include "engine/core/animator.h"
#include "game/Gameplay/CustomerAnim.h"

void CharaTest::Start() {
    // Emptied first so that a second Start doesn't list the models twice.
    charaAmim.clear();
    if (!charaGroup) {
        charaCount = 0;
        return;
    }
    charaCount = charaGroup->childCount();
    for (int i = 0; i < charaCount; ++i)
        charaAmim.push_back(charaGroup->GetChild(i)->gameObject()->GetComponentInChildren<eng::Animator>(true));
}

void CharaTest::ChangeAnimTo(std::string animName) {
    // A model without an animator leaves a null entry, which keeps list positions equal to child
    // positions; hence the check.
    for (eng::Animator* a : charaAmim)
        if (a) a->Play(animName);
}

void CharaTest::TestEmotion() {
    if (!charaGroup) return;
    for (int i = 0; i < charaGroup->childCount(); ++i)
        if (auto* anim = charaGroup->GetChild(i)->gameObject()->GetComponentInChildren<CustomerAnim>(true)) anim->Test();
}

const eng::MethodTable* CharaTest::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("ChangeAnimTo", &CharaTest::ChangeAnimTo)
                                          .Method("TestEmotion", &CharaTest::TestEmotion);
    return &t;
}

void CharaTest::RemapCopy(const eng::CopyMap& m) {
    m(charaGroup, charaAmim);
}
