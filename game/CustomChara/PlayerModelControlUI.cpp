#include "game/CustomChara/PlayerModelControlUI.h"

#include "engine/core/resources.h"
#include "engine/core/ui_graphic.h"

namespace {
// A path that names no picture leaves the part empty (and not drawn).
void ShowPart(eng::Image* part, const std::string& path) {
    if (!part) return;
    part->sprite = eng::Resources::LoadSprite(path);
    part->SetEnabled(part->sprite != nullptr);
}

void LoadParts(const std::vector<eng::Image*>& parts, int count, const std::string& prefix) {
    for (int k = 0; k < count && k < static_cast<int>(parts.size()); ++k)
        ShowPart(parts[static_cast<size_t>(k)], prefix + std::to_string(k));
}
}  // namespace

void PlayerModelControlUI::Start() {
    skinPart = static_cast<int>(allSkin.size());
    hairPart = static_cast<int>(allHair.size());
    clothPart = static_cast<int>(allCloth.size());
}

void PlayerModelControlUI::SetSkinTo(int id) {
    if (id == curSkin) return;
    LoadParts(allSkin, skinPart, skinPath + std::to_string(id) + "/");
    curSkin = id;
}

void PlayerModelControlUI::SetHairStyleTo(int id) {
    if (id == curHairStyle) return;
    LoadParts(allHair, hairPart, hairPath + std::to_string(id) + "/c" + std::to_string(curHairColor));
    curHairStyle = id;
}

void PlayerModelControlUI::SetHairColorTo(int id) {
    if (id == curHairColor) return;
    LoadParts(allHair, hairPart, hairPath + std::to_string(curHairStyle) + "/c" + std::to_string(id));
    curHairColor = id;
}

void PlayerModelControlUI::SetClothTo(int id) {
    if (id == curCloth) return;
    LoadParts(allCloth, clothPart, clothPath + std::to_string(id) + "/");
    curCloth = id;
}

void PlayerModelControlUI::SetApronTo(int id) {
    if (id == curApron) return;
    ShowPart(apron, apronPath + std::to_string(id));
    curApron = id;
}
