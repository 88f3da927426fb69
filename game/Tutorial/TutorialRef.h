#pragma once
#include <vector>

#include "engine/core/input.h"
#include "engine/core/object.h"

// The anchor of lesson guides, at two levels: a lesson's anchor (its children are the lesson's
// guides, refObj the objects the lesson watches) and each guide's own (child 0 places the
// dialogue box, refObj the pointers it shows, its collider takes the tap a lesson waits for).
class TutorialRef : public eng::Cloneable<TutorialRef> {
public:
    std::vector<eng::ObjRef> refObj;  // scene
    int refCount = 0;
    eng::Collider2D* selfCol = nullptr;

    std::vector<eng::GameObject*> GetGuideObject() const;
    eng::Transform* GetRefPos() const;  // child 0, or nullptr
    // The anchor's collider follows isActive; its refObj are hidden either way.
    void SetRefActive(bool isActive);
    // The anchor's own collider, looked up when the first frame has not come yet.
    eng::Collider2D* Collider();

    void Start() override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
