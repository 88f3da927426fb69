// What every stall's lessons leave in sight: the pause panel and the recipe book opened halfway
// through the first lesson are seen whole and read, their presses reach no line, and the lesson
// goes on after; and every line of every lesson leaves what it points at, the customers, the
// stall's sign and the display's coins uncovered.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <memory>
#include <string>

#include "engine/core/ui.h"
#include "engine/headless/visibility.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/RequestBoxControl.h"
#include "game/Gameplay/IngameRecipe.h"
#include "game/Main/GameUIControl.h"
#include "scenes/SceneKit.h"
#include "tests/game/Kanomjeen/KanomjeenLessonPlayer.h"
#include "tests/game/Noodle/NoodleLessonPlayer.h"
#include "tests/game/Omlet/OmletLessonPlayer.h"
#include "tests/game/Player/ScreenCheck.h"
#include "tests/game/Porridge/PorridgeLessonPlayer.h"
#include "tests/game/Radna/RadnaLessonPlayer.h"
#include "tests/game/Somtum/SomtumLessonPlayer.h"
#include "tests/game/StallKit/LessonBoxCheck.h"
#include "tests/game/StallKit/StallKit.h"
#include "tests/game/Wok/WokLessonPlayer.h"

namespace {

// Plays the lessons of ten stalls on the shared lesson screens and watches what the conversation
// box covers as they run. Each case brings a stall definition and a factory for its LessonPlayer;
// a test opens the stall, waits until the lesson has its lines, makes the player and hands Play a
// callback that inspects the scene. The first test looks at the pause panel and the book in stage
// 0, the second gathers overlaps over all lessonStages. Player and callbacks share the driver d,
// so a press made in a callback acts on the lesson being played.
const std::string kPanel = "StallHud/PausePanel";
const std::string kPauseBtn = "StallHud/Display/PauseBtn";
// Strings in one source file are initialized in the order they are defined, so kPanel, kWindow and
// kPage must stay above the paths built from them.
const std::string kWindow = kPanel + "/Window";
const std::string kResume = kWindow + "/ResumeBtn";
const std::string kRecipeBtn = kPanel + "/RecipeBook/RecipeBtn";
const std::string kPage = kPanel + "/RecipeBook/RecipePanel/Page";
const std::string kBookClose = kPage + "/CloseBtn";

struct PauseCase {
    const char* name;
    const StallDef& (*def)();
    // A factory and not a player, because the driver it needs exists only once a test runs, and
    // each lesson played gets a fresh one.
    std::function<std::unique_ptr<player::LessonPlayer>(eng::TestDriver&)> player;
    // The lesson itself opens the pause panel and the book; it must be let do it.
    bool tour = false;
};

template <class P>
std::function<std::unique_ptr<player::LessonPlayer>(eng::TestDriver&)> Make() {
    return [](eng::TestDriver& d) { return std::make_unique<P>(d); };
}
// The wok stalls share one player class, which needs the stall definition besides the driver. The
// function pointer is captured and def() is called only when the player is made.
std::function<std::unique_ptr<player::LessonPlayer>(eng::TestDriver&)> Wok(const StallDef& (*def)()) {
    return [def](eng::TestDriver& d) { return std::make_unique<wok::WokLessonPlayer>(d, def()); };
}

std::string Name(const ::testing::TestParamInfo<PauseCase>& info) { return info.param.name; }

// Searches the active scene anew on each call and gives nullptr while there is no scene or no
// lesson in it, so it can be polled while a scene loads.
LessonFramework* TheLesson() {
    eng::Scene* scene = eng::World::Get().activeScene();
    if (!scene) return nullptr;
    for (const auto& root : scene->roots())
        if (auto* l = root->GetComponentInChildren<LessonFramework>()) return l;
    return nullptr;
}

// The rectangle is a corner and a size, while OnScreen takes a centre and a size: x 1 with width 4
// gives centre 3.
stallkit::ScreenBox ScreenOf(const eng::Rect& world) {
    return stallkit::OnScreen({world.x + world.w / 2, world.y + world.h / 2}, {world.w, world.h});
}

// What the box must leave in sight whatever the line says: the coins and score the display
// shows, the stall's name sign, and every customer with the order it holds up.
stallkit::NamedBoxes AlwaysInSight(eng::TestDriver& d) {
    stallkit::NamedBoxes out;
    // A display faded to half or less has no coins to cover, so it is left out.
    if (eng::GameObject* counters = d.Find("StallHud/Display/CounterBack"); counters && eng::GroupAlpha(*counters) > 0.5f)
        out.emplace_back("the display's coins", stallkit::OfUi(counters));
    if (eng::GameObject* sign = d.Find("Sign"))
        if (auto* sr = sign->GetComponent<eng::SpriteRenderer>()) out.emplace_back("the stall's sign", ScreenOf(player::detail::WorldBox(*sr)));
    eng::Scene* scene = eng::World::Get().activeScene();
    for (const auto& root : scene ? scene->roots() : std::vector<std::shared_ptr<eng::GameObject>>{})
        for (CustomerContoller* c : root->GetComponentsInChildren<CustomerContoller>()) {
            eng::GameObject* body = c->customerObj.get();
            if (!body || !body->activeInHierarchy()) continue;
            const std::string who = "the customer at place " + std::to_string(c->selfSlot);
            // Each visible sprite gets a box of its own under the same name. One box around the
            // whole body would also count the empty space between its parts as covered.
            for (eng::SpriteRenderer* sr : body->GetComponentsInChildren<eng::SpriteRenderer>())
                if (sr->sprite && sr->color.a > 0.5f) out.emplace_back(who, ScreenOf(player::detail::WorldBox(*sr)));
            if (c->reqBox && c->reqBox->boxBG && c->reqBox->boxBG->gameObject()->activeInHierarchy())
                out.emplace_back(who + "'s order", ScreenOf(player::detail::WorldBox(*c->reqBox->boxBG)));
        }
    return out;
}

struct LessonSightTest : stallkit::StallTest, ::testing::WithParamInterface<PauseCase> {
    void SetUp() override {
        StallTest::SetUp();
        RegisterAllScenes();
        // Comes after RegisterAllScenes, as it gives the name SelectScene to a bare scene with
        // only a camera. The second test accepts that scene as the end of a lesson.
        eng::World::RegisterScene("SelectScene", [](eng::Scene&) { scenekit::AddCamera(); });
    }

