/*
 * Runs the customisation screen from loading to leaving. A coroutine builds the model and one slot
 * per choice, shows the profile's look and records it as the state to go back to; the canvas takes
 * no input until that is done. Slot presses then reach the Set...To methods, which change the
 * model, switch off the chosen button and mark the look as changed. ApplyCustom records the
 * current numbers, RevertCustom plays the recorded ones back through the same setters, and
 * CheckApply asks before unsaved changes are left behind.
 */
#include "game/CustomChara/PlayerCustomizer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "game/CustomChara/CustomSlot.h"
#include "game/CustomChara/PlayerModelControl.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/LoadBlockControl.h"
#include "game/Main/PlayerData.h"
#include "game/Utility/MessageBoxHandler.h"
#include "game/Utility/SoundController.h"

namespace {

void PlaySound(const char* key) {
    if (SoundController::instance) SoundController::instance->PlaySfx(key);
}

MessageBoxHandler* Box() { return GameSystem::instance ? GameSystem::instance->messageBox.get() : nullptr; }

// The texts exist in Thai and English; every other language reads the English ones, so the
// questions (and the way back to the map) are never lost.
bool Thai() { return GlobalSettings::lang == "TH"; }

// A number from the save file outside its range shows the first choice.
int InRange(int value, int count) { return value >= 0 && value < count ? value : 0; }

// Null covers both an index outside the list and an entry that was never found, so callers need
// one test for the two.
template <class T>
T* At(const std::vector<T*>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

// A message box callback: the box outlives the scene, so it holds the screen weakly.
std::function<void()> PlayerCustomizer::Later(void (PlayerCustomizer::*fn)()) {
    return [self = eng::Ref<PlayerCustomizer>(this), fn] {
        if (PlayerCustomizer* c = self.get()) (c->*fn)();
    };
}

void PlayerCustomizer::Start() { StartCoroutine(InitCustomize()); }

eng::SpritePtr PlayerCustomizer::Icon(int index) const {
    return index >= 0 && index < static_cast<int>(iconSprite.size()) ? iconSprite[static_cast<size_t>(index)] : nullptr;
}

void PlayerCustomizer::LoadStep() {
    ++loaded;
    // The casts avoid a whole-number division, which would give 0 for any share below one. With
    // five choices in each of the four rows loadSteps is 5 + 5 + 5 + 5 + 2 = 22, so the first step
    // shows 1 / 22, about 0.05.
    if (LoadBlockControl::instance && loadSteps > 0)
        LoadBlockControl::instance->SetLoadBar(static_cast<float>(loaded) / static_cast<float>(loadSteps));
}

eng::Routine PlayerCustomizer::InitCustomize() {
    // Input stays off until the last line of this routine, because the choice methods work on
    // slots and tabs that are still being built.
    if (selfCanvas) selfCanvas->interactable = false;
    while (GameSystem::instance && GameSystem::instance->CheckLoading()) co_await eng::EndOfFrame();

    if (LoadBlockControl::instance) LoadBlockControl::instance->SetStyle(1);
    loadSteps = hairNum + skinNum + clothNum + apronNum + 2;
    loaded = 0;
    styleHistory = std::vector<int>(5, 0);
    const int gender = PlayerData::instance ? PlayerData::instance->gender : 0;
    // A gender other than 1, or no profile at all, gives the male model: "MC/" becomes "MC/Male".
    // The icons are read from below the same path.
    characterPath = modelPath + (gender == 1 ? "Female" : "Male");
    iconSprite = eng::Resources::LoadAllSprites(characterPath + "/icon");
    if (eng::GameObject* model = eng::Resources::Instantiate(characterPath)) {
        float h = 0;
        if (GameSystem::instance) h = eng::RectOf(GameSystem::instance->gameObject())->height();
        // The scale shrinks as the game system's rect grows: a height of 1080 gives 0.65 and 2160
        // gives 0.325. A height of 0 or a missing game system falls back to 0.65.
        const float scale = (h > 0 ? 1080.f / h : 1.f) * 0.65f;
        model->transform().SetLocalScale({scale, scale, 1});
        if (characterPoint) model->transform().SetPosition(characterPoint->position());
        playerModel = model->GetComponent<PlayerModelControl>();
    } else {
        eng::Log("No character model " + characterPath);
    }
    co_await eng::EndOfFrame();

    LoadStep();
    categoryBox.clear();
    categoryText.clear();
    if (categoryGroup) {
        categoryNum = categoryGroup->childCount();
        for (int i = 0; i < categoryNum; ++i) {
            eng::GameObject* tab = categoryGroup->GetChild(i)->gameObject();
            categoryBox.push_back(tab->GetComponent<eng::Image>());
            eng::Transform* label = tab->transform().childCount() > 0 ? tab->transform().GetChild(0) : nullptr;
            categoryText.push_back(label ? label->gameObject()->GetComponentInChildren<eng::Text>(true) : nullptr);
        }
    }
    // The pictures are taken from the first two tabs before SetCategory swaps them, so the scene
    // has to start with tab 0 drawn as selected and tab 1 as not selected.
    focusBox = {At(categoryBox, 0) ? At(categoryBox, 0)->sprite : nullptr,
                At(categoryBox, 1) ? At(categoryBox, 1)->sprite : nullptr};
    // The setters ignore a number out of range, so a bad saved one becomes 0 here and the row
    // still starts with a choice marked.
    if (PlayerData* pd = PlayerData::instance.get()) {
        nowHair = InRange(pd->hairID, hairNum);
        nowHairCol = InRange(pd->hairColor, hairColNum);
        nowSkin = InRange(pd->skinID, skinNum);
        nowCloth = InRange(pd->clothID, clothNum);
        nowApron = InRange(pd->apronID, apronNum);
    }

    struct Row {
        int count;
        std::vector<CustomSlot*>* slots;
        void (PlayerCustomizer::*choose)(int);
        int firstIcon;
    };
    // Icons lie in one list: hair styles colour by colour, then skins, clothes and aprons. With 5
    // styles, 4 colours and 5 of each other kind, hair takes 0 to 19, skins start at 20, clothes
    // at 25 and aprons at 30. Hair has -1 because its pictures depend on the colour and are set by
    // the hair setters.
    const Row rows[] = {{hairNum, &hairSlot, &PlayerCustomizer::SetHairStyleTo, -1},
                        {skinNum, &skinSlot, &PlayerCustomizer::SetSkinTo, hairNum * hairColNum},
                        {clothNum, &clothSlot, &PlayerCustomizer::SetClothTo, hairNum * hairColNum + skinNum},
                        {apronNum, &apronSlot, &PlayerCustomizer::SetApronTo, hairNum * hairColNum + skinNum + clothNum}};
    for (int r = 0; r < 4; ++r) {
        const Row& row = rows[r];
        row.slots->clear();
        eng::Transform* parent = At(customGroup, r);
        for (int i = 0; i < row.count; ++i) {
            CustomSlot* slot = nullptr;
            if (eng::GameObject* go = eng::Resources::Instantiate(baseSlot, parent)) {
                go->transform().SetLocalScale({1, 1, 1});
                go->transform().SetLocalPosition({0, 0, 0});
                go->SetActive(true);
                slot = go->GetComponent<CustomSlot>();
            }
            if (slot) {
                slot->selfID = i;
                // Copied out of the row because the callback outlives rows, which is a local of
                // this routine.
                auto choose = row.choose;
                slot->selfCallback = [this, choose](int id) { (this->*choose)(id); };
                if (row.firstIcon >= 0) slot->SetImage(Icon(row.firstIcon + i));
            }
            // A slot that could not be made is stored as null, so the position in the list still
            // equals the choice number.
            row.slots->push_back(slot);
            co_await eng::EndOfFrame();
            LoadStep();
        }
    }

    // The profile's look over the template's (look 0) pictures.
    const int look[5] = {nowHair, nowHairCol, nowSkin, nowCloth, nowApron};
    // These calls mark the look as changed, just as a press would; ApplyCustom(false) below takes
    // the mark away again.
    SetHairStyleTo(look[0]);
    SetHairColorTo(look[1]);
    SetSkinTo(look[2]);
    SetClothTo(look[3]);
    SetApronTo(look[4]);
    co_await eng::WaitSeconds(1.0f);

    // Records the loaded look as the state to revert to, without writing the profile or asking
    // about the map.
    ApplyCustom(false);
    if (LoadBlockControl::instance) LoadBlockControl::instance->SetStyle(-1);
    if (selfCanvas) selfCanvas->interactable = true;
}

// The chosen button is switched off and the rest on: with id 2 of five slots, 0, 1, 3 and 4 can be
// pressed.
void PlayerCustomizer::SetSlotsFocus(const std::vector<CustomSlot*>& slots, int id) {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i] && slots[i]->selfBtn) slots[i]->selfBtn->interactable = static_cast<int>(i) != id;
}

