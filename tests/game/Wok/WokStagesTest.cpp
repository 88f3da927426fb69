// The wok stalls' stage tables against their vessels: every menu a stage serves can be cooked
// from the ingredients it opens, and its featured menus are served; and the scripted player wins
// every stage of the four stalls with three stars.
#include "WokFixture.h"

namespace wok {
namespace {

TEST(WokStagesTest, EveryStageMenuIsCookableFromItsOpenIngredients) {
    for (const Stall& s : AllStalls()) {
        const WokRules& r = *s.rules;
        const auto word = [&](int i) { return r.ingredients[static_cast<size_t>(i)]; };
        for (int stage = 0; stage < 10; ++stage) {
            SCOPED_TRACE(s.def->folder + " stage " + std::to_string(stage));
            const StallStage& line = s.def->StageLine(stage);
            EXPECT_FALSE(line.menuList.empty());
            for (int f : line.featuringMenu)
                EXPECT_NE(std::find(line.menuList.begin(), line.menuList.end(), f), line.menuList.end()) << f;
            for (int m : line.menuList) {
                ASSERT_LT(static_cast<size_t>(m), r.recipes.size());
                const std::vector<int>& recipe = r.recipes[static_cast<size_t>(m)];
                std::vector<std::string> in;
                for (int i : recipe) {
                    // The second egg is the egg button tapped again.
                    const int button = word(i) == "Egg2" ? 3 : i;
                    EXPECT_NE(std::find(line.ingreList.begin(), line.ingreList.end(), button), line.ingreList.end())
                        << r.menus[static_cast<size_t>(m)] << " needs " << word(i);
                    in.push_back(word(i));
                }
                const auto has = [&](const std::string& w) { return std::find(in.begin(), in.end(), w) != in.end(); };
                EXPECT_GE(static_cast<int>(in.size()), r.minStir);
                for (const auto& w : r.stirNeeds) EXPECT_TRUE(has(w)) << r.menus[static_cast<size_t>(m)] << " cannot be stirred";
                if (!r.stirAnyOf.empty()) {
                    EXPECT_TRUE(std::any_of(r.stirAnyOf.begin(), r.stirAnyOf.end(), has)) << r.menus[static_cast<size_t>(m)];
                }
            }
        }
        // The stall's menu codes are the plates' codes of its vessel's words.
        for (size_t m = 0; m < r.menus.size(); ++m)
            EXPECT_EQ(s.def->menus[m].code, IsBasil(*s.def) ? BasilDish::MenuCode(r.menus[m]) : WokSingleDish::MenuCode(r.menus[m]));
        EXPECT_EQ(s.def->ingredients.size(), r.ingredients.size());
    }
}

}  // namespace
}  // namespace wok

namespace stallkit {
namespace {

std::function<std::unique_ptr<player::StallHands>()> HandsOf(const StallDef& def) {
    const StallDef* d = &def;
    return [d] { return std::make_unique<wok::WokHands>(*d); };
}

INSTANTIATE_TEST_SUITE_P(TomYum, StallPlayTest, ::testing::ValuesIn(EveryStage(TomYumDef(), RegisterScene_GameTomYum, HandsOf(TomYumDef()))), CaseName);
INSTANTIATE_TEST_SUITE_P(PadThai, StallPlayTest, ::testing::ValuesIn(EveryStage(PadThaiDef(), RegisterScene_GamePadThai, HandsOf(PadThaiDef()))), CaseName);
INSTANTIATE_TEST_SUITE_P(FriedRice, StallPlayTest, ::testing::ValuesIn(EveryStage(FriedRiceDef(), RegisterScene_GameFriedRice, HandsOf(FriedRiceDef()))), CaseName);
INSTANTIATE_TEST_SUITE_P(Basil, StallPlayTest, ::testing::ValuesIn(EveryStage(BasilDef(), RegisterScene_GameBasil, HandsOf(BasilDef()))), CaseName);

}  // namespace
}  // namespace stallkit
