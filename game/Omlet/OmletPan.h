#pragma once
#include <string>
#include <vector>

#include "engine/core/render.h"
#include "engine/core/routine.h"
#include "game/Gameplay/PanVessel.h"

// One of the omelette stall's pans: a frying base first (oil, or preserved vegetables for the egg
// soup), then a finished egg mix from the bowl, cooked on its timer (five raw frames, done,
// burnt). A mix on the wrong base spoils the pan.
class OmletPan : public eng::Cloneable<OmletPan, PanVessel> {
public:
    eng::SpritePtr failSprite;                // scene
    std::vector<eng::SpritePtr> setterSprite;  // the laid base's two pictures
    int setterStep = 2;

    OmletPan();

    void PanMouseUp(InteractListener* item) override;
    eng::Routine SetPan(std::string itemName);
    void SetRotten();

    void Start() override;
    const eng::MethodTable* Methods() const override;

    void RemapCopy(const eng::CopyMap& m) override;

private:
    void HookBlink();
    void Blink(float curTime);
    void HideClock();
};
