/*
 * Builds everything a stall scene lays over play: the counters, upgrade and booster rows, stage
 * banner, and the pause, result, quiz and replay panels. BuildStallHud creates one GameUIControl,
 * and each helper adds a branch of objects and stores in that control the pointers it needs. The
 * helpers run in drawing order, and the replay panel also reads the display's canvas group, which
 * must be set by then. A GameplayComponent is optional; when given, it takes the pause requests
 * and receives the finished control.
 */
#include "scenes/parts/StallHud.h"

#include <string>

#include "engine/core/resources.h"
#include "game/Gameplay/ComboCounter.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/CurrencyDisplay.h"
#include "game/Main/GameUIControl.h"
#include "game/Main/QuizControl.h"
#include "game/Stage/StageDetail.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/GameSettings.h"
#include "game/Utility/UtilityScript.h"
#include "game/Utility/TimehandlerUI.h"
#include "scenes/SceneKit.h"
#include "scenes/parts/SettingsPanel.h"
#include "scenes/parts/StagePanel.h"

using namespace scenekit;
using eng::Vec2;

namespace {

const eng::Color kInk{0.3f, 0.15f, 0.05f, 1};

// Changes the label in place and returns it, so a Label call can be wrapped and stored in one
// expression. The outline keeps text readable where no light card lies behind it.
eng::Text* Outlined(eng::Text* t) {
    t->outline = true;
    t->outlineColor = {0.2f, 0.1f, 0.05f, 0.8f};
    return t;
}

eng::Text* Ink(eng::Text* t) {
    t->color = kInk;
    return t;
}

// An icon with a number beside it, in the top-left block.
eng::Text* Counter(const std::string& name, eng::Transform* parent, Vec2 pos, const std::string& icon) {
    // The row takes the suffix and the label keeps the bare name, so "ScoreTxtRow" holds
    // "ScoreTxt". The icon ends at x -68 and the text begins at -61, which leaves 7 units between
    // them.
    auto* row = Ui(name + "Row", parent, pos, {220, 44});
    AddImage(Ui("Icon", &row->transform(), {-88, 0}, {40, 40}), icon);
    return Outlined(Label(name, &row->transform(), "0", {24, 0}, {170, 44}, 30, eng::TextAnchor::MiddleLeft));
}

// The controller may be null; only the pause button's binding depends on it.
void BuildCounters(GameUIControl* ui, eng::Transform* dt, GameplayComponent* controller) {
    // Added before the three rows so that it is drawn behind them. It covers y 186 to 350, and the
    // rows, 52 apart, take up 194 to 342.
    AddImage(Ui("CounterBack", dt, {-520, 268}, {240, 164}), "UI/Hud/Panel");
    ui->scoreTxt = Counter("ScoreTxt", dt, {-520, 320}, "UI/Hud/ScoreIcon");
    ui->heartTxt = Counter("HeartTxt", dt, {-520, 268}, "UI/Hud/HeartIcon");
    ui->moneyTxt = Counter("MoneyTxt", dt, {-520, 216}, "UI/Hud/CoinIcon");

    // Goal bar with its two ladder marks, anchored on the bar's bottom-left corner so that they
    // hang under the bar, clear of its text, and above the customers' bubbles.
    ui->modeIcon = AddImage(Ui("ModeIcon", dt, {-300, 332}, {48, 48}), "UI/Hud/Mode0");
    // Index order is score, hearts, dishes, the same as the objective icons on the stage panel.
    ui->modeSprite = {eng::Resources::LoadSprite("UI/Hud/Mode0"), eng::Resources::LoadSprite("UI/Hud/Mode1"),
                      eng::Resources::LoadSprite("UI/Hud/Mode2")};
    auto* bar = Ui("GoalBar", dt, {-110, 332}, {320, 30});
    AddImage(bar, "UI/Hud/GoalBack");
    auto* fillGo = Fill("GoalFill", &bar->transform());
    ui->goalFill = AddImage(fillGo, "UI/Hud/GoalFill");
    // Filled from one side, the picture shows progress by its fill amount instead of by resizing
    // the rect; 0 is an empty bar.
    ui->goalFill->type = eng::ImageType::Filled;
    ui->goalFill->fillMethod = eng::FillMethod::Horizontal;
    ui->goalFill->SetFillAmount(0);
    for (int i = 0; i < 2; ++i) {
        auto* mark = Ui("GoalLine" + std::to_string(i + 1), &fillGo->transform(), {0, -20}, {22, 22});
        auto* rt = eng::RectOf(mark);
        // Equal minimum and maximum anchors make a point, so the mark keeps its 22 by 22 size
        // instead of stretching with the bar. Measured from that corner, x 0 is the bar's left end
        // and y -20 puts the mark's top 9 units below the bar.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        AddImage(mark, "UI/Hud/GoalMark");
        ui->goalLine.push_back(rt);
    }
    // Added after the fill, so the numbers stay on top of it as it grows.
    ui->goalTxt = Outlined(Label("GoalTxt", &bar->transform(), "0/0", {0, 0}, {300, 30}, 24));

    // The combo in the top row beside the goal, above the bubbles and the customers' way in.
    auto* comboGo = Ui("Combo", dt, {150, 332}, {170, 40});
    auto* combo = comboGo->AddComponent<ComboCounter>();
    // Back and fill share one rect, and the fill comes second so that it covers the back.
    AddImage(Ui("ComboBack", &comboGo->transform(), {30, 0}, {100, 18}), "UI/Hud/ComboBack");
    combo->comboFill = AddImage(Ui("ComboFill", &comboGo->transform(), {30, 0}, {100, 18}), "UI/Hud/ComboFill");
    combo->comboFill->type = eng::ImageType::Filled;
    combo->comboFill->fillMethod = eng::FillMethod::Horizontal;
    combo->comboFill->SetFillAmount(0);
    combo->comboText = Outlined(Label("ComboText", &comboGo->transform(), "", {-52, 0}, {66, 40}, 28));
    ui->comboCounter = combo;

    // These reuse the stage panel's rule pictures, so their index must mean the same rule in both
    // places. The icons run from x 243 to 383, just short of the timer, which begins at 390.
    for (int i = 0; i < 3; ++i) {
        auto* rule = Ui("Rule" + std::to_string(i), dt, {265.f + 48 * i, 325}, {44, 44});
        AddImage(rule, "UI/Stage/Rule" + std::to_string(i));
        rule->SetActive(false);
        ui->ruleActive.push_back(rule);
    }

    auto* timerLabel = Outlined(Label("Timer", dt, "00:00", {455, 320}, {130, 56}, 40));
    // The timer component lives on the label's own object and writes to it through timetxt, so the
    // two share one lifetime.
    auto* timer = timerLabel->gameObject()->AddComponent<TimehandlerUI>();
    timer->timetxt = timerLabel;
    timer->timeFormat = TimehandlerUI::TimeFormat::M_S;
    timer->warnTime = 10;
    ui->timer = timer;

    eng::Button* pause = AddButton("PauseBtn", dt, {590, 320}, {72, 72}, "UI/Hud/Pause");
    // With a controller the request goes to it, otherwise to the control itself. The resume button
    // makes the same choice; if the two differed, one object would be told to pause and another to
    // resume.
    if (controller) pause->AddBinding(controller, "SetPause", true);
    else pause->AddBinding(ui, "SetPause", true);

    ui->cookiesImg = AddImage(Ui("CookiesImg", dt, {560, -300}, {64, 64}), "UI/Hud/Cookies");
    ui->cookiesText = Outlined(Label("CookiesText", dt, "0", {610, -320}, {60, 40}, 28));
}

// Both groups are handed over as bare transforms, so their rows are found by child position. With
// the heading as child 0, upgrade slot 2 is child 3 and booster 2 is child 3 too. Inserting a
// child before the rows would shift them all.
void BuildHeaderRows(GameUIControl* ui, eng::Transform* dt) {
    // Child 0 is the heading, then one row per upgrade slot (name, level); the picture sits on the
    // group itself so that it is not counted as a row.
    auto* upgrades = Ui("UpgradeGroup", dt, {-520, 30}, {240, 200});
    AddImage(upgrades, "UI/Hud/Panel");
    auto* ut = &upgrades->transform();
    Outlined(Label("Heading", ut, "UPGRADE", {0, 80}, {220, 36}, 24));
    for (int i = 0; i < 4; ++i) {
        // Rows are 36 high and 38 apart, at y 40, 2, -36 and -74. The last one ends at -92 in a
        // group that reaches -100, so a fifth would not fit. Within a row the name is child 0 and
        // the level child 1.
        auto* row = Ui("Upgrade" + std::to_string(i + 1), ut, {0, 40.f - 38 * i}, {220, 36});
        Outlined(Label("Name", &row->transform(), "", {-30, 0}, {150, 36}, 20, eng::TextAnchor::MiddleLeft));
        Outlined(Label("Level", &row->transform(), "", {75, 0}, {80, 36}, 20, eng::TextAnchor::MiddleRight));
    }
    upgrades->SetActive(false);
    ui->upgradeGroup = ut;

    auto* boosters = Ui("BoosterGroup", dt, {-520, -150}, {240, 110});
    AddImage(boosters, "UI/Hud/Panel");
    auto* bt = &boosters->transform();
    Outlined(Label("Heading", bt, "BOOSTER", {0, 34}, {220, 36}, 24));
    // Centres at x -84, -28, 28 and 84 leave 4 units between icons and 10 at either side of the
    // group.
    for (int i = 0; i < 4; ++i)
        AddImage(Ui("Booster" + std::to_string(i + 1), bt, {-84.f + 56 * i, -16}, {52, 52}),
                 "UI/Hud/Booster" + std::to_string(i));
    boosters->SetActive(false);
    ui->boosterGroup = bt;
}

void BuildBanner(GameUIControl* ui, eng::Transform* rt) {
    auto* banner = Ui("StageInit", rt, {0, 40}, {720, 160});
    AddImage(banner, "UI/Hud/Banner");
    auto* group = banner->AddComponent<eng::CanvasGroup>();
    // Invisible at first but active, so it can be faded through the group. With raycasts off, the
    // banner does not take clicks from the stall even while it is showing.
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
    ui->stageInit = group;
    ui->stageTxt = Outlined(Label("StageTxt", &banner->transform(), "", {0, 0}, {680, 120}, 64));
}

// The dim picture is on the panel itself and the window is its child, so switching this one
// object, kept as blockBG, shows or hides the whole pause screen.
void BuildPausePanel(GameUIControl* ui, eng::Transform* rt, GameplayComponent* controller) {
    auto* panel = Fill("PausePanel", rt);
    AddImage(panel, "", {0, 0, 0, 0.6f});
    auto* window = Ui("Window", &panel->transform(), {0, 0}, {520, 360});
    AddImage(window, "UI/Hud/PauseWindow");
    auto* wt = &window->transform();
    Localized(Ink(Label("Title", wt, "", {0, 122}, {400, 80}, 48)), "หยุดชั่วคราว", "PAUSE");
    eng::Button* resume = AddButton("ResumeBtn", wt, {0, 30}, {240, 80}, "UI/Hud/Resume", " ");
    Localized(ButtonLabel(resume), "เล่นต่อ", "RESUME");
    // Must follow the same choice of target as the pause button.
    if (controller) resume->AddBinding(controller, "SetPause", false);
    else resume->AddBinding(ui, "SetPause", false);
    // The ways out of a stage, as on the result panel, and the settings.
    eng::Button* stages = AddButton("ExitBtn", wt, {-170, -100}, {150, 70}, "UI/Hud/Resume", " ");
    Localized(ButtonLabel(stages), "เลือกด่าน", "STAGES");
    stages->AddBinding(ui, "Exit");
    eng::Button* map = AddButton("MapBtn", wt, {0, -100}, {150, 70}, "UI/Hud/Resume", " ");
    Localized(ButtonLabel(map), "แผนที่", "MAP");
    map->AddBinding(ui, "ExitToMap");
    // The open button needs the settings object it opens, so the settings are built first.
    GameSettings* settings = settingspanel::BuildSettings({}, false);
    settingspanel::AddOpenButton(settings, wt, {170, -100}, {150, 70});
    panel->SetActive(false);
    ui->blockBG = panel;
}

void BuildResultPanel(GameUIControl* ui, eng::Transform* rt) {
    auto* panel = Fill("ResultPanel", rt);
    ui->resultCanvas = AddGroup(panel, false);
    // A child of its own, added before the window so that it darkens the screen without covering
    // the window.
    AddImage(Fill("Dim", &panel->transform()), "", {0, 0, 0, 0.6f});
    auto* window = Ui("Window", &panel->transform(), {0, 0}, {860, 620});
    AddImage(window, "UI/Result/Window");
    auto* wt = &window->transform();

    // Entry 0 is the large picture and entry 1 the headline strip. failIcon keeps that order, and
    // each fail picture has the size of its win picture, so they can be swapped without a new
    // layout.
    ui->resultImg = {AddImage(Ui("ResultImg0", wt, {-290, 40}, {240, 240}), "UI/Result/Win0"),
                     AddImage(Ui("ResultImg1", wt, {0, 250}, {520, 90}), "UI/Result/Win1")};
    ui->failIcon = {eng::Resources::LoadSprite("UI/Result/Fail0"), eng::Resources::LoadSprite("UI/Result/Fail1")};
    // Written once in the player's language (no Localizer: a lost stage writes over it).
    const bool thai = GlobalSettings::lang == "TH";
    ui->resultText = Outlined(Label("ResultText", wt, thai ? UtilityScript::SetThai("ผ่านด่าน") : "CLEAR", {0, 250}, {500, 80}, 52));

    // Slot and star share one rect, and the star comes second, so an activated star covers its
    // slot. With centres at x -20, 110 and 240, the 110 wide pictures stand 20 apart.
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{-20.f + 130 * i, 140};
        AddImage(Ui("StarSlot" + std::to_string(i + 1), wt, at, {110, 110}), "UI/Result/StarSlot");
        auto* star = Ui("Star" + std::to_string(i + 1), wt, at, {110, 110});
        AddImage(star, "UI/Result/Star");
        star->SetActive(false);
        ui->stars.push_back(star);
    }

