#include "game/Omlet/OmletBowl.h"

#include "engine/core/resources.h"
#include "game/Gameplay/InteractListener.h"

std::vector<eng::SpritePtr> OmletBowl::GetSpriteSet() const {
    const std::string code = bowl ? bowl->selfText : "Bowl";
    if (code == "Bowl") return {};
    return eng::Resources::LoadAllSprites("Omlet/" + code + "/");
}
