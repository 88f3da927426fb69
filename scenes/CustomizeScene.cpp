// "CustomizeScene": the character's look, tab by tab, saved to the profile.
#include <string>

#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/CustomChara/CustomSlot.h"
#include "game/CustomChara/PlayerCustomizer.h"
#include "game/Main/Localizer.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "scenes/parts/PlayerModels.h"

using namespace scenekit;
using eng::Vec2;

namespace {

// One name serves both the registration and PlayerCustomizer::baseSlot, so the slots asked for are
// the ones registered here.
const char* const kSlotTemplate = "Customize/Slot";

// Image, button and CustomSlot all sit on the slot's root object, and the button is bound to the
// slot beside it, so a click reaches that slot and no other.
void RegisterSlotTemplate() {
    eng::Resources::RegisterTemplate(kSlotTemplate, [](eng::GameObject& root) {
        eng::RectOf(&root)->SetSizeDelta({110, 110});
        auto* slot = root.AddComponent<CustomSlot>();
        slot->selfImage = AddImage(&root, "");
        slot->selfBtn = root.AddComponent<eng::Button>();
        scenekit::ChosenLooksChosen(slot->selfBtn);
        slot->selfBtn->AddBinding(slot, "CallbackSelf");
    });
}

// The tab's index is the argument of SetCategory, so the order of names here has to match the
// order in which BuildRows fills customGroup: hair, skin, clothes, apron.
void BuildTabs(PlayerCustomizer* pc, eng::Transform* pt) {
    auto* tabs = Ui("Category", pt, {0, 250}, {640, 90});
    pc->categoryGroup = &tabs->transform();
    const struct {
        const char* th;
        const char* en;
    } names[] = {{"ผม", "Hair"}, {"ผิว", "Skin"}, {"ชุด", "Clothes"}, {"ผ้ากันเปื้อน", "Apron"}};
    // The tab centres are -240, -80, 80 and 240. Tab 0 starts with the "on" picture and the larger
    // label, in step with row 0, the one row BuildRows leaves active.
    for (int i = 0; i < 4; ++i) {
        eng::Button* b = AddButton("Tab" + std::to_string(i), &tabs->transform(), {-240.f + 160.f * static_cast<float>(i), 0},
                                   {150, 80}, i == 0 ? "Customize/TabOn" : "Customize/TabOff");
        b->AddBinding(pc, "SetCategory", i);
        // The label's sizes are the large-screen ones; the label is scaled down to the tab.
        auto* label = Label("Label", &b->transform(), "", {0, 0}, {375, 200}, i == 0 ? 70 : 59);
        // At 0.4 the 375 x 200 box becomes 150 x 80, exactly the button's size, and the font sizes
        // 70 and 59 look like 28 and 23.6.
        label->transform().SetLocalScale({0.4f, 0.4f, 1});
        label->color = {0.2f, 0.12f, 0.05f, 1};
        Localized(label, names[i].th, names[i].en);
    }
}

// The four rows fill the same rectangle, one over another, so just one should be active at a time.
// The place of a row in customGroup is its category number.
void BuildRows(PlayerCustomizer* pc, eng::Transform* pt) {
    auto* rows = Ui("Rows", pt, {0, 90}, {640, 140});
    const char* names[] = {"Hair", "Skin", "Cloth", "Apron"};
    for (int i = 0; i < 4; ++i) {
        auto* row = Fill(names[i], &rows->transform());
        auto* layout = row->AddComponent<eng::HorizontalLayoutGroup>();
        layout->childAlignment = eng::TextAnchor::MiddleCenter;
        layout->spacing = 12;
        row->SetActive(i == 0);
        pc->customGroup.push_back(&row->transform());
    }
    // The colour buttons are a sibling of the rows, not a child of the hair row. Switching that
    // row off therefore does not hide them, and the customizer gets the group separately as
    // hairColorGroup.
    auto* colors = Ui("HairColor", pt, {0, -70}, {480, 70});
    for (int c = 0; c < 4; ++c) {
        eng::Button* b = AddButton("Color" + std::to_string(c), &colors->transform(), {-165.f + 110.f * static_cast<float>(c), 0},
                                   {90, 60}, "Customize/Color" + std::to_string(c));
        ChosenLooksChosen(b);
        // The index c is at once the argument of SetHairColorTo, the number in the picture's path
        // and the button's place in hairColorSel; the three must stay equal.
        b->AddBinding(pc, "SetHairColorTo", c);
        pc->hairColorSel.push_back(b);
    }
    pc->hairColorGroup = colors;
}

void BuildScene() {
    AddCamera();
    // The model stands in the world, left of the panel; the backdrop is behind it.
    auto* back = eng::GameObject::Create("Backdrop");
    back->transform().SetLocalPosition({0, 0, 20});
    auto* sr = back->AddComponent<eng::SpriteRenderer>();
    sr->sprite = eng::Resources::LoadSprite("Customize/BG");
    // World units in the same 16:9 shape as the 1280 x 720 picture, so it is not distorted.
    sr->size = {19.2f, 10.8f};
    sr->sortingOrder = -100;
    auto* point = eng::GameObject::Create("CharacterPoint");
    point->transform().SetLocalPosition({-4.4f, -0.5f, 0});

    auto* canvas = NewCanvas("CustomizeCanvas");
    auto* screen = Fill("Screen", &canvas->transform());
    // The customizer has to exist before BuildTabs and BuildRows run: they bind buttons to it and
    // fill its lists.
    auto* pc = eng::GameObject::Create("PlayerCustomizer")->AddComponent<PlayerCustomizer>();
    pc->selfCanvas = screen->AddComponent<eng::CanvasGroup>();
    // The group covers everything under Screen, the Back button included, so no button on it can
    // be used until this is switched on.
    pc->selfCanvas->interactable = false;
    pc->characterPoint = &point->transform();
    pc->baseSlot = kSlotTemplate;

    auto* panel = Ui("Panel", &screen->transform(), {290, -10}, {660, 660});
    AddImage(panel, "Customize/Panel");
    auto* pt = &panel->transform();
    BuildTabs(pc, pt);
    BuildRows(pc, pt);

    // The blank label makes AddButton create a text object; Localized then supplies the words in
    // both languages.
    eng::Button* revert = AddButton("RevertBtn", pt, {-150, -250}, {240, 80}, "UI/Button/Green", " ");
    Localized(ButtonLabel(revert), "ย้อนกลับ", "Revert");
    revert->AddBinding(pc, "CheckRevert");
    auto* savePanel = Ui("SavePanel", pt, {150, -250}, {240, 80});
    // Save has a group of its own so that it can be locked and unlocked without touching Revert
    // beside it. It starts locked.
    pc->saveCanvas = savePanel->AddComponent<eng::CanvasGroup>();
    pc->saveCanvas->interactable = false;
    eng::Button* save = AddButton("SaveBtn", &savePanel->transform(), {0, 0}, {240, 80}, "UI/Button/Green", " ");
    Localized(ButtonLabel(save), "บันทึก", "Save");
    save->AddBinding(pc, "ApplyCustom", true);

    eng::Button* backBtn = AddButton("BackBtn", &screen->transform(), {-560, 300}, {120, 80}, "Customize/Back", " ");
    Localized(ButtonLabel(backBtn), "กลับ", "Back");
    // Back goes through CheckApply instead of opening another scene directly, which leaves the
    // customizer to decide what happens to the current look.
    backBtn->AddBinding(pc, "CheckApply");
}

}  // namespace

// Models, slot template and sprites are registered before the scene that names them. The button
// picture is registered here as well as for the login scene, so neither scene relies on the other.
void RegisterScene_CustomizeScene() {
    RegisterPlayerModels();
    RegisterSlotTemplate();
    eng::Resources::AddSprite("Customize/BG", 1280, 720, "dressing room");
    eng::Resources::AddSprite("Customize/Panel", 660, 660, "");
    eng::Resources::AddSprite("Customize/TabOn", 150, 80, "tab");
    eng::Resources::AddSprite("Customize/TabOff", 140, 70, "tab");
    eng::Resources::AddSprite("Customize/Back", 120, 80, "<");
    for (int c = 0; c < 4; ++c)
        eng::Resources::AddSprite("Customize/Color" + std::to_string(c), 90, 60, "c" + std::to_string(c));
    eng::Resources::AddSprite("UI/Button/Green", 360, 90, "button");
    eng::World::RegisterScene("CustomizeScene", [](eng::Scene&) { BuildScene(); });
}