void PlayerCustomizer::EnableSave() {
    if (saveCanvas) saveCanvas->interactable = true;
    hasChanges = true;
}

void PlayerCustomizer::SetHairStyleTo(int id) {
    if (id < 0 || id >= hairNum) return;
    if (playerModel) playerModel->SetHairStyleTo(id);
    // The icon position is the style plus the colour times the number of styles: with 5 styles,
    // style 3 in colour 2 reads icon 3 + 5 * 2 = 13.
    for (size_t i = 0; i < hairSlot.size(); ++i)
        if (hairSlot[i]) hairSlot[i]->SetImage(Icon(static_cast<int>(i) + hairNum * nowHairCol));
    SetSlotsFocus(hairSlot, id);
    nowHair = id;
    EnableSave();
}

void PlayerCustomizer::SetHairColorTo(int id) {
    if (id < 0 || id >= hairColNum) return;
    if (playerModel) playerModel->SetHairColorTo(id);
    // Uses id, since nowHairCol still holds the former colour at this point.
    for (size_t i = 0; i < hairSlot.size(); ++i)
        if (hairSlot[i]) hairSlot[i]->SetImage(Icon(static_cast<int>(i) + id * hairNum));
    for (size_t i = 0; i < hairColorSel.size(); ++i)
        if (hairColorSel[i]) hairColorSel[i]->interactable = static_cast<int>(i) != id;
    nowHairCol = id;
    EnableSave();
}

