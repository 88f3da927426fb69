#pragma once
#include "game/Gameplay/WokVessel.h"

// The pad thai wok: 15 ingredients, 6 dishes in two families that never mix, the sauce family
// ("Sauce": the four pad thai) and the flour family ("Flour": the two fried shellfish). "Egg"
// tapped with an egg already in adds the second egg ("Egg2"); the unmatched dish names its family
// while it is raw.
class PadThaiPan : public eng::Cloneable<PadThaiPan, WokVessel> {
public:
    std::vector<eng::SpritePtr> padThaiSetter;  // scene: raw frames of the sauce family
    std::vector<eng::SpritePtr> friedSetter;    // scene: raw frames of the flour family

    PadThaiPan();
    static const WokRules& Table();

protected:
    int AddIndex(int index) override;
    std::string UnmatchedWord(bool lucky) const override;
    std::string DoneName(const std::string& item) const override;
    const std::vector<eng::SpritePtr>& RawFrames() const override;
};
