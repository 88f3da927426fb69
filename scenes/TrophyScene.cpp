// "TrophyScene": the trophy shelf, one place per stall, with the stall's detail panel.
#include <string>

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/Localizer.h"
#include "game/Main/TrophyDetail.h"
#include "game/Main/TrophyManager.h"
#include "game/Utility/SceneChanger.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

using namespace scenekit;
using eng::Vec2;

namespace {

constexpr int kStalls = kStallCount;
// The key of a template, not of a picture; the template itself draws the sprite "UI/Trophy/Shine".
const char* const kShine = "Trophy/Shine";

// Five places to a row, 240 apart, with rows 290 apart. Place 7 is column 2 of row 1: x = -480 +
// 480 = 0, y = 130 - 290 = -160. The row relies on the integer division being done before the
// cast.
Vec2 PlaceAt(int i) { return {-480.f + 240.f * static_cast<float>(i % 5), 130.f - 290.f * static_cast<float>(i / 5)}; }

// Builds the panel hidden. The component is on the outer holder, which stays active when the
// panel's object is switched off.
TrophyDetail* BuildDetail(eng::Transform* ct) {
    auto* holder = Fill("TrophyDetail", ct);
    auto* detail = holder->AddComponent<TrophyDetail>();
    auto* panel = Fill("Panel", &holder->transform());
    detail->selfCanvas = AddGroup(panel, false);
    AddImage(Fill("Dim", &panel->transform()), "", {0, 0, 0, 0.6f});
    auto* window = Ui("Window", &panel->transform(), {0, 0}, {820, 540});
    AddImage(window, "UI/Trophy/Window");
    auto* wt = &window->transform();
    detail->topicText = Label("Topic", wt, "", {0, 215}, {700, 60}, 38);
    detail->topicText->color = {0.35f, 0.15f, 0.05f, 1};
    auto* trophies = Ui("Trophies", wt, {0, 50}, {760, 200});
    // Four slots, 180 apart and 140 wide, with centres from -270 to 270. They start without a
    // sprite and take no touches.
    for (int k = 0; k < 4; ++k)
        AddImage(Ui("T" + std::to_string(k), &trophies->transform(), {-270.f + 180.f * static_cast<float>(k), 0}, {140, 180}), "")
            ->raycastTarget = false;
    // The component gets the group and not the single slots, so the children's order is what tells
    // them apart. The captions below hang from the window to keep the group to its four slots.
    detail->trophyGroup = &trophies->transform();
    // What each trophy takes; the last place is the one still to win.
    for (int k = 0; k < 3; ++k) {
        // Gives 10, 20 and 30. Each caption uses the x of its slot and lies just below it, as the
        // slots end at y -40.
        const std::string stars = std::to_string(10 * (k + 1));
        const std::string th = stars + " ดาว", en = stars + " stars";
        Localized(Label("Needs" + std::to_string(k), wt, "", {-270.f + 180.f * static_cast<float>(k), -60}, {170, 34}, 24), th.c_str(),
                  en.c_str())
            ->color = {0.2f, 0.15f, 0.1f, 1};
    }
    // The caption is aligned right and ends at x -15, the value is aligned left and starts at 15,
    // so the pair stays together around the middle whatever the length of the number.
    Localized(Label("ScoreCaption", wt, "", {-165, -125}, {300, 50}, 30, eng::TextAnchor::MiddleRight), "คะแนนรวม", "Total score")
        ->color = {0.2f, 0.15f, 0.1f, 1};
    detail->totalScoreText = Label("Score", wt, "", {165, -125}, {300, 50}, 32, eng::TextAnchor::MiddleLeft);
    detail->totalScoreText->color = {0.2f, 0.15f, 0.1f, 1};
    Localized(Label("StarCaption", wt, "", {-165, -185}, {300, 50}, 30, eng::TextAnchor::MiddleRight), "ดาวทั้งหมด", "Total stars")
        ->color = {0.2f, 0.15f, 0.1f, 1};
    detail->totalStarText = Label("Stars", wt, "", {165, -185}, {300, 50}, 32, eng::TextAnchor::MiddleLeft);
    detail->totalStarText->color = {0.2f, 0.15f, 0.1f, 1};
    AddButton("CloseBtn", wt, {375, 235}, {64, 64}, "UI/Trophy/Close")->AddBinding(detail, "SetHide");
    return detail;
}

// The order of creation is the order of drawing: background, shelf, name plates, back button and
// last the detail panel over them all.
void BuildScene() {
    AddCamera();
    auto* canvas = NewCanvas("TrophyCanvas");
    auto* ct = &canvas->transform();
    AddImage(Fill("Back", ct), "UI/Trophy/BG");
    Localized(Label("Title", ct, "", {0, 310}, {600, 70}, 44), "ถ้วยรางวัล", "Trophies")->outline = true;
    Localized(Label("HowToWin", ct, "", {0, -328}, {1100, 34}, 24), "สะสมดาวในร้านให้ได้ 10, 20 และ 30 ดวง เพื่อรับถ้วยรางวัลทั้งสามใบของร้าน",
              "Collect 10, 20 and 30 stars in a stall to win its three trophies.")
        ->outline = true;

    auto* manager = eng::GameObject::Create("TrophyManager")->AddComponent<TrophyManager>();
    manager->shinyObj = kShine;
    auto* shelf = Ui("Shelf", ct, {0, 0}, {1280, 720});
    // A group of its own, made after the shelf, so the plates are drawn over the places. It has
    // the same centre and size as the shelf, which lets PlaceAt serve both. In both groups child i
    // belongs to stall i.
    auto* labels = Ui("Labels", ct, {0, 0}, {1280, 720});
    for (int i = 0; i < kStalls; ++i) {
        eng::Button* place = AddButton("Place" + std::to_string(i), &shelf->transform(), PlaceAt(i), {220, 250}, "UI/Trophy/Place");
        AddImage(Ui("Trophy", &place->transform(), {0, 20}, {140, 180}), "")->raycastTarget = false;
        // The stall's index travels with the binding, so a single ShowInfo method serves all the
        // places.
        place->AddBinding(manager, "ShowInfo", i);
        const Vec2 at = PlaceAt(i);
        // The plate's centre is 110 below the place's centre. The place reaches 125 down and the
        // plate 130, so it covers the lower edge and hangs 5 below it.
        auto* plate = Ui("Label" + std::to_string(i), &labels->transform(), {at.x, at.y - 110}, {220, 40});
        AddImage(plate, "UI/Trophy/NamePlate")->raycastTarget = false;
        Label("Text", &plate->transform(), "", {0, 0}, {210, 40}, 20)->color = {0.2f, 0.12f, 0.05f, 1};
    }
    manager->trophyGroup = &shelf->transform();
    manager->labelGroup = &labels->transform();

    // Under the detail panel, which dims it while open.
    eng::Button* back = AddButton("BackBtn", ct, {-560, 300}, {120, 80}, "UI/Trophy/Back");
    auto* changer = back->gameObject()->AddComponent<SceneChanger>();
    changer->gotoScene = "MapScene";
    changer->selfImage = back->gameObject()->GetComponent<eng::Image>();
    changer->enSprite = eng::Resources::LoadSprite("UI/Trophy/Back_EN");
    back->AddBinding(changer, "ChangeScene");

    TrophyDetail* detail = BuildDetail(ct);
    manager->trophyDetail = detail;
    // Can be set only now, because the detail panel has to be made after the back button to be
    // drawn over it.
    changer->blockCanvas = {detail->selfCanvas};
}

}  // namespace