void PlayerCustomizer::SetSkinTo(int id) {
    if (id < 0 || id >= skinNum) return;
    if (playerModel) playerModel->SetSkinTo(id);
    SetSlotsFocus(skinSlot, id);
    nowSkin = id;
    EnableSave();
}

void PlayerCustomizer::SetClothTo(int id) {
    if (id < 0 || id >= clothNum) return;
    if (playerModel) playerModel->SetClothTo(id);
    SetSlotsFocus(clothSlot, id);
    nowCloth = id;
    EnableSave();
}

void PlayerCustomizer::SetApronTo(int id) {
    if (id < 0 || id >= apronNum) return;
    if (playerModel) playerModel->SetApronTo(id);
    SetSlotsFocus(apronSlot, id);
    nowApron = id;
    EnableSave();
}

void PlayerCustomizer::SetCategory(int selSeq) {
    for (int i = 0; i < categoryNum; ++i) {
        const bool selected = i == selSeq;
        if (eng::Transform* row = At(customGroup, i)) row->gameObject()->SetActive(selected);
        if (eng::Image* box = At(categoryBox, i)) {
            // The selected tab needs a list of at least one picture and the others at least two;
            // with a shorter list the tab loses its picture.
            box->sprite = focusBox.size() > (selected ? 0u : 1u) ? focusBox[selected ? 0 : 1] : nullptr;
            if (box->sprite) box->SetNativeSize();
        }
        if (eng::Text* label = At(categoryText, i)) label->fontSize = selected ? 70 : 59;
    }
    if (hairColorGroup) hairColorGroup->SetActive(selSeq == 0);
    PlaySound("Button2");
}