    Ink(Label("ScoreHead", wt, thai ? UtilityScript::SetThai("คะแนน") : "SCORE", {120, 58}, {360, 52}, 28));
    ui->scoreResultTxt = Ink(Label("ScoreResultTxt", wt, "0", {120, 5}, {360, 56}, 44));

    // The text parameter is a reference to a pointer, so the call fills the control's own field
    // with the new label while the row itself is returned. Each row starts inactive, which keeps
    // its "x 0" out of sight until the row is switched on.
    auto reward = [&](const char* name, const char* icon, float y, eng::Text*& text) {
        auto* row = Ui(name, wt, {120, y}, {300, 56});
        AddImage(Ui("Icon", &row->transform(), {-100, 0}, {48, 48}), icon);
        text = Ink(Label(std::string(name) + "Txt", &row->transform(), "x 0", {30, 0}, {220, 56}, 34, eng::TextAnchor::MiddleLeft));
        row->SetActive(false);
        return row;
    };
    ui->coinResult = reward("CoinResult", "UI/Result/Coin", -60, ui->coinResultTxt);
    ui->cookiesResult = reward("CookiesResult", "UI/Result/Cookie", -120, ui->cookiesResultTxt);

    ui->trophyResult = Ui("TrophyResult", wt, {-290, -160}, {160, 160});
    ui->trophyResultImg = AddImage(ui->trophyResult, "");
    ui->trophyResultImg->preserveAspect = true;
    ui->trophyResult->SetActive(false);

