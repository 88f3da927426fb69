// Every stall's pictures as a player reads them: the orders of one stage tell apart at a glance,
// and every shelf item and recipe-book ingredient carries its name in the player's language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/PictureLooks.h"
#include "game/Utility/UtilityScript.h"
#include "scenes/parts/RecipeBook.h"
#include "tests/game/StallKit/StallKit.h"

namespace {

// The pictures a player picks from at each stall's counter.
struct Shelf {
    int stall;
    std::vector<std::string> items;
};

std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

std::vector<std::string> WithMore(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

int Ingredients(int stall) { return static_cast<int>(StallDef::Get(stall)->ingredients.size()); }

std::vector<Shelf> Shelves() {
    return {
        {0, Numbered("Kanomjeen/Shelf/", Ingredients(0))},
        {1, Numbered("Porridge/Tray/", Ingredients(1))},
        {2, Numbered("Radna/Ingredient/", Ingredients(2))},
        {3, WithMore(Numbered("Omlet/Ingredient/", 17), Numbered("Omlet/Side/", 5))},
        {4, Numbered("TomYum/Button/", Ingredients(4))},
        {5, Numbered("PadThai/Button/", Ingredients(5))},
        {6, Numbered("FriedRice/Button/", Ingredients(6))},
        {7, WithMore(Numbered("Basil/Button/", Ingredients(7)), {"Basil/Rice"})},
        {8, WithMore(Numbered("Somtum/Ingredient/", Ingredients(8)), Numbered("Somtum/Tray/", 3))},
        {9, Numbered("Noodle/Ingredient/", Ingredients(9))},
    };
}

struct Case {
    int stall;
    const char* lang;
};

void PrintTo(const Case& c, std::ostream* os) { *os << StallDef::Get(c.stall)->folder << " " << c.lang; }

std::string Name(const ::testing::TestParamInfo<Case>& info) {
    return StallDef::Get(info.param.stall)->folder + info.param.lang;
}

// The stall's play scene open, its pictures named as the game names them there.
class StallLooksTest : public stallkit::StallTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        StallTest::SetUp();
        RegisterAllScenes();
        Open(Def(), 0, false, GetParam().lang);
        RegisterPictureLooks();
    }
    const StallDef& Def() const { return *StallDef::Get(GetParam().stall); }

    // A name shown under its picture, written in the player's language.
    void ExpectNamed(const std::string& path) const {
        eng::SpritePtr s = eng::Resources::LoadSprite(path);
        ASSERT_TRUE(s) << path;
        EXPECT_TRUE(s->look.showLabel) << path;
        EXPECT_FALSE(s->label.empty() || s->label == " ") << path;
        const bool thai = s->label.find("\xE0\xB8") != std::string::npos || s->label.find("\xE0\xB9") != std::string::npos;
        const bool latin = std::any_of(s->label.begin(), s->label.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
        if (std::string(GetParam().lang) == "TH") EXPECT_TRUE(thai && !latin) << path << ": " << s->label;
        else EXPECT_TRUE(latin && !thai) << path << ": " << s->label;
    }
};

// What the eye goes by in a small bubble: the outline and the largest signs drawn on it, not a
// shade nor a small mark beside them.
std::vector<std::string> MainSigns(const eng::PlaceholderLook& l) {
    float largest = 0;
    for (const auto& g : l.glyphs) largest = std::max(largest, g.size);
    std::vector<std::string> out;
    for (const auto& g : l.glyphs)
        if (g.size > largest - 0.05f) out.push_back(g.text);
    std::sort(out.begin(), out.end());
    return out;
}

bool ToldApart(const eng::PlaceholderLook& a, const eng::PlaceholderLook& b) {
    return a.shape != b.shape || MainSigns(a) != MainSigns(b);
}

TEST_P(StallLooksTest, TheOrdersOfAStageTellApartAtAGlance) {
    const StallDef& def = Def();
    for (int stage = 0; stage < 10; ++stage) {
        const std::vector<int> menus = def.StageMenus(stage);
        for (size_t i = 0; i < menus.size(); ++i)
            for (size_t j = 0; j < i; ++j) {
                eng::SpritePtr a = eng::Resources::LoadSprite(def.OrderPicture(menus[i]));
                eng::SpritePtr b = eng::Resources::LoadSprite(def.OrderPicture(menus[j]));
                ASSERT_TRUE(a && b) << stage;
                EXPECT_TRUE(ToldApart(a->look, b->look)) << "stage " << stage << ": menus " << menus[i] << " and " << menus[j];
            }
    }
}

TEST_P(StallLooksTest, EveryShelfItemAndBookIngredientIsNamed) {
    const StallDef& def = Def();
    bool listed = false;
    for (const Shelf& shelf : Shelves())
        if (shelf.stall == def.index) {
            listed = true;
            for (const std::string& item : shelf.items) ExpectNamed(item);
        }
    EXPECT_TRUE(listed) << "a stall's shelf pictures belong in the table above";
    // A book entry's dish is named by the book's own text beside it; its ingredient pictures by
    // their labels.
    int pictures = 0;
    for (const MenuDef* m : def.Book())
        for (int n : m->ingredients) pictures = std::max(pictures, n + 1);
    for (int n = 0; n < pictures; ++n) ExpectNamed(def.BookIngredientPicture(n));
}

TEST_P(StallLooksTest, TheBookNamesEachIngredientAsTheStallDefinesIt) {
    const StallDef& def = Def();
    // The book's own names, with no stall registering its names after it.
    RegisterRecipeBookResources();
    const bool thai = std::string(GetParam().lang) == "TH";
    for (const MenuDef* m : def.Book())
        for (int n : m->ingredients) {
            const IngredientDef* i = def.BookIngredient(n);
            ASSERT_TRUE(i) << m->en << ": picture " << n;
            eng::SpritePtr s = eng::Resources::LoadSprite(def.BookIngredientPicture(n));
            ASSERT_TRUE(s) << n;
            EXPECT_EQ(s->label, thai ? UtilityScript::SetThai(i->th) : i->en) << m->en << ": picture " << n;
        }
}

std::vector<Case> EveryStall() {
    std::vector<Case> out;
    for (int s = 0; s < StallDef::Count(); ++s)
        for (const char* lang : {"TH", "EN"}) out.push_back({s, lang});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Stalls, StallLooksTest, ::testing::ValuesIn(EveryStall()), Name);

}  // namespace
