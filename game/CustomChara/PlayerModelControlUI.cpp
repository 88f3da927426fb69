#include "game/CustomChara/PlayerModelControlUI.h"

#include "engine/core/resources.h"
#include "engine/core/ui_graphic.h"

// A part without a picture is switched off rather than drawn as a blank rectangle.
void PlayerModelControlUI::ShowPart(eng::Image* part, const std::string& path) {
    if (!part) return;
    part->sprite = eng::Resources::LoadSprite(path);
    part->SetEnabled(part->sprite != nullptr);
}
