#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"

class InteractListener;

// The bin: a carried item dropped on it is thrown away (its source resets through its onPlace)
// for 100 points. Cookies are never binned.
class Disposer : public eng::Cloneable<Disposer> {
public:
    InteractListener* binListener = nullptr;  // the bin's touch area (collider, non-empty code)
    std::vector<eng::SpritePtr> binSprite;    // 0 closed, 1 open

    void InitialBin();
    void OpenBin(InteractListener* thisBin);
    void CloseBin(InteractListener* thisBin);
    void DisposeSelect(InteractListener* thisBin);

    void Start() override;

private:
    void ShowSprite(int index);

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
