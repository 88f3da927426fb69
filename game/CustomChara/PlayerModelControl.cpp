/*
 * Shows the model's parts as sprites and can turn the whole model into interface images.
 */
#include "game/CustomChara/PlayerModelControl.h"

#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"

void PlayerModelControl::ShowPart(eng::SpriteRenderer* part, const std::string& path) {
    if (part) part->sprite = eng::Resources::LoadSprite(path);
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
            // Sprite and colour have been copied to the new image before the renderer goes.
            eng::Destroy(sr);
        }
        return true;
    });
    // These lists point at the renderers just destroyed. Once empty, they give the setters no part
    // to touch.
    allSkin.clear();
    allHair.clear();
    allCloth.clear();
    apron = nullptr;
}