void PlayerCustomizer::ApplyCustom(bool isSave) {
    styleHistory = {nowHair, nowHairCol, nowSkin, nowCloth, nowApron};
    if (isSave) {
        if (PlayerData::instance) PlayerData::instance->UpdateStyle(nowHair, nowHairCol, nowSkin, nowCloth, nowApron);
        if (MessageBoxHandler* box = Box()) {
            if (Thai())
                box->ShowMessage("แต่งตัวเรียบร้อย", "คุณต้องการที่จะย้อนกลับไปยัง\nหน้าเลือกสถานที่หรือไม่",
                                 Later(&PlayerCustomizer::GotoMap), {});
            else
                box->ShowMessage("Change complete", "Would you like to go back to the map selection?",
                                 Later(&PlayerCustomizer::GotoMap), {});
        }
    }
    if (saveCanvas) saveCanvas->interactable = false;
    hasChanges = false;
    PlaySound("Button1");
}

void PlayerCustomizer::CheckRevert() {
    MessageBoxHandler* box = Box();
    if (!box) return;
    if (Thai())
        box->ShowMessage("ย้อนกลับ", "คุณต้องการที่จะย้อนกลับไปใช้การ\nแต่งตัวที่บันทึกไว้ล่าสุดหรือไม่",
                         Later(&PlayerCustomizer::RevertCustom), {});
    else
        box->ShowMessage("Revert changed", "Would you like to revert to the last saved character?",
                         Later(&PlayerCustomizer::RevertCustom), {});
}

void PlayerCustomizer::RevertCustom() {
    // The setters switch saving back on, so the two lines after this block have to come last.
    if (styleHistory.size() >= 5) {
        SetHairStyleTo(styleHistory[0]);
        SetHairColorTo(styleHistory[1]);
        SetSkinTo(styleHistory[2]);
        SetClothTo(styleHistory[3]);
        SetApronTo(styleHistory[4]);
    }
    if (saveCanvas) saveCanvas->interactable = false;
    hasChanges = false;
}

void PlayerCustomizer::CheckApply() {
    MessageBoxHandler* box = Box();
    // With no message box the question cannot be asked, and the screen leaves at once even when
    // there are unsaved changes.
    if (!hasChanges || !box) {
        GotoMap();
        return;
    }
    if (Thai())
        box->ShowMessage("ยังไม่บันทึก", "คุณยังไม่ได้บันทึกค่าการแต่งตัว\nแน่ใจหรือไม่ที่จะออกไป\nยังหน้าแผนที่",
                         Later(&PlayerCustomizer::GotoMap), {});
    else
        box->ShowMessage("Unchanged",
                         "You have not yet saved character. Are you sure you want to go back to the map selection?",
                         Later(&PlayerCustomizer::GotoMap), {});
}

void PlayerCustomizer::GotoMap() {
    // A profile whose baseTutorial is 0 or below goes to the tutorial map; with no profile the
    // normal map is loaded.
    const bool newPlayer = PlayerData::instance && PlayerData::instance->baseTutorial <= 0;
    if (GameSystem::instance) GameSystem::instance->GotoScene(newPlayer ? "MapScene_Tutorial" : "MapScene");
}

const eng::MethodTable* PlayerCustomizer::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("SetCategory", &PlayerCustomizer::SetCategory)
                                          .Method("SetHairColorTo", &PlayerCustomizer::SetHairColorTo)
                                          .Method("SetHairStyleTo", &PlayerCustomizer::SetHairStyleTo)
                                          .Method("SetSkinTo", &PlayerCustomizer::SetSkinTo)
                                          .Method("SetClothTo", &PlayerCustomizer::SetClothTo)
                                          .Method("SetApronTo", &PlayerCustomizer::SetApronTo)
                                          .Method("ApplyCustom", &PlayerCustomizer::ApplyCustom)
                                          .Method("CheckRevert", &PlayerCustomizer::CheckRevert)
                                          .Method("RevertCustom", &PlayerCustomizer::RevertCustom)
                                          .Method("CheckApply", &PlayerCustomizer::CheckApply)
                                          .Method("GotoMap", &PlayerCustomizer::GotoMap)
                                          .Coroutine("InitCustomize", &PlayerCustomizer::InitCustomize);
    return &t;
}

void PlayerCustomizer::RemapCopy(const eng::CopyMap& m) {
    m(selfCanvas, characterPoint, playerModel, categoryGroup, categoryBox, categoryText, customGroup, hairSlot, hairColorGroup, hairColorSel, skinSlot, clothSlot, apronSlot, saveCanvas);
}