void RegisterScene_TrophyScene() {
    eng::Resources::AddSprite("UI/Trophy/BG", 1280, 720, "trophy room");
    eng::Resources::AddSprite("UI/Trophy/Place", 220, 250, "");
    eng::Resources::AddSprite("UI/Trophy/NamePlate", 220, 40, "");
    SetPlainLook("UI/Trophy/NamePlate", kLightCard);  // the stalls' names in dark ink
    eng::Resources::AddSprite("UI/Trophy/Window", 820, 540, "");
    eng::Resources::AddSprite("UI/Trophy/Close", 64, 64, "x");
    eng::Resources::AddSprite("UI/Trophy/Back", 120, 80, "กลับ");
    eng::Resources::AddSprite("UI/Trophy/Back_EN", 120, 80, "Back");
    eng::Resources::AddSprite("UI/Trophy/Shine", 220, 220, "shine");
    // What each trophy takes: a stall's total stars.
    const char* names[] = {"10 stars", "20 stars", "30 stars", "no trophy yet"};
    for (int s = 0; s < kStalls; ++s)
        for (int k = 0; k < 4; ++k)
            eng::Resources::AddSprite("Trophy/" + std::to_string(s) + "/" + std::to_string(k), 140, 180, names[k]);
    // The lambda runs when a shine is made from the template, and its picture takes no touches, so
    // a shine over a place does not keep taps from the button.
    eng::Resources::RegisterTemplate(kShine, [](eng::GameObject& root) {
        eng::RectOf(&root)->SetSizeDelta({220, 220});
        AddImage(&root, "UI/Trophy/Shine", {1, 1, 0.7f, 0.8f})->raycastTarget = false;
    });
    eng::World::RegisterScene("TrophyScene", [](eng::Scene&) { BuildScene(); });
}
