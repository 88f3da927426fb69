// The rad na pictures a player tells apart: one look per dish in the order bubble, on the plate,
// in the bowl or the pan, and in the recipe book.
#include <gtest/gtest.h>

#include <set>

#include "RadnaFixture.h"
#include "engine/core/resources.h"
#include "game/Main/PictureLooks.h"
#include "game/Radna/RadnaLooks.h"

namespace {

using namespace rn;

const eng::PlaceholderLook& LookOf(const std::string& path) {
    static const eng::PlaceholderLook none;
    eng::SpritePtr s = eng::Resources::LoadSprite(path);
    EXPECT_TRUE(s) << path;
    return s ? s->look : none;
}

TEST_F(RadnaTest, EachDishHasOnePictureWhereverItShows) {
    Open(3, false, "EN");
    d.Seconds(0.4f);
    const StallDef& def = RadnaDef();
    std::vector<eng::PlaceholderLook> seen;
    for (int m = 0; m < 7; ++m) {
        SCOPED_TRACE(m);
        const eng::PlaceholderLook look = RadnaMenuLook(m);
        EXPECT_EQ(LookOf(def.OrderPicture(m)), look);
        const auto at = std::find(def.bookOrder.begin(), def.bookOrder.end(), m) - def.bookOrder.begin();
        EXPECT_EQ(LookOf(def.BookFoodPicture(static_cast<int>(at))), look);
        // A stir-fry's done picture in the pan; a rad na dish in the bowl shows the order's picture.
        if (m >= 4) {
            const std::string name = ItemCode::Parse(def.menus[static_cast<size_t>(m)].code).Field(1);
            EXPECT_EQ(LookOf("Radna/" + name + "/3"), look);
        } else {
            EXPECT_EQ(ctrl->radnaBowl->foodSprite[static_cast<size_t>(m)]->look, look);
        }
        for (const auto& other : seen) EXPECT_NE(other, look);
        seen.push_back(look);
    }
    // Each ingredient button carries its name; the same picture lies in the bowl and in the book.
    for (int k = 0; k < 11; ++k) {
        eng::SpritePtr button = eng::Resources::LoadSprite("Radna/Ingredient/" + std::to_string(k));
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->look.showLabel);
        EXPECT_EQ(button->label, def.ingredients[static_cast<size_t>(k)].en);
        EXPECT_EQ(LookOf("Recipe/2/ingredient/" + std::to_string(k)).glyphs, button->look.glyphs);
        EXPECT_EQ(LookOf("Radna/InBowl/" + std::to_string(k)).shape, button->look.shape);
    }
}

}  // namespace
