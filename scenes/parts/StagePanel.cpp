/*
 * Registers the stage window's pictures and builds the window as a tree of UI objects, handing
 * their pointers to one StageDetail. The build looks pictures up by the paths registered here, so
 * both functions must agree on each path. Buttons reach code through bindings that hold a target,
 * a method name and sometimes an argument, and the options choose those of the start and close
 * buttons. Everything is laid out once at fixed places, and the panel is returned hidden.
 */
#include "scenes/parts/StagePanel.h"

#include <string>

#include "engine/core/resources.h"
#include "game/Gameplay/StallDef.h"
#include "game/Stage/StageDetail.h"
#include "scenes/SceneKit.h"

using namespace scenekit;
using eng::Vec2;

namespace {

const eng::Color kInk{0.3f, 0.15f, 0.05f, 1};
constexpr int kStalls = kStallCount;

// Hands back the label it was given, so it can wrap a Label call in place. A colour set on the
// result, as for PlayerHigh, replaces the ink.
eng::Text* Ink(eng::Text* t) {
    t->color = kInk;
    return t;
}

}  // namespace

// The sizes here belong to the pictures, while the build sets its own rects: a booster picture is
// 150 wide and its button 140.
void RegisterStagePanelResources() {
    eng::Resources::AddSprite("UI/Stage/Window", 960, 620, "stage");
    SetPlainLook("UI/Stage/Window", kLightCard);  // the panel's dark ink reads on it
    eng::Resources::AddSprite("UI/Stage/Star0", 80, 80, "star off");
    eng::Resources::AddSprite("UI/Stage/Star1", 80, 80, "star");
    eng::Resources::AddSprite("UI/Stage/Type0", 56, 56, "score");
    eng::Resources::AddSprite("UI/Stage/Type1", 56, 56, "heart");
    eng::Resources::AddSprite("UI/Stage/Type2", 56, 56, "dish");
    eng::Resources::AddSprite("UI/Stage/Rule0", 64, 64, "no burn");
    eng::Resources::AddSprite("UI/Stage/Rule1", 64, 64, "no wrong");
    eng::Resources::AddSprite("UI/Stage/Rule2", 64, 64, "no leave");
    eng::Resources::AddSprite("UI/Stage/Booster0", 150, 150, "coin x1.25");
    eng::Resources::AddSprite("UI/Stage/Booster1", 150, 150, "score x1.2");
    eng::Resources::AddSprite("UI/Stage/Booster2", 150, 150, "+15 s");
    eng::Resources::AddSprite("UI/Stage/Booster3", 150, 150, "+3 s combo");
    eng::Resources::AddSprite("UI/Stage/Start", 260, 90, "start");
    eng::Resources::AddSprite("UI/Stage/Close", 64, 64, "close");
    eng::Resources::AddSprite("UI/Stage/Coin", 40, 40, "coin");
    const auto stalls = scenekit::StallNames();
    // The names are indexed without a check, so StallNames must return at least kStalls entries.
    // Stall 3 gives "StageIcon/3", labelled with entry 3.
    for (int s = 0; s < kStalls; ++s)
        eng::Resources::AddSprite("StageIcon/" + std::to_string(s), 160, 160, stalls[static_cast<size_t>(s)]);
}

