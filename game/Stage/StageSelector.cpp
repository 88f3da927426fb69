/*
 * Sets the looks of one stage point from its star count, skipping the parts a point does not have.
 */
#include "game/Stage/StageSelector.h"

namespace {

eng::SpritePtr PathAt(const std::vector<eng::SpritePtr>& list, size_t i) { return i < list.size() ? list[i] : nullptr; }

}  // namespace

void StageSelector::SetStar(int star) {
    if (star > 0) {
        if (starGroup) {
            starGroup->gameObject()->SetActive(true);
            // A count of 2 switches children 0 and 1 on and child 2 off; the loop also ends at the
            // last child that exists.
            for (int k = 1; k <= starCount && k <= starGroup->childCount(); ++k)
                starGroup->GetChild(k - 1)->gameObject()->SetActive(star >= k);
        }
        if (stageNumber) stageNumber->SetActive(false);
        if (flag) flag->SetActive(true);
        if (selfPath) selfPath->sprite = PathAt(pathSprite, 0);
    } else if (selfPath) {
        // Without stars only the path piece changes; number, flag and stars keep their state.
        selfPath->sprite = PathAt(pathSprite, 1);
    }
}

const eng::MethodTable* StageSelector::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods()).Method("SetStar", &StageSelector::SetStar);
    return &t;
}

void StageSelector::RemapCopy(const eng::CopyMap& m) {
    m(stageNumber, flag, focusFlag, starGroup, selfPath);
}
