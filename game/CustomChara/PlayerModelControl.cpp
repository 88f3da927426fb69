#include "game/CustomChara/PlayerModelControl.h"

#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"

namespace {
// A path that names no picture leaves the part empty.
void ShowPart(eng::SpriteRenderer* part, const std::string& path) {
    if (part) part->sprite = eng::Resources::LoadSprite(path);
}

void LoadParts(const std::vector<eng::SpriteRenderer*>& parts, int count, const std::string& prefix) {
    for (int k = 0; k < count && k < static_cast<int>(parts.size()); ++k)
        ShowPart(parts[static_cast<size_t>(k)], prefix + std::to_string(k));
}
}  // namespace

void PlayerModelControl::Start() {
    skinPart = static_cast<int>(allSkin.size());
    hairPart = static_cast<int>(allHair.size());
    clothPart = static_cast<int>(allCloth.size());
}

void PlayerModelControl::SetSkinTo(int id) {
    if (id == curSkin) return;
    LoadParts(allSkin, skinPart, skinPath + std::to_string(id) + "/");
    curSkin = id;
}

void PlayerModelControl::SetHairStyleTo(int id) {
    if (id == curHairStyle) return;
    LoadParts(allHair, hairPart, hairPath + std::to_string(id) + "/c" + std::to_string(curHairColor));
    curHairStyle = id;
}

void PlayerModelControl::SetHairColorTo(int id) {
    if (id == curHairColor) return;
    LoadParts(allHair, hairPart, hairPath + std::to_string(curHairStyle) + "/c" + std::to_string(id));
    curHairColor = id;
}

void PlayerModelControl::SetClothTo(int id) {
    if (id == curCloth) return;
    LoadParts(allCloth, clothPart, clothPath + std::to_string(id) + "/");
    curCloth = id;
}

void PlayerModelControl::SetApronTo(int id) {
    if (id == curApron) return;
    ShowPart(apron, apronPath + std::to_string(id));
    curApron = id;
}

void PlayerModelControl::ConvertToUI() {
    gameObject()->Walk(true, [](const eng::GameObject& g) {
        auto* go = const_cast<eng::GameObject*>(&g);
        eng::RectOf(go);
        for (auto* sr : go->GetComponents<eng::SpriteRenderer>()) {
            auto* img = go->AddComponent<eng::Image>();
            img->sprite = sr->sprite;
            img->color = sr->color;
            if (sr->sprite) img->SetNativeSize();
            eng::Destroy(sr);
        }
        return true;
    });
    allSkin.clear();
    allHair.clear();
    allCloth.clear();
    apron = nullptr;
}
