#pragma once
#include "game/Gameplay/WokVessel.h"

// The pad krapao wok: 12 ingredients, 7 dishes, each the base of oil, sugar, garlic, chilli and
// basil with one main ingredient.
class BasilPan : public eng::Cloneable<BasilPan, WokVessel> {
public:
    std::vector<eng::SpritePtr> basilSetter;  // scene: raw frames

    BasilPan();
    static const WokRules& Table();
    // The picture number of a dish word: its menu index, "Muor" 7, "Special" 8, else -1.
    int GetMenuID(const std::string& menuName) const;

protected:
    const std::vector<eng::SpritePtr>& RawFrames() const override { return basilSetter; }
};
