// Where the rad na lessons' conversation box stands at each guide: on screen, and clear of the
// guide a person must tap, of the stations the steps speak of, of customer place 2 and its order.
#include "RadnaLessonPlayer.h"

#include "engine/core/render.h"
#include "engine/core/ui_rect.h"
#include "game/Tutorial/ConversationBox.h"

namespace {

using namespace rn;

struct Box {
    float x0, y0, x1, y1;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Inside(float w, float h) const { return x0 >= 0 && y0 >= 0 && x1 <= w && y1 <= h; }
};

Box OnScreen(Vec2 centre, Vec2 size) {
    eng::Camera* cam = eng::Camera::main();
    const eng::Vec3 a = cam->WorldToScreenPoint({centre.x - size.x / 2, centre.y - size.y / 2, 0});
    const eng::Vec3 b = cam->WorldToScreenPoint({centre.x + size.x / 2, centre.y + size.y / 2, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Box OfUi(eng::GameObject* go) {
    auto* rt = eng::RectOf(go);
    const eng::Vec3 p = go->transform().position();
    return {p.x - rt->sizeDelta.x / 2, p.y - rt->sizeDelta.y / 2, p.x + rt->sizeDelta.x / 2, p.y + rt->sizeDelta.y / 2};
}

// What a person must see or touch during a lesson, by its collider.
std::vector<std::pair<std::string, Box>> Stations(GameRadnaMain* stall) {
    std::vector<std::pair<std::string, Box>> out;
    auto add = [&](const std::string& name, eng::GameObject* go) {
        const eng::Vec3 p = go->transform().position();
        out.push_back({name, OnScreen({p.x, p.y}, go->GetComponent<eng::BoxCollider2D>()->size)});
    };
    for (int k = 0; k < 11; ++k) add("ingredient " + std::to_string(k), stall->radnaBowl->ingredientGroup->GetChild(k)->gameObject());
    add("bowl", stall->radnaBowl->bowl->gameObject());
    add("pan", stall->radnaPan->gameObject());
    for (int p = 0; p < 3; ++p) add("plate " + std::to_string(p), stall->radnaDish->dishGroup->GetChild(p)->gameObject());
    out.push_back({"order", OnScreen(PlacePos(2) + Vec2{0, 2.0f}, {2.0f, 1.3f})});
    out.push_back({"customer", OnScreen(PlacePos(2), {1.8f, 2.4f})});
    return out;
}

TEST_F(RadnaTest, LessonBoxCoversNoGuideStationOrOrder) {
    for (int stage = 0; stage < RadnaTutorial::kLessons; ++stage)
        for (const char* lang : {"TH", "EN"}) {
            SCOPED_TRACE("lesson " + std::to_string(stage) + " " + lang);
            Open(stage, true, lang);
            d.Frames(2);
            RadnaTutorial* lesson = RadnaLessonPlayer::Lesson();
            ASSERT_NE(lesson, nullptr);
            ASSERT_EQ(lesson->guideCount, static_cast<int>(RadnaTutorial::GuideSpots(stage).size()));
            ConversationBox* box = lesson->converBox;
            eng::GameObject* speaker = box->transform().Find("Speaker")->gameObject();
            const auto stations = Stations(ctrl);
            for (int g = 0; g < lesson->guideCount; ++g) {
                SCOPED_TRACE("guide " + std::to_string(g));
                lesson->SetGuideActive(g);
                d.Frame();
                eng::GameObject* guide = lesson->Guide(g);
                const eng::Vec3 at = guide->transform().position();
                const Box target = OnScreen({at.x, at.y}, guide->GetComponent<eng::BoxCollider2D>()->size);
                EXPECT_TRUE(target.Inside(1280, 720));
                for (const Box& b : {OfUi(box->gameObject()), OfUi(speaker)}) {
                    EXPECT_TRUE(b.Inside(1280, 720)) << b.x0 << "," << b.y0 << " " << b.x1 << "," << b.y1;
                    EXPECT_FALSE(b.Overlaps(target));
                    for (const auto& [name, s] : stations) EXPECT_FALSE(b.Overlaps(s)) << name;
                }
            }
        }
}

}  // namespace
