#include "scenes/parts/PlayerModels.h"

#include <string>

#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "game/CustomChara/PlayerModelControl.h"
#include "scenes/PersistentRoot.h"

namespace {

constexpr int kHairStyles = 5, kHairColors = 4, kSkins = 5, kCloths = 5, kAprons = 5;

// Part centres in pixels around the model's centre, back to front within each group; the part
// pictures bring their own sizes.
const eng::Vec2 kSkinAt[15] = {{0, 160},   {-62, 160}, {62, 160},  {0, 88},    {0, 20},
                               {-84, 40},  {84, 40},   {-92, -30}, {92, -30},  {-96, -80},
                               {96, -80},  {-30, -130}, {30, -130}, {-32, -215}, {32, -215}};
const eng::Vec2 kHairAt[2] = {{0, 175}, {0, 205}};
const eng::Vec2 kLongBackHairAt = {0, 135};  // the female look's hair falls to the shoulders
const eng::Vec2 kClothAt[8] = {{0, 30}, {-84, 50}, {84, 50}, {0, -45}, {-30, -110}, {30, -110}, {-32, -205}, {32, -205}};
const eng::Vec2 kApronAt = {0, -20};


struct Model {
    const char* path;    // "MC/Male"
    const char* parts;   // prefix of the shared part pictures
    const char* label;
    eng::Vec2 backHairAt;
};
const Model kModels[] = {{"MC/Male", "MC/Male_UI/", "M", kHairAt[0]}, {"MC/Female", "MC/Female_UI/", "F", kLongBackHairAt}};

void RegisterIcons(const Model& m) {
    const std::string icon = std::string(m.path) + "/icon/";
    const std::string l = m.label;
    // Hair style s in colour c at s + 5c, then skins, clothes and aprons.
    for (int c = 0; c < kHairColors; ++c)
        for (int s = 0; s < kHairStyles; ++s)
            eng::Resources::AddSprite(icon + std::to_string(s + kHairStyles * c), 110, 110,
                                      l + " hair " + std::to_string(s) + " c" + std::to_string(c));
    int at = kHairStyles * kHairColors;
    for (int s = 0; s < kSkins; ++s) eng::Resources::AddSprite(icon + std::to_string(at++), 110, 110, l + " skin " + std::to_string(s));
    for (int s = 0; s < kCloths; ++s) eng::Resources::AddSprite(icon + std::to_string(at++), 110, 110, l + " cloth " + std::to_string(s));
    for (int s = 0; s < kAprons; ++s) eng::Resources::AddSprite(icon + std::to_string(at++), 110, 110, l + " apron " + std::to_string(s));
}

void RegisterModel(const Model& m) {
    const std::string p = m.parts;
    eng::Resources::RegisterTemplate(m.path, [p, backHairAt = m.backHairAt](eng::GameObject& root) {
        auto* model = root.AddComponent<PlayerModelControl>();
        model->skinPath = p + "Skin/";
        model->hairPath = p + "Hair/";
        model->clothPath = p + "Cloth/";
        model->apronPath = p + "Apron/";
        // The pictures are drawn at 100 pixels a unit; the body lifts them to a standing size.
        auto* body = eng::GameObject::Create("Body", &root.transform());
        body->transform().SetLocalScale({1.25f, 1.25f, 1});
        auto part = [&](const std::string& name, eng::Vec2 at, const std::string& path, int order) {
            auto* go = eng::GameObject::Create(name, &body->transform());
            go->transform().SetLocalPosition({at.x / 100.f, at.y / 100.f, 0});
            auto* sr = go->AddComponent<eng::SpriteRenderer>();
            sr->sprite = eng::Resources::LoadSprite(path);
            sr->sortingOrder = order;
            return sr;
        };
        // The template shows look 0.
        for (int k = 0; k < 15; ++k)
            model->allSkin.push_back(part("Skin" + std::to_string(k), kSkinAt[k], p + "Skin/0/" + std::to_string(k), 10));
        for (int k = 0; k < 8; ++k)
            model->allCloth.push_back(part("Cloth" + std::to_string(k), kClothAt[k], p + "Cloth/0/" + std::to_string(k), 11));
        model->apron = part("Apron", kApronAt, p + "Apron/0", 12);
        // The back hair behind the head, the fringe in front; the face between.
        for (int k = 0; k < 2; ++k)
            model->allHair.push_back(part("Hair" + std::to_string(k), k == 0 ? backHairAt : kHairAt[k],
                                          p + "Hair/0/c0" + std::to_string(k), k == 0 ? 9 : 13));
        for (const FacePart& f : FaceParts()) part(f.name, f.pos, f.path, 12);
    });
}

}  // namespace

void RegisterPlayerModels() {
    // The part pictures belong to the loading screen's character.
    if (!eng::Resources::LoadSprite("MC/Male_UI/Skin/0/0")) RegisterPersistentResources();
    for (const Model& m : kModels) {
        RegisterIcons(m);
        RegisterModel(m);
    }
}
