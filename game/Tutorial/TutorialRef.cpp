/*
 * Gives lessons access to an anchor's children, its collider and the objects it refers to.
 * Collider() works before Start has run, so SetRefActive can be called on an anchor that has not
 * seen a frame.
 */
#include "game/Tutorial/TutorialRef.h"

void TutorialRef::Start() {
    // Counted once: later changes to refObj don't reach refCount.
    refCount = static_cast<int>(refObj.size());
    selfCol = GetComponent<eng::Collider2D>();
}

std::vector<eng::GameObject*> TutorialRef::GetGuideObject() const {
    std::vector<eng::GameObject*> out;
    const eng::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) out.push_back(t.GetChild(i)->gameObject());
    return out;
}

eng::Transform* TutorialRef::GetRefPos() const {
    return transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
}

eng::Collider2D* TutorialRef::Collider() {
    if (!selfCol) selfCol = GetComponent<eng::Collider2D>();
    return selfCol;
}

void TutorialRef::SetRefActive(bool isActive) {
    if (eng::Collider2D* col = Collider()) col->SetEnabled(isActive);
    for (auto& obj : refObj)
        if (obj) obj->SetActive(false);
}

void TutorialRef::RemapCopy(const eng::CopyMap& m) {
    m(refObj, selfCol);
}
