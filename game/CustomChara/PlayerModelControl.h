#pragma once
#include <string>
#include <vector>

#include "game/CustomChara/CharacterLook.h"

namespace eng {
class SpriteRenderer;
}

// The character model of the customisation screen, built from part pictures chosen by number.
// The template's own pictures stand for look 0.
class PlayerModelControl : public eng::Cloneable<PlayerModelControl, CharacterLook<eng::SpriteRenderer>> {
public:
    // Turns the model into interface images (for a canvas). The part lists are emptied: the
    // setters have nothing left to change afterwards.
    void ConvertToUI();

protected:
    void ShowPart(eng::SpriteRenderer* part, const std::string& path) override;
};