    // Each row of the table makes one button. The method is bound by name on the control, so
    // renaming Replay, Exit or ExitToMap there means changing the string here, and for the last
    // two in the pause panel as well.
    const struct {
        const char* name;
        const char* th;
        const char* en;
        const char* method;
        float x;
    } buttons[] = {{"ReplayBtn", "เล่นอีกครั้ง", "REPLAY", "Replay", -240},
                   {"ExitBtn", "เลือกด่าน", "STAGES", "Exit", 0},
                   {"MapBtn", "แผนที่", "MAP", "ExitToMap", 240}};
    for (const auto& b : buttons) {
        eng::Button* button = AddButton(b.name, wt, {b.x, -250}, {220, 80}, "UI/Result/Button", " ");
        Localized(ButtonLabel(button), b.th, b.en);
        button->AddBinding(ui, b.method);
    }
}

void BuildQuiz(GameUIControl* ui, eng::Transform* rt) {
    auto* panel = Fill("QuizPanel", rt);
    auto* quiz = panel->AddComponent<QuizControl>();
    quiz->selfCanvas = AddGroup(panel, false);
    AddImage(Fill("Dim", &panel->transform()), "", {0, 0, 0, 0.6f});
    auto* window = Ui("Window", &panel->transform(), {0, 0}, {640, 400});
    AddImage(window, "UI/Quiz/Window");
    auto* wt = &window->transform();
    eng::Text* question = Ink(Label("Question", wt, "", {0, 70}, {580, 180}, 36));
    eng::Button* yes = AddButton("YesBtn", wt, {-150, -120}, {220, 80}, "UI/Quiz/Button", " ");
    // Both buttons call the same method; the flag alone tells which one was pressed.
    yes->AddBinding(quiz, "AnswerQuiz", true);
    eng::Button* no = AddButton("NoBtn", wt, {150, -120}, {220, 80}, "UI/Quiz/Button", " ");
    no->AddBinding(quiz, "AnswerQuiz", false);
    // Fixed order: question, yes label, no label. The buttons get no words of their own here, so
    // the answers' texts have to come through this list.
    quiz->quizText = {question, ButtonLabel(yes), ButtonLabel(no)};
    ui->quiz = quiz;
}

