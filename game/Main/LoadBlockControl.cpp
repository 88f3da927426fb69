/*
 * Runs the loading screen: one style panel at a time, with a bar, a text, a hint with photos and a
 * picture of the player. SetStyle is the main entry, where a negative id hides the screen and 0 or
 * more shows that panel. Each change goes on to GameSystem, which recomputes input blocking from
 * blockStyle. The player's picture is chosen by SetChara and then dressed by UpdateLoadChara.
 */
#include "game/Main/LoadBlockControl.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/ui_graphic.h"
#include "engine/core/world.h"
#include "game/CustomChara/PlayerModelControlUI.h"
#include "game/Main/GameData.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/UtilityScript.h"

void LoadBlockControl::Awake() {
    if (!instance) instance = this;
    styleCount = static_cast<int>(loadStyle.size());
    loadTextCount = static_cast<int>(loadText.size());
    if (!allModel.empty()) return;  // a copy's models came with it
    // The order matters: SetChara uses gender as an index into allModel, so 0 is the male model
    // and 1 the female.
    for (const char* path : {"MC/Male_UI", "MC/Female_UI"}) {
        PlayerModelControlUI* model = nullptr;
        if (eng::GameObject* go = eng::Resources::Instantiate(path, characterPoint)) {
            if (auto* rt = go->GetComponent<eng::RectTransform>()) rt->SetAnchoredPosition({0, 0});
            go->transform().SetLocalPosition({0, 0, 0});
            go->transform().SetLocalScale({1, 1, 1});
            go->SetActive(false);
            model = go->GetComponent<PlayerModelControlUI>();
        }
        // A model that failed to load is stored as null, so the other keeps its index.
        allModel.push_back(model);
    }
}

void LoadBlockControl::SetStyle(int id) {
    // Set before SetShow, because GameSystem reads it while handling that call. With the old value
    // still in place, hiding would leave the overlay blocking.
    blockStyle = id;
    if (id < 0) {
        for (auto* panel : loadStyle)
            if (panel) panel->alpha = 0;
        SetShow(false);
        return;
    }
    // Style 0 has no bar; GameSystem uses it for the saving notice.
    SetShowLoadBar(id != 0);
    // An id past the last panel makes them all transparent, yet the screen still opens and blocks.
    for (int i = 0; i < styleCount && i < static_cast<int>(loadStyle.size()); ++i)
        if (loadStyle[i]) loadStyle[i]->alpha = i == id ? 1.f : 0.f;
    if (id == 2) SetHint();
    SetShow(true);
}

void LoadBlockControl::SetLoadBar(float percentage) {
    if (loadFill) loadFill->SetFillAmount(percentage);
}

void LoadBlockControl::SetLoadText(const std::string& txt) {
    // All panels get the text, so it is already right when the style changes.
    for (auto* label : loadText)
        if (label) label->text = txt;
}

void LoadBlockControl::SetLoadSize(float width) {
    for (auto* panel : loadStyle)
        if (panel) panel->rectTransform()->SetSizeWithCurrentAnchors(eng::Axis::Horizontal, width);
}

void LoadBlockControl::SetChara(int gender) {
    eng::Log("SetChara: " + std::to_string(gender));
    // A gender outside the list, or one whose model is missing, leaves the current picture as it
    // was.
    if (gender < 0 || gender >= static_cast<int>(allModel.size()) || !allModel[gender]) return;
    // Only the picture of the player's gender stands on the screen.
    for (auto* model : allModel)
        if (model && model != allModel[gender]) model->gameObject()->SetActive(false);
    charaModel = allModel[gender];
    charaModel->gameObject()->SetActive(true);
    // Choosing a model puts every part back to option 0, so the player's real look must be applied
    // after this call.
    UpdateLoadChara(0, 0, 0, 0, 0);
}

void LoadBlockControl::UpdateLoadChara(int skinID, int hairID, int hairColorID, int clothID, int apronID) {
    if (!charaModel) return;
    charaModel->SetSkinTo(skinID);
    charaModel->SetHairStyleTo(hairID);
    charaModel->SetHairColorTo(hairColorID);
    charaModel->SetClothTo(clothID);
    charaModel->SetApronTo(apronID);
}

void LoadBlockControl::SetShowLoadBar(bool isShow) {
    if (loadBar) loadBar->SetActive(isShow);
    // Emptied even when hiding, so the next load doesn't open with the old amount.
    if (loadFill) loadFill->SetFillAmount(0);
}

void LoadBlockControl::SetShow(bool isShow) {
    // Find also works before GameSystem has registered, as long as it sits above this object.
    if (GameSystem* gs = GameSystem::Find(gameObject())) gs->SetBlock(isShow);
    UtilityScript::SetCanvasActive(selfCanvas, isShow, true, false);
}

void LoadBlockControl::SetHint() {
    const int stall = GlobalSettings::stageSel;
    if (hintText) hintText->text = GameData::GetHint(stall);
    const std::vector<eng::SpritePtr> photos = eng::Resources::LoadAllSprites("Loading/" + std::to_string(stall));
    // randHint holds the photo indices not yet drawn.
    randHint.clear();
    for (int i = 0; i < static_cast<int>(photos.size()); ++i) randHint.push_back(i);
    // Two draws without replacement, so the two photos always differ.
    for (auto* photo : foodPhoto) {
        if (!photo) continue;
        // With fewer photos than slots, the slots left over are cleared so they don't keep a
        // picture from an earlier load.
        if (randHint.empty()) {
            photo->sprite = nullptr;
            continue;
        }
        // pos is a place in randHint, not a photo number. With {0, 1, 2} and pos 1, photo 1 is
        // used and {0, 2} remains; pos 1 then gives photo 2.
        const int pos = eng::Random::Range(0, static_cast<int>(randHint.size()));
        photo->sprite = photos[static_cast<size_t>(randHint[static_cast<size_t>(pos)])];
        randHint.erase(randHint.begin() + pos);
    }
}

const eng::MethodTable* LoadBlockControl::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("SetStyle", &LoadBlockControl::SetStyle)
                                          .Method("SetLoadBar", &LoadBlockControl::SetLoadBar);
    return &t;
}

void LoadBlockControl::RemapCopy(const eng::CopyMap& m) {
    // allModel must be passed along, since Awake builds no new models when the list is already
    // filled.
    m(selfCanvas, loadBar, loadFill, loadStyle, loadText, characterPoint, charaModel, allModel, foodPhoto, hintText);
}
