// What a player sees of a dish on its way: every ingredient picture a vessel can show lies in
// the vessel's opening, not stacked above it nor sunk below it, and is large enough to read.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/render.h"
#include "game/Basil/GameBasilMain.h"
#include "game/FriedRice/GameFriedRiceMain.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/WokVessel.h"
#include "game/Noodle/GameNoodleMain.h"
#include "game/Noodle/NoodleIngre.h"
#include "game/PadThai/GamePadThaiMain.h"
#include "game/Porridge/GamePorridgeMain.h"
#include "game/Porridge/PorridgeCup.h"
#include "game/TomYum/GameTomYumMain.h"
#include "tests/game/StallKit/StallKit.h"

namespace {

// One vessel: its own picture and its ingredient pictures.
struct Vessel {
    eng::GameObject* body = nullptr;
    std::vector<eng::GameObject*> contents;
};

// The first `count` children of a content group.
std::vector<eng::GameObject*> Children(eng::Transform* group, int count) {
    std::vector<eng::GameObject*> out;
    for (int i = 0; i < count && i < group->childCount(); ++i) out.push_back(group->GetChild(i)->gameObject());
    return out;
}

std::vector<Vessel> Cups() {
    std::vector<Vessel> out;
    for (PorridgeCup* c : GamePorridgeMain::main->porridgeCup)
        out.push_back({c->cup->gameObject(), Children(c->insideCup, c->insideCup->childCount() - 1)});
    return out;
}

std::vector<Vessel> NoodleBowl() {
    NoodleIngre* st = GameNoodleMain::main->noodleIngre;
    return {{st->bowl->gameObject(), Children(st->bowlIngre, st->bowlIngre->childCount() - 1)}};
}

template <class Main>
std::vector<Vessel> Wok() {
    WokVessel* v = Main::main->Vessel();
    return {{v->frypan->gameObject(), Children(v->insidePan, v->insidePan->childCount())}};
}

struct Case {
    const StallDef* def;
    bool lesson;
    std::function<std::vector<Vessel>()> vessels;
    // Where the opening is, as parts of the vessel's height from its middle: a bowl's rim is
    // above its middle, a wok's floor round it.
    float below, above;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.def->folder << (c.lesson ? " lesson" : " play"); }

std::string Name(const ::testing::TestParamInfo<Case>& info) {
    return info.param.def->folder + (info.param.lesson ? "Lesson" : "Play");
}

// A picture's drawn box in world units.
struct Box {
    float x0, y0, x1, y1;
};
Box DrawnBox(eng::GameObject* go) {
    auto* r = go->GetComponent<eng::SpriteRenderer>();
    const eng::Vec2 size = r ? r->DrawSize() : eng::Vec2{0, 0};
    const eng::Vec3 p = go->transform().position();
    return {p.x - size.x / 2, p.y - size.y / 2, p.x + size.x / 2, p.y + size.y / 2};
}

class VesselContentsTest : public stallkit::StallTest, public ::testing::WithParamInterface<Case> {};

TEST_P(VesselContentsTest, EveryIngredientSitsInItsVesselAndReads) {
    RegisterAllScenes();
    Open(*GetParam().def, 0, GetParam().lesson);
    const std::vector<Vessel> vessels = GetParam().vessels();
    ASSERT_FALSE(vessels.empty());
    // A finger's width on the phone screen the scenes are laid out for.
    constexpr float kReadable = 0.45f;
    for (size_t v = 0; v < vessels.size(); ++v) {
        const Box body = DrawnBox(vessels[v].body);
        const float height = body.y1 - body.y0, middle = (body.y0 + body.y1) / 2;
        ASSERT_GT(height, 0) << "vessel " << v;
        ASSERT_FALSE(vessels[v].contents.empty()) << "vessel " << v;
        for (size_t i = 0; i < vessels[v].contents.size(); ++i) {
            SCOPED_TRACE("vessel " + std::to_string(v) + ", ingredient " + std::to_string(i));
            const Box in = DrawnBox(vessels[v].contents[i]);
            EXPECT_GE(in.x0, body.x0);
            EXPECT_LE(in.x1, body.x1);
            EXPECT_GE(in.y0, body.y0);
            EXPECT_LE(in.y1, body.y1);
            const float centre = (in.y0 + in.y1) / 2;
            EXPECT_GE(centre, middle - GetParam().below * height);
            EXPECT_LE(centre, middle + GetParam().above * height);
            EXPECT_GE(in.y1 - in.y0, kReadable);
        }
    }
}

const std::vector<Case> kCases = {
    {&PorridgeDef(), false, Cups, 0.15f, 0.25f},
    {&PorridgeDef(), true, Cups, 0.15f, 0.25f},
    {&NoodleDef(), false, NoodleBowl, 0.15f, 0.25f},
    {&NoodleDef(), true, NoodleBowl, 0.15f, 0.25f},
    {&TomYumDef(), false, Wok<GameTomYumMain>, 0.15f, 0.25f},
    {&PadThaiDef(), false, Wok<GamePadThaiMain>, 0.3f, 0.3f},
    {&FriedRiceDef(), false, Wok<GameFriedRiceMain>, 0.3f, 0.3f},
    {&BasilDef(), false, Wok<GameBasilMain>, 0.3f, 0.3f},
};

INSTANTIATE_TEST_SUITE_P(Stalls, VesselContentsTest, ::testing::ValuesIn(kCases), Name);

}  // namespace