    // The panel (or, open, the book's page) is seen whole and read; the lesson's box, when it is
    // shown, lies over none of it.
    void ExpectPanelInSight(const std::string& where, bool book) {
        SCOPED_TRACE(where);
        std::string covered;
        // The recipe button lies outside the window in the hierarchy, so with the book closed both
        // are checked. With it open only the page counts.
        for (const std::string& path : book ? std::vector<std::string>{kPage} : std::vector<std::string>{kWindow, kRecipeBtn}) {
            eng::GameObject* root = d.Find(path);
            ASSERT_TRUE(root) << path;
            for (const std::string& f : player::CoveredFaults(*root)) covered += "\n  " + f;
        }
        EXPECT_TRUE(covered.empty()) << covered;
        player::ExpectReadable(where);
    }

    bool Ready(const std::string& path) {
        eng::GameObject* go = d.Find(path);
        auto* b = go ? go->GetComponent<eng::Button>() : nullptr;
        // A missing object leaves b null, and the test of b comes first, so go is not touched
        // then. The groups above the button are asked too, since they can block a button that is
        // itself interactable.
        return b && b->IsInteractable() && go->activeInHierarchy() && eng::GroupsInteractable(*go);
    }
};

TEST_P(LessonSightTest, PauseAndBookOpenedHalfwayAreSeenWholeAndTheLessonGoesOn) {
    const PauseCase c = GetParam();
    const StallDef& def = c.def();
    for (const stallkit::LessonScreen& screen : stallkit::LessonScreens()) {
        SCOPED_TRACE(screen.Name());
        screen.Use();
        Open(def, 0, true, screen.lang);
        // An assertion that fails inside Open returns only from Open, so the test has to stop
        // itself here.
        if (HasFatalFailure()) return;
        PlayerData::instance->GetStageInfo(def.index).tutorialCount = 0;
        ASSERT_TRUE(d.RunUntil([&] { return TheLesson() && !TheLesson()->conver.empty(); }, 8));
        LessonFramework* lesson = TheLesson();
        std::unique_ptr<player::LessonPlayer> lp = c.player(d);
        bool sawPanel = false, sawBook = false, paused = false;
        ASSERT_TRUE(lp->Play(600, [&] {
            auto* book = d.Find(kPage) ? d.Find(kPage)->GetComponentInParent<IngameRecipe>() : nullptr;
            const bool up = d.Active(kPanel);
            // Open means an alpha of exactly 1, and the panel check below wants exactly 0. At 0.4,
            // in the middle of a fade, neither check runs and a later call tries again.
            const bool bookOpen = up && book && book->selfCanvas->alpha == 1;
            ConversationBox* box = lesson->converBox;
            // Checked where the screen is settled: no fade going and no line being typed.
            const bool settled = !box->isPlaying && (box->converGroup->alpha == 0 || box->converGroup->alpha == 1);
            if (up && settled && !bookOpen && !sawPanel && book && book->selfCanvas->alpha == 0) {
                ExpectPanelInSight("the pause panel", false);
                sawPanel = true;
            }
            if (bookOpen && settled && !sawBook) {
                ExpectPanelInSight("the recipe book", true);
                sawBook = true;
            }
            if (c.tour) {
                // Until the lesson brings the display up, its pause button takes no press.
                eng::GameObject* pause = d.Find(kPauseBtn);
                if (pause && eng::GroupAlpha(*pause) < 0.5f && !box->isPlaying) {
                    EXPECT_NE(eng::EventSystem::RaycastAt(eng::RectOf(pause)->screenRect().Center()), pause)
                        << "the hidden pause button can be pressed";
                }
                // Returns before the scripted pause below, so the test presses nothing in a lesson
                // that opens the panel and the book itself. The two checks above still see them.
                return false;
            }
            // Halfway, while a line is on screen: the player pauses, looks at the book, closes
            // it and plays on. The presses reach neither the line nor a guide under them.
            if (!paused && lp->conversations.size() >= 3 && box->LineComplete() && Ready(kPauseBtn)) {
                paused = true;
                const std::string line = box->converText->text;
                // The count is kept besides the text, because moving on to a line with the same
                // words would leave the text equal.
                const size_t said = lp->conversations.size();
                EXPECT_TRUE(d.TapOn(kPauseBtn));
                // This wait and those below give the panel and the book time to finish moving.
                // ExpectPanelInSight looks at once and does not wait for a fade to end.
                d.Frames(30);
                EXPECT_TRUE(d.Active(kPanel));
                ExpectPanelInSight("the pause panel", false);
                sawPanel = true;
                EXPECT_TRUE(d.TapOn(kRecipeBtn));
                d.Frames(40);
                ExpectPanelInSight("the recipe book", true);
                sawBook = true;
                EXPECT_TRUE(d.TapOn(kBookClose));
                d.Frames(40);
                EXPECT_TRUE(d.TapOn(kResume));
                d.Frames(10);
                EXPECT_FALSE(d.Active(kPanel));
                EXPECT_EQ(box->converText->text, line) << "a press on the panel went on with the lines";
                EXPECT_EQ(lp->conversations.size(), said);
                EXPECT_TRUE(box->LineComplete()) << "the line is no longer waiting for the player";
                EXPECT_EQ(box->converGroup->alpha, 1) << "the box did not come back";
            }
            return false;
        })) << "the lesson did not go on";
        // Without these two checks a lesson in which nothing was ever opened would pass.
        EXPECT_TRUE(sawPanel) << "the pause panel was never opened";
        EXPECT_TRUE(sawBook) << "the recipe book was never opened";
        ASSERT_TRUE(d.RunUntil([&] { return testglobals::ActiveScene() == def.PlayScene(); }, 10));
    }
}

// Every line of every lesson, as the player meets it on each screen: the box and its speaker
// lie over no customer, no order, no sign and no coins.
TEST_P(LessonSightTest, EveryLineLeavesItsTargetTheCustomersTheSignAndTheCoinsInSight) {
    const PauseCase c = GetParam();
    const StallDef& def = c.def();
    for (int stage : def.lessonStages)
        for (const stallkit::LessonScreen& screen : stallkit::LessonScreens()) {
            SCOPED_TRACE(screen.Name() + " lesson " + std::to_string(stage));
            screen.Use();
            Open(def, stage, true, screen.lang);
            if (HasFatalFailure()) return;
            PlayerData::instance->GetStageInfo(def.index).tutorialCount = stage;
            ASSERT_TRUE(d.RunUntil([&] { return TheLesson() && !TheLesson()->conver.empty(); }, 8));
            LessonFramework* lesson = TheLesson();
            std::unique_ptr<player::LessonPlayer> lp = c.player(d);
            // The callback meets the same overlap again and again while a line stays up, and the
            // set keeps each message once. The size is part of the message, so a customer who
            // moves under the box can give several.
            std::set<std::string> faults;
            ASSERT_TRUE(lp->Play(600, [&] {
                ConversationBox* box = lesson->converBox;
                eng::Rect drawn;
                // A box still fading, a lesson that is Aside or a box with nothing drawn is not
                // judged. DrawnBounds fills drawn, which is read only after it has returned true.
                if (box->converGroup->alpha < 1 || lesson->Aside() || !player::DrawnBounds(*box->gameObject(), drawn)) return false;
                const stallkit::ScreenBox b{drawn.x, drawn.y, drawn.x + drawn.w, drawn.y + drawn.h};
                // Paused, the stall lies under the panel's shade: only the display's coins count.
                const bool paused = d.Active(kPanel);
                stallkit::NamedBoxes keep = AlwaysInSight(d);
                // For rectangles already in screen coordinates, unlike ScreenOf, which converts
                // from the world.
                auto add = [&](const std::string& what, const eng::Rect& r) { keep.emplace_back(what, stallkit::ScreenBox{r.x, r.y, r.x + r.w, r.y + r.h}); };
                if (lesson->targetGuide && lesson->targetGuide->activeInHierarchy()) add("the guide", LessonCue::ScreenRectOf(lesson->targetGuide));
                if (lesson->cue && lesson->cue->Showing()) add("what the cue shows", lesson->cue->TargetRect());
                // The names compared here must match those given when the boxes were added. The
                // overlap must exceed one pixel both ways, so touching edges pass: a box over 100
                // to 500 by 50 to 250 and coins over 480 to 560 by 240 to 300 share 20 x 10 px and
                // fail, but with the coins starting at 249.5 the height is 0.5 and they pass.
                // Boxes that are apart give a negative number.
                for (const auto& [what, r] : keep)
                    if (!paused || what == "the display's coins" || what == "what the cue shows")
                    if (std::min(b.x1, r.x1) - std::max(b.x0, r.x0) > 1 && std::min(b.y1, r.y1) - std::max(b.y0, r.y0) > 1)
                        faults.insert("\n  \"" + box->curText + "\": the box lies over " + what + " (" +
                                      std::to_string(static_cast<int>(std::min(b.x1, r.x1) - std::max(b.x0, r.x0))) + " x " +
                                      std::to_string(static_cast<int>(std::min(b.y1, r.y1) - std::max(b.y0, r.y0))) + " px)");
                return false;
            }));
            std::string all;
            for (const std::string& f : faults) all += f;
            EXPECT_TRUE(all.empty()) << all;
            // A lesson may end in SelectScene or lead on into play; only in the second case is
            // there a scene to wait for.
            if (testglobals::ActiveScene() != "SelectScene") {
                ASSERT_TRUE(d.RunUntil([&] { return testglobals::ActiveScene() == def.PlayScene(); }, 10));
            }
        }
}

// Only Kanomjeen sets tour, so the other nine stalls go through the scripted pause.
INSTANTIATE_TEST_SUITE_P(
    Stalls, LessonSightTest,
    ::testing::Values(PauseCase{"Kanomjeen", KanomjeenDef, Make<kj::LessonPlayer>(), true},
                      PauseCase{"Porridge", PorridgeDef, Make<pc::LessonPlayer>()},
                      PauseCase{"Noodle", NoodleDef, Make<nd::LessonPlayer>()},
                      PauseCase{"Radna", RadnaDef, Make<rn::RadnaLessonPlayer>()},
                      PauseCase{"Omlet", OmletDef, Make<om::OmletLessonPlayer>()},
                      PauseCase{"Somtum", SomtumDef, Make<st::SomtumLessonPlayer>()},
                      PauseCase{"PadThai", PadThaiDef, Wok(PadThaiDef)},
                      PauseCase{"Basil", BasilDef, Wok(BasilDef)},
                      PauseCase{"FriedRice", FriedRiceDef, Wok(FriedRiceDef)},
                      PauseCase{"TomYum", TomYumDef, Wok(TomYumDef)}),
    Name);

}  // namespace
