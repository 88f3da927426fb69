// The som tum pictures a player reads: each menu one picture in the bubble, on the plate and in
// the book, each ingredient one picture on its button and in the book, named on its button.
#include "SomtumFixture.h"

#include "engine/core/resources.h"
#include "game/Main/PictureLooks.h"

namespace st {
namespace {

const eng::PlaceholderLook& LookOf(const std::string& path) {
    static const eng::PlaceholderLook none;
    eng::SpritePtr s = eng::Resources::LoadSprite(path);
    EXPECT_TRUE(s) << path;
    return s ? s->look : none;
}

TEST_F(SomtumTest, EachMenuAndIngredientHasOnePictureWhereverItShows) {
    Open(7, false, "EN");
    RegisterPictureLooks();
    for (int m = 0; m < 14; ++m) {
        const std::string n = std::to_string(m);
        const eng::PlaceholderLook& menu = LookOf(SomtumDef().OrderPicture(m));
        EXPECT_FALSE(menu.glyphs.empty()) << n;
        EXPECT_FALSE(menu.showLabel) << n;
        if (m < 13) {
            EXPECT_EQ(LookOf(SomtumDef().BookFoodPicture(m)), menu) << n;
        }
        for (int other = 0; other < m; ++other) EXPECT_NE(LookOf(SomtumDef().OrderPicture(other)), menu) << n << " vs " << other;
    }
    // On a plate, in the mortar and on the steamer a dish shows the order's picture.
    for (size_t k = 0; k < ctrl->somtumDish->listenItem.size(); ++k) {
        const std::string code = "Dish|" + ctrl->somtumDish->listenItem[k];
        const auto it = std::find(ctrl->allMenu.begin(), ctrl->allMenu.end(), code);
        if (it == ctrl->allMenu.end()) continue;
        EXPECT_EQ(ctrl->somtumDish->foodSprite[k]->look, LookOf(SomtumDef().OrderPicture(static_cast<int>(it - ctrl->allMenu.begin()))))
            << code;
    }
    for (int s = 0; s < 10; ++s) EXPECT_EQ(Mortar()->mortarMenu[static_cast<size_t>(s)]->look, LookOf(SomtumDef().OrderPicture(s)));
    EXPECT_EQ(Rice()->contEnable[0]->look, LookOf(SomtumDef().OrderPicture(13)));
    for (int i = 0; i < 13; ++i) {
        const eng::PlaceholderLook& button = LookOf("Somtum/Ingredient/" + std::to_string(i));
        EXPECT_FALSE(button.glyphs.empty() && button.shape == eng::PlaceholderLook::Shape::Box) << i;
        // Named under the picture, in the player's language.
        EXPECT_TRUE(button.showLabel) << i;
        EXPECT_EQ(eng::Resources::LoadSprite("Somtum/Ingredient/" + std::to_string(i))->label, SomtumDef().ingredients[static_cast<size_t>(i)].en) << i;
        for (int other = 0; other < i; ++other) EXPECT_NE(LookOf("Somtum/Ingredient/" + std::to_string(other)), button) << i;
    }
    // The grill's raw, done and burnt items tell apart.
    for (int k = 0; k < 3; ++k) {
        const std::string g = "Somtum/Grill/" + std::to_string(k);
        EXPECT_NE(LookOf(g + "raw"), LookOf(g + "done")) << k;
        EXPECT_NE(LookOf(g + "done"), LookOf(g + "burnt")) << k;
        EXPECT_FALSE(LookOf(g + "burnt").showLabel) << k;
    }
}

}  // namespace
}  // namespace st
