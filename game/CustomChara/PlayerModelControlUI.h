#pragma once
#include "game/CustomChara/CharacterLook.h"

namespace eng {
class Image;
}

// The loading screen's character picture, built from part pictures chosen by number.
class PlayerModelControlUI : public eng::Cloneable<PlayerModelControlUI, CharacterLook<eng::Image>> {
protected:
    void ShowPart(eng::Image* part, const std::string& path) override;
};