// Reuses the stage panel with other bindings: start replays the stage and close calls CancelReplay
// on the control. The blocker stays on and there is no back button, as in the options' defaults.
void BuildReplayPanel(GameUIControl* ui, eng::Transform* rt) {
    StagePanelOptions o;
    o.closeTarget = ui;
    o.closeMethod = "CancelReplay";
    // Clears the default argument, false, which is meant for SetShow.
    o.closeArg = {};
    o.startMethod = "ReplayStage";
    // Already set, because BuildStallHud creates the display's group before it calls this helper.
    // Called earlier, this would not hand over that group.
    o.mainCanvas = ui->selfCanvas;
    StageDetail* detail = BuildStagePanel(rt, o);
    ui->stageDetail = detail;

    // The player's purse, shown with the panel so that booster prices can be weighed.
    auto* purse = Ui("Currency", &detail->gameObject()->transform(), {480, 320}, {300, 50});
    auto* currency = purse->AddComponent<CurrencyDisplay>();
    AddImage(Ui("CoinBack", &purse->transform(), {-70, 0}, {140, 44}), "UI/Currency/Back");
    currency->moneyText = Outlined(Label("MoneyText", &purse->transform(), "0", {-60, 0}, {120, 44}, 26));
    AddImage(Ui("CookieBack", &purse->transform(), {80, 0}, {130, 44}), "UI/Currency/Back");
    currency->cookieText = Outlined(Label("CookieText", &purse->transform(), "0", {90, 0}, {110, 44}, 26));
    ui->currency = currency;
}

}  // namespace

