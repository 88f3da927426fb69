// "SetupScene": a new player's gender and name.
#include <string>

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/CustomChara/CharacterSetup.h"
#include "game/Main/Localizer.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "scenes/parts/PlayerModels.h"

using namespace scenekit;
using eng::Vec2;

namespace {

// Builds the gender choice and hands its parts to setup. Buttons and pictures go into setup's
// lists in the order male, female, and the whole step becomes entry 0 of selectGroup.
void BuildGenderStep(CharacterSetup* setup, eng::Transform* ct) {
    auto* step = Fill("GenderStep", ct);
    auto* st = &step->transform();
    Localized(Label("Title", st, "", {0, 290}, {900, 70}, 40), "เลือกเพศของตัวละคร", "Choose your character")->outline = true;
    const struct {
        const char* name;
        float x;
    } buttons[] = {{"MaleBtn", -200}, {"FemaleBtn", 200}};
    for (int g = 0; g < 2; ++g) {
        // Both start with the Off picture, since nothing is chosen when the scene opens.
        eng::Button* b = AddButton(buttons[g].name, st, {buttons[g].x, 20}, {300, 360}, g == 0 ? "Setup/Male_Off" : "Setup/Female_Off");
        ChosenLooksChosen(b);
        // The bound number is the gender: 0 for the male button at x -200, 1 for the female one at
        // x 200. It is also the index of the button in genderBtn and of its picture in genderIcon.
        b->AddBinding(setup, "ChooseGender", g);
        setup->genderBtn.push_back(b);
        setup->genderIcon.push_back(b->gameObject()->GetComponent<eng::Image>());
    }
    // The single space makes AddButton create the label child; with an empty text ButtonLabel
    // would return null and Localized would write through it.
    setup->confirmGenderBtn = AddButton("ConfirmBtn", st, {0, -270}, {300, 90}, "UI/Button/Green", " ");
    Localized(ButtonLabel(setup->confirmGenderBtn), "ตกลง", "OK");
    setup->confirmGenderBtn->AddBinding(setup, "ConfirmGender");
    // Starts disabled, as there is no gender to confirm yet.
    setup->confirmGenderBtn->interactable = false;
    setup->selectGroup.push_back(step);
}

void BuildNameStep(CharacterSetup* setup, eng::Transform* ct) {
    auto* step = Fill("NameStep", ct);
    auto* st = &step->transform();
    // The loading screen's pictures: a new character wears look 0.
    auto* point = Ui("ModelPoint", st, {-330, -10}, {0, 0});
    // Male first, so that the index in charaModel is the same gender number the buttons pass.
    for (const char* path : {"MC/Male_UI", "MC/Female_UI"}) {
        eng::GameObject* model = eng::Resources::Instantiate(path, &point->transform());
        if (model) model->SetActive(false);
        // Added even when null, so that a model that could not be made does not shift the female
        // one to index 0.
        setup->charaModel.push_back(model);
    }
    Localized(Label("Title", st, "", {250, 200}, {600, 70}, 40), "ตั้งชื่อตัวละคร", "Name your character")->outline = true;

    auto* fieldGo = Ui("NameField", st, {250, 40}, {520, 90});
    AddImage(fieldGo, "Setup/NameBox");
    fieldGo->AddComponent<eng::RectMask2D>();  // a long name stays inside the box
    auto* field = fieldGo->AddComponent<eng::InputField>();
    auto* text = Label("Text", &fieldGo->transform(), "", {0, 0}, {480, 80}, 34, eng::TextAnchor::MiddleLeft);
    text->color = {0.15f, 0.1f, 0.05f, 1};
    // The name stays on one line and runs on to the right, where the mask cuts it off.
    text->wrap = false;
    auto* hint = Localized(Label("Placeholder", &fieldGo->transform(), "", {0, 0}, {480, 80}, 30, eng::TextAnchor::MiddleLeft),
                           "แตะเพื่อพิมพ์ชื่อ", "Tap to type a name");
    hint->color = {0.45f, 0.4f, 0.35f, 1};
    field->textComponent = text;
    // The text rect is 480 wide and centred on the field, so x -240 is its left edge, where the
    // first letter goes.
    auto* caret = Ui("Caret", &fieldGo->transform(), {-240, 0}, {4, 50});
    AddImage(caret, "", {0.15f, 0.1f, 0.05f, 1})->raycastTarget = false;
    field->caret = caret->GetComponent<eng::Image>();
    field->placeholder = hint;
    // Typing is bounded here; the name rules cut the text to its length on the end of editing.
    field->characterLimit = 2 * CharacterSetup::kNameLimit;
    field->endEditBindings.push_back(eng::Bind(setup, "OnNameChange"));
    setup->playerName = field;

    setup->startBtn = AddButton("StartBtn", st, {250, -150}, {300, 90}, "UI/Button/Green", " ");
    Localized(ButtonLabel(setup->startBtn), "เริ่ม", "Start");
    setup->startBtn->AddBinding(setup, "EnterCustomize");
    // Disabled at first, because the name field starts empty.
    setup->startBtn->interactable = false;
    setup->selectGroup.push_back(step);
    // The scene opens on the gender step, so this one waits inactive as entry 1 of selectGroup.
    step->SetActive(false);
}

}  // namespace

// The pictures are registered by path up front, because the builder below runs only when the scene
// loads and then asks for them by the same paths.
void RegisterScene_SetupScene() {
    RegisterPlayerModels();
    eng::Resources::AddSprite("Setup/BG", 1280, 720, " ");
    eng::Resources::AddSprite("Setup/Male_On", 300, 360, "male (chosen)");
    eng::Resources::AddSprite("Setup/Male_Off", 300, 360, "male");
    eng::Resources::AddSprite("Setup/Female_On", 300, 360, "female (chosen)");
    eng::Resources::AddSprite("Setup/Female_Off", 300, 360, "female");
    eng::Resources::AddSprite("Setup/NameBox", 520, 90, "");
    eng::Resources::AddSprite("UI/Button/Green", 360, 90, "button");
    eng::World::RegisterScene("SetupScene", [](eng::Scene&) {
        AddCamera();
        auto* canvas = NewCanvas("SetupCanvas");
        auto* ct = &canvas->transform();
        AddImage(Fill("Back", ct), "Setup/BG");
        auto* setup = eng::GameObject::Create("CharacterSetup")->AddComponent<CharacterSetup>();
        // On and Off alternate per gender, so gender g has its On picture at 2 * g and its Off
        // picture at 2 * g + 1: female, 1, uses entries 2 and 3.
        setup->iconSprite = {eng::Resources::LoadSprite("Setup/Male_On"), eng::Resources::LoadSprite("Setup/Male_Off"),
                             eng::Resources::LoadSprite("Setup/Female_On"), eng::Resources::LoadSprite("Setup/Female_Off")};
        // The order of these two calls fixes the order of selectGroup: gender step 0, name step 1.
        BuildGenderStep(setup, ct);
        BuildNameStep(setup, ct);
    });
}
