#pragma once
#include <vector>

#include "engine/core/object.h"

namespace eng {
class CanvasGroup;
class Collider2D;
}  // namespace eng

// A world collider in front of the stage points. Panels do not stop presses on world objects, so
// this one takes them while any watched panel or blocker of the selection screen is up, the
// message box is open or a scene is loading.
class StagePointBlocker : public eng::Cloneable<StagePointBlocker> {
public:
    eng::Collider2D* selfCol = nullptr;
    std::vector<eng::ObjRef> watchObjects;       // up while active
    std::vector<eng::CanvasGroup*> watchPanels;  // up while they block touches

    bool Covered() const;

    void Update() override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
