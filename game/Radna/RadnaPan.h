#pragma once
#include "game/Gameplay/PanVessel.h"

// The rad na stall's pan: it takes a raw stir-fry mix from the bowl ("MiChickenSeiw_Raw"), with
// the bowl's cooking time and pictures (three raw frames, done, burnt), and cooks it on its timer.
class RadnaPan : public eng::Cloneable<RadnaPan, PanVessel> {
public:
    RadnaPan();
    void PanMouseUp(InteractListener* item) override;
};
