/*
 * Sets the animator parameters of a customer model and plays its reactions. SetAccept starts
 * ShowEmotion, which hides the face props, shows an effect, waits through the animator's reaction
 * state and brings the face back. Both rely on Awake having gathered the animator and the props.
 * emoObj and emoRoutine hold the reaction in progress, so that a new one can replace it.
 */
#include "game/Gameplay/CustomerAnim.h"

#include "engine/core/animator.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Utility/SoundController.h"

void CustomerAnim::Awake() {
    selfAnim = GetComponent<eng::Animator>();
    if (!selfAnim) selfAnim = GetComponentInChildren<eng::Animator>(true);
    faceProbs.clear();
    if (headGroup) {
        // With 5 children and ignoreObj 2, the first three are face props.
        probsCount = headGroup->childCount() - ignoreObj;
        if (probsCount < 0) probsCount = 0;
        for (int i = 0; i < probsCount; ++i)
            if (eng::Transform* t = headGroup->GetChild(i)) faceProbs.push_back(t->gameObject());
    }
    // Effects may then be created under the head itself. The props were listed just before, so
    // ShowFace doesn't toggle an effect with them.
    if (!emotionGroup) emotionGroup = headGroup;
}

void CustomerAnim::OnDestroy() {
    if (GameCustomer::instance) GameCustomer::instance->SetModelAvailable(selfID);
}

void CustomerAnim::SetWalkBool(bool isWalk) {
    if (selfAnim) selfAnim->SetBool("isWalk", isWalk);
}

// angryVal lets the warning voice play only on the change to angry. The customer's place calls
// this on its timer ticks, so without the flag the voice would start again on each one.
void CustomerAnim::SetAngryBool(bool isAngry) {
    if (!isAngry) {
        angryVal = false;
    } else if (!angryVal) {
        if (SoundController::instance) SoundController::instance->PlaySfx(isMale ? "WarnM" : "WarnF");
        angryVal = true;
    }
    if (selfAnim) selfAnim->SetBool("isAngry", isAngry);
}

void CustomerAnim::PlayOrder() {
    if (selfAnim) selfAnim->SetTrigger("order");
}

void CustomerAnim::SetAccept(bool isCorrect) {
    if (emoObj) eng::Destroy(emoObj.get());
    emoObj.Reset();
    // The old run must stop here, or its last steps would destroy the new effect and show the face
    // too early.
    emoRoutine.Stop();
    if (selfAnim) selfAnim->ResetTrigger("accept");
    emoRoutine = StartCoroutine(ShowEmotion(isCorrect));
}

void CustomerAnim::Test() {
    randEmo = !randEmo;
    SetAccept(randEmo);
}

void CustomerAnim::ShowFace(bool show) {
    for (eng::GameObject* g : faceProbs)
        if (g) g->SetActive(show);
}

eng::Routine CustomerAnim::ShowEmotion(bool isCorrect) {
    ShowFace(false);
    std::string path;
    if (isCorrect) {
        // The same number picks effect and voice: 0 or 1 when happy, 0 to 4 when unhappy, as in
        // "Emotion/Emo3_a".
        const int n = eng::Random::Range(0, 2);
        path = emoPath + std::to_string(n) + "_b";
        if (SoundController::instance) SoundController::instance->PlayVFX_B(n);
    } else {
        const int n = eng::Random::Range(0, 5);
        path = emoPath + std::to_string(n) + "_a";
        eng::Log(path);
        if (SoundController::instance) SoundController::instance->PlayVFX_A(n, isMale);
    }
    if (eng::Resources::HasTemplate(path)) {
        if (eng::GameObject* fx = eng::Resources::Instantiate(path, emotionGroup)) {
            fx->transform().SetLocalPosition({0, 0, -1});
            fx->transform().SetLocalScale({1, 1, 1});
            fx->transform().localRotationZ = 0;
            emoObj = fx;
        }
    }
    // With no effect to take its place, the face returns at once instead of staying hidden through
    // the waits.
    if (!emoObj) ShowFace(true);

    if (selfAnim && !selfAnim->IsInState("accept_order")) selfAnim->SetTrigger("accept");
    // Bounded waits: a model whose animator never reaches the reaction state still gets its
    // face back.
    float waited = 0;
    while (selfAnim && !selfAnim->IsInState("accept_order") && waited < kEnterTimeout) {
        co_await eng::EndOfFrame();
        waited += eng::Time::deltaTime();
    }
    waited = 0;
    while (selfAnim && selfAnim->IsInState("accept_order") && waited < kStateTimeout) {
        co_await eng::EndOfFrame();
        waited += eng::Time::deltaTime();
    }
    // If the state was never entered, the trigger may still be pending; cleared, it can't start a
    // late reaction.
    if (selfAnim) selfAnim->ResetTrigger("accept");
    ShowFace(true);
    if (emoObj) eng::Destroy(emoObj.get());
    emoObj.Reset();
}

const eng::MethodTable* CustomerAnim::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("SetWalkBool", &CustomerAnim::SetWalkBool)
                                          .Method("SetAngryBool", &CustomerAnim::SetAngryBool)
                                          .Method("PlayOrder", &CustomerAnim::PlayOrder)
                                          .Method("SetAccept", &CustomerAnim::SetAccept)
                                          .Method("Test", &CustomerAnim::Test);
    return &t;
}

void CustomerAnim::RemapCopy(const eng::CopyMap& m) {
    m(headGroup, emotionGroup, faceProbs, selfAnim, emoObj, emoRoutine);
}
