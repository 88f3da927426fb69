#pragma once
#include "engine/core/object.h"
#include "engine/core/render.h"

class NoodleIngre;

// A badge on the blanching pot that shows how many of its taps are done, so that a player can
// follow the count; hidden while none is or the pot is empty.
class PotTapCount : public eng::Cloneable<PotTapCount> {
public:
    NoodleIngre* station = nullptr;     // scene
    eng::SpriteRenderer* badge = nullptr;  // scene: on a child of this object

    // The badge's picture after n taps.
    static std::string Picture(int n);

    void Update() override;

private:
    int shown = -1;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
