// Where the lesson's conversation box stands at each guide: on screen, and clear of the guide a
// person must tap, of the plates the cooking steps speak of and of the order being made.
#include "KanomjeenLessonPlayer.h"

#include "engine/core/ui.h"
#include "scenes/SceneKit.h"
#include "tests/game/StallKit/LessonBoxCheck.h"

namespace {

using namespace kj;

using stallkit::OnScreen;

struct KanomjeenLessonLayoutTest : KanomjeenTest {};

bool Under(const eng::GameObject* go, const eng::Transform& root) {
    for (const eng::Transform* t = &go->transform(); t; t = t->parent())
        if (t == &root) return true;
    return false;
}

// Where a text's words are drawn in its rect, by its measured size and its alignment.
stallkit::ScreenBox Ink(const eng::UiDrawItem& it) {
    const eng::Rect& r = it.screenRect;
    const auto* text = dynamic_cast<const eng::Text*>(it.graphic);
    const float scale = r.w / eng::RectOf(const_cast<eng::GameObject*>(it.object))->sizeDelta().x;
    const eng::Vec2 size = text->PreferredSize() * scale;
    const float w = std::min(size.x, r.w), h = std::min(size.y, r.h);
    const int a = static_cast<int>(text->alignment);
    const float x = r.x + (r.w - w) * 0.5f * static_cast<float>(a % 3);
    const float y = r.y + (r.h - h) * 0.5f * static_cast<float>(2 - a / 3);
    return {x, y, x + w, y + h};
}

TEST_F(KanomjeenLessonLayoutTest, TheBoxCoversNoGuidePlateOrOrder) {
    for (const stallkit::LessonScreen& screen : stallkit::LessonScreens()) {
        SCOPED_TRACE(screen.Name());
        screen.Use();
        Open(0, true, screen.lang);
        d.Frames(2);
        KanomjeenTutorial* lesson = LessonPlayer::Lesson();
        ASSERT_NE(lesson, nullptr);
        ASSERT_EQ(lesson->guideCount, 11);
        stallkit::NamedBoxes keepClear = {{"order", OnScreen(PlacePos(2) + Vec2{0, 2.0f}, {2.0f, 1.3f})}};
        for (int p = 0; p < 3; ++p) keepClear.push_back({"plate " + std::to_string(p), OnScreen(PlatePos(p), {1.7f, 1.2f})});
        stallkit::ExpectBoxClearAtEveryGuide(d, *lesson, keepClear);
    }
}

// While the lesson shows the recipe book, the box lies over book texts whole or not at all, so
// no dish name is cut by its edge.
TEST_F(KanomjeenLessonLayoutTest, TheBoxCutsNoDishNameOfTheRecipeBook) {
    eng::World::RegisterScene("SelectScene", [](eng::Scene&) { scenekit::AddCamera(); });
    for (const stallkit::LessonScreen& screen : stallkit::LessonScreens()) {
        SCOPED_TRACE(screen.Name());
        screen.Use();
        Open(0, true, screen.lang);
        PlayerData::instance->GetStageInfo(0).tutorialCount = 0;  // a first lesson each time
        KanomjeenTutorial* lesson = LessonPlayer::Lesson();
        ASSERT_NE(lesson, nullptr);
        ASSERT_TRUE(d.RunUntil([&] { return !lesson->conver.empty(); }, 7));
        LessonPlayer lp(d);
        int checked = 0;
        std::string cut;
        ASSERT_TRUE(lp.Play(300, [&] {
            auto* book = lesson->RefAs<eng::CanvasGroup>(KanomjeenRef::Book);
            if (!book || !book->gameObject()->activeInHierarchy() || book->alpha < 1 || lesson->converBox->isPlaying ||
                lesson->converBox->converGroup->alpha < 1)
                return false;
            const stallkit::ScreenBox box = stallkit::OfUi(lesson->converBox->gameObject());
            for (const eng::UiDrawItem& it : eng::BuildUiDrawList()) {
                if (it.kind != eng::UiDrawItem::Kind::Text || !Under(it.object, book->transform())) continue;
                const stallkit::ScreenBox t = Ink(it);
                const bool inside = t.x0 >= box.x0 && t.x1 <= box.x1 && t.y0 >= box.y0 && t.y1 <= box.y1;
                if (t.Overlaps(box) && !inside) cut += "\n  " + it.object->name + " at " + std::to_string(t.y0) + "-" + std::to_string(t.y1) + " x " + std::to_string(t.x0) + "-" + std::to_string(t.x1) + " box " + std::to_string(box.x0) + "," + std::to_string(box.y0) + " " + std::to_string(box.x1) + "," + std::to_string(box.y1);
            }
            ++checked;
            return false;
        }));
        // The stall opens after the lesson; the next screen starts from there.
        ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GameKanomjeen"; }, 10));
        EXPECT_GT(checked, 0) << "the book was never shown with the box";
        EXPECT_TRUE(cut.empty()) << cut;
    }
}

}  // namespace
