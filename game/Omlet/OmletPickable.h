#pragma once
#include <vector>

#include "engine/core/object.h"

class InteractListener;

// A row of side-item sources with an endless supply (rice, frying bases, dipping pastes): each
// open source lifts itself when pressed and goes back to its place whatever becomes of it.
class OmletPickable : public eng::Cloneable<OmletPickable> {
public:
    eng::Transform* pickableGroup = nullptr;  // scene: child i is source i
    std::vector<InteractListener*> allItem;

    // Opens the listed sources and switches the others off for the stage.
    void SetItemEnable(const std::vector<int>& openList);
    void AssignSelf(InteractListener* target);
    void RefuseItem(InteractListener* item);
    void ReturnItem(InteractListener* thisItem);

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