// Also registers what the settings and stage panels need, since the HUD builds both; its own rule
// icons come from the stage panel's set.
void RegisterStallHudResources() {
    settingspanel::RegisterSettingsResources();
    RegisterStagePanelResources();
    // The paths are repeated as plain strings in the builders above, so a change here has to be
    // made there too.
    const struct {
        const char* path;
        float w, h;
        const char* label;
    } sprites[] = {
        {"UI/Hud/Panel", 240, 160, "panel"},       {"UI/Hud/ScoreIcon", 40, 40, "score"},
        {"UI/Hud/HeartIcon", 40, 40, "heart"},     {"UI/Hud/CoinIcon", 40, 40, "coin"},
        {"UI/Hud/Mode0", 48, 48, "score"},         {"UI/Hud/Mode1", 48, 48, "hearts"},
        {"UI/Hud/Mode2", 48, 48, "dishes"},        {"UI/Hud/GoalBack", 420, 30, "goal"},
        {"UI/Hud/GoalFill", 420, 30, "progress"},  {"UI/Hud/GoalMark", 22, 22, "star"},
        {"UI/Hud/ComboBack", 160, 18, " "},        {"UI/Hud/ComboFill", 160, 18, " "},  // the count beside it says what it is
        {"UI/Hud/Pause", 72, 72, "II"},            {"UI/Hud/Cookies", 64, 64, "cookies"},
        {"UI/Hud/Booster0", 56, 56, "coin+"},      {"UI/Hud/Booster1", 56, 56, "score+"},
        {"UI/Hud/Booster2", 56, 56, "time+"},      {"UI/Hud/Booster3", 56, 56, "combo+"},
        {"UI/Hud/Banner", 720, 160, "banner"},     {"UI/Hud/PauseWindow", 520, 360, "paused"},
        {"UI/Hud/Resume", 240, 80, "resume"},      {"UI/Result/Window", 860, 620, "result"},
        {"UI/Result/Win0", 240, 240, "chef"},      {"UI/Result/Win1", 520, 90, "clear"},
        {"UI/Result/Fail0", 240, 240, "sad chef"}, {"UI/Result/Fail1", 520, 90, "fail"},
        {"UI/Result/Star", 110, 110, "star"},      {"UI/Result/StarSlot", 110, 110, "slot"},
        {"UI/Result/Coin", 48, 48, "coin"},        {"UI/Result/Cookie", 48, 48, "cookie"},
        {"UI/Result/Button", 220, 80, "button"},   {"UI/Quiz/Window", 640, 400, "quiz"},
        {"UI/Quiz/Button", 220, 80, "answer"},     {"UI/Currency/Back", 200, 50, "purse"},
    };
    for (const auto& s : sprites) eng::Resources::AddSprite(s.path, s.w, s.h, s.label);
    // The panels' dark ink reads on light cards.
    for (const char* window : {"UI/Hud/PauseWindow", "UI/Result/Window", "UI/Quiz/Window"}) SetPlainLook(window, kLightCard);
    // Three trophies per stall. The path counts from 0 and the label from 1: stall 2 with n 0
    // gives "TrophyIcon/2_0", labelled "trophy 1".
    for (int stall = 0; stall < kStallCount; ++stall)
        for (int n = 0; n < 3; ++n)
            eng::Resources::AddSprite("TrophyIcon/" + std::to_string(stall) + "_" + std::to_string(n), 160, 160,
                                      "trophy " + std::to_string(n + 1));
}

// Without a parent the HUD gets a canvas of its own; with one it fills that parent. The returned
// control sits on the root object in both cases.
GameUIControl* BuildStallHud(eng::Transform* parent, GameplayComponent* controller) {
    eng::GameObject* root = parent ? Fill("StallHud", parent) : NewCanvas("StallHud", 10);
    auto* ui = root->AddComponent<GameUIControl>();
    auto* rt = &root->transform();

    // The display itself: everything the player watches during play.
    auto* display = Fill("Display", rt);
    // The group is on the display alone and the panels are its siblings, so hiding the display
    // leaves them visible.
    ui->selfCanvas = display->AddComponent<eng::CanvasGroup>();
    BuildCounters(ui, &display->transform(), controller);
    BuildHeaderRows(ui, &display->transform());

    // Panels over it, in drawing order.
    BuildBanner(ui, rt);
    // Later panels cover earlier ones, so the replay panel comes after the result panel, to which
    // its close button returns.
    BuildPausePanel(ui, rt, controller);
    BuildResultPanel(ui, rt);
    BuildQuiz(ui, rt);
    BuildReplayPanel(ui, rt);

    // Linked last, so the controller gets a control whose fields have been filled in.
    if (controller) controller->ui = ui;
    return ui;
}