StageDetail* BuildStagePanel(eng::Transform* parent, const StagePanelOptions& o) {
    eng::GameObject* blocker = nullptr;
    if (o.withBlocker) {
        // Made before the panel under the same parent, so it is drawn behind it. Without the
        // option the pointer stays null, and so does blockInteract.
        blocker = Fill("StageBlocker", parent);
        AddImage(blocker, "", {0, 0, 0, 0.5f});
        blocker->SetActive(false);
    }

    auto* go = Fill("StagePanel", parent);
    auto* detail = go->AddComponent<StageDetail>();
    // Hidden but active: the panel fades in and out and keeps its object.
    auto* group = go->AddComponent<eng::CanvasGroup>();
    group->alpha = 0;
    // Alpha 0 only makes the panel invisible; these two flags keep it from catching clicks meant
    // for what lies beneath.
    group->interactable = false;
    group->blocksRaycasts = false;
    detail->selfCanvas = group;
    detail->mainCanvas = o.mainCanvas;
    detail->backBtn = o.backBtn;
    detail->blockInteract = blocker;

    auto* window = Ui("Window", &go->transform(), {0, -10}, {960, 620});
    AddImage(window, "UI/Stage/Window");
    auto* wt = &window->transform();

    // Clear of the tutorial's mission tag between it and the objective.
    detail->gameIcon = AddImage(Ui("GameIcon", wt, {-385, 235}, {110, 110}), "StageIcon/0");
    detail->gameIcon->preserveAspect = true;
    detail->stageName = Ink(Label("StageName", wt, "STAGE 1", {0, 260}, {420, 60}, 40));

    auto* starGroup = Ui("StarGroup", wt, {0, 190}, {300, 80});
    // The stars stand at x -100, 0 and 100, the same steps as the goals, which keeps each goal
    // under its star. Only the group is handed over, so child order is star order.
    for (int i = 0; i < 3; ++i) AddImage(Ui("Star" + std::to_string(i + 1), &starGroup->transform(), {-100.f + 100 * i, 0}, {80, 80}), "UI/Stage/Star0");
    detail->starGroup = &starGroup->transform();
    // Index 0 is the unlit star, index 1 the lit one.
    detail->starSprite = {eng::Resources::LoadSprite("UI/Stage/Star0"), eng::Resources::LoadSprite("UI/Stage/Star1")};

    // Objective, goals and the player's best.
    detail->typeIcon = AddImage(Ui("TypeIcon", wt, {-400, 110}, {48, 48}), "UI/Stage/Type0");
    detail->typeSprite = {eng::Resources::LoadSprite("UI/Stage/Type0"), eng::Resources::LoadSprite("UI/Stage/Type1"),
                          eng::Resources::LoadSprite("UI/Stage/Type2")};
    detail->stageTypeTxt = Ink(Label("StageTypeTxt", wt, "", {-260, 110}, {200, 50}, 30, eng::TextAnchor::MiddleLeft));
    // Each goal under its star; the player's own best beside them, named.
    auto* goalGroup = Ui("GoalGroup", wt, {0, 110}, {560, 50});
    for (int i = 0; i < 3; ++i)
        Ink(Label("Goal" + std::to_string(i + 1), &goalGroup->transform(), "0", {-100.f + 100 * i, 0}, {100, 50}, 28));
    // Fourth child of the goal group, after the three goals. Its heading hangs on the window
    // instead, so it does not shift the children's positions.
    Ink(Label("PlayerHigh", &goalGroup->transform(), "0", {400, 0}, {100, 50}, 28, eng::TextAnchor::MiddleLeft))->color = {0.1f, 0.45f, 0.1f, 1};
    Localized(Ink(Label("PlayerHighHead", wt, "", {255, 110}, {170, 44}, 24, eng::TextAnchor::MiddleRight)), "ทำได้สูงสุด", "Your best");
    detail->goalGroup = &goalGroup->transform();
    Localized(Ink(Label("HighScoreHead", wt, "", {-260, 55}, {200, 44}, 26, eng::TextAnchor::MiddleLeft)), "คะแนนสูงสุด", "BEST");
    detail->highScoreTxt = Ink(Label("HighScoreTxt", wt, "0", {-60, 55}, {220, 44}, 28, eng::TextAnchor::MiddleLeft));
    Localized(Ink(Label("TimeHead", wt, "", {160, 55}, {120, 44}, 26)), "เวลา", "TIME");
    detail->timeTxt = Ink(Label("TimeTxt", wt, "0", {280, 55}, {120, 44}, 28));
    // Each restriction says what it forbids beside its picture.
    static const char* const kRules[][2] = {
        {"ห้ามทำอาหารไหม้", "No burnt food"}, {"ห้ามเสิร์ฟผิดเมนู", "No wrong dish"}, {"ห้ามให้ลูกค้ารอจนกลับ", "No customer leaves"}};
    // Pictures stand 290 apart. A rule's text runs from 30 to 250 right of its picture's centre,
    // and the next picture begins at 266, so a longer text needs a wider step.
    for (int i = 0; i < 3; ++i) {
        auto* rule = Ui("Rule" + std::to_string(i), wt, {-390.f + 290 * i, 0}, {48, 48});
        AddImage(rule, "UI/Stage/Rule" + std::to_string(i));
        Localized(Ink(Label("What", &rule->transform(), "", {140, 0}, {220, 44}, 22, eng::TextAnchor::MiddleLeft)), kRules[i][0],
                  kRules[i][1]);
        // The text is a child of the picture, so switching the rule on or off takes both along.
        rule->SetActive(false);
        detail->ruleActive.push_back(rule);
    }

    // Boosters, each with its price as the starting label.
    for (int i = 0; i < 4; ++i) {
        eng::Button* b = AddButton("Booster" + std::to_string(i), wt, {-350.f + 170 * i, -105}, {140, 140},
                                   "UI/Stage/Booster" + std::to_string(i));
        // One method serves all four buttons, told apart by the index. The same index picks the
        // price and the entry in boosterText, so the three must keep one order.
        b->AddBinding(detail, "TogglerBooster", i);
        // What the booster does, on the booster itself, under its picture.
        static const char* const kWhat[][2] = {
            {"เงิน x1.25", "Coins x1.25"}, {"คะแนน x1.2", "Score x1.2"}, {"เวลา +15 วิ", "Time +15 s"}, {"คอมโบ +3 วิ", "Combo +3 s"}};
        Localized(Ink(Label("What", &b->transform(), "", {0, -46}, {136, 40}, 22)), kWhat[i][0], kWhat[i][1]);
        detail->boosterText.push_back(
            Ink(Label("Price", &b->transform(), std::to_string(detail->toggleCost[i]), {0, -90}, {150, 40}, 26)));
    }
    auto* box = Ui("BoosterBox", wt, {-300, -260}, {260, 60});
    AddImage(Ui("Coin", &box->transform(), {-90, 0}, {40, 40}), "UI/Stage/Coin");
    detail->boosterTotal = Ink(Label("BoosterTotal", &box->transform(), "0", {30, 0}, {180, 50}, 30, eng::TextAnchor::MiddleLeft));
    box->SetActive(false);
    detail->boosterBox = box;

    // Below the boosters' prices.
    eng::Button* start = AddButton("StartBtn", wt, {260, -265}, {260, 80}, "UI/Stage/Start", " ");
    Localized(ButtonLabel(start), "เริ่ม", "START");
    start->AddBinding(detail, o.startMethod);
    eng::Button* close = AddButton("CloseBtn", wt, {450, 280}, {64, 64}, "UI/Stage/Close");
    // Target and method belong together: with another closeTarget, closeMethod must name a method
    // of that component, since the default "SetShow" is meant for the panel.
    close->AddBinding(o.closeTarget ? o.closeTarget : detail, o.closeMethod, o.closeArg);
    return detail;
}
