/*
 * Checks the registry that maps paths to sprites and to templates for building objects. Both are
 * filled by the test after a Clear, because the registry is global and would otherwise carry
 * entries over from another test. Sprites are then looked up by path or by folder, and templates
 * are built under a parent in a loaded scene.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"

using namespace eng;

TEST(ResourcesTest, LoadAllIsInNaturalOrderAndDirectChildrenOnly) {
    TestDriver d;
    Resources::Clear();
    // "Loading/0/sub/x" lies one level too deep, and "Loading/01" shares the leading text but not
    // the folder. Plain text order would put 10 before 9.
    for (const char* p : {"Loading/0/10", "Loading/0/9", "Loading/0/1", "Loading/0/sub/x", "Loading/01", "Loading/1/0"})
        Resources::AddSprite(p);
    std::vector<std::string> got;
    for (auto& s : Resources::LoadAllSprites("Loading/0")) got.push_back(s->path);
    EXPECT_EQ(got, (std::vector<std::string>{"Loading/0/1", "Loading/0/9", "Loading/0/10"}));
    EXPECT_EQ(Resources::LoadSprite("Loading/0/9")->label, "9");
    EXPECT_EQ(Resources::LoadSprite("Nope"), nullptr);
    EXPECT_TRUE(Resources::LoadAllSprites("Nothing").empty());
}

TEST(ResourcesTest, TemplatesInstantiateUnderParentAndMissingOnesAreLogged) {
    TestDriver d;
    Resources::Clear();
    Resources::RegisterTemplate("Customer/Thai", [](GameObject& root) {
        GameObject::Create("head", &root.transform());
    });
    World::RegisterScene("Tpl", [](Scene&) { GameObject::Create("group")->transform().SetLocalPosition({3, 4, 0}); });
    d.LoadScene("Tpl");
    auto* g = d.Find("group");
    auto* c = Resources::Instantiate("Customer/Thai", &g->transform());
    ASSERT_NE(c, nullptr);
    // The new object has no offset of its own, so it stands exactly where its parent does.
    EXPECT_EQ(c->transform().position(), Vec3(3, 4, 0));
    // The object is named after the last part of the template path.
    EXPECT_NE(d.Find("group/Thai/head"), nullptr);
    EXPECT_EQ(Resources::Instantiate("Customer/Nobody", &g->transform()), nullptr);
    EXPECT_TRUE(LogSink::Contains("Customer/Nobody"));
}

TEST(ResourcesTest, LooksApplyWhicheverComesFirstAndAnEmptyLabelIsNone) {
    TestDriver d;
    Resources::Clear();
    PlaceholderLook bowl;
    bowl.shape = PlaceholderLook::Shape::Bowl;
    bowl.glyphs = {{"x", 0.5f, 0.4f, 0.5f}};
    // The third argument replaces the label, here with none, and wins over the "soup" added later.
    // Without it, as for Food/late, the label stays.
    Resources::SetLook("Food/early", bowl, std::string());
    Resources::AddSprite("Food/early", 50, 50, "soup");
    Resources::AddSprite("Food/late", 50, 50, "soup");
    SpritePtr late = Resources::LoadSprite("Food/late");
    const unsigned stamp = late->lookStamp;
    Resources::SetLook("Food/late", bowl);
    for (const char* p : {"Food/early", "Food/late"}) EXPECT_EQ(Resources::LoadSprite(p)->look, bowl) << p;
    EXPECT_EQ(Resources::LoadSprite("Food/early")->label, "");
    EXPECT_EQ(late->label, "soup");  // the same sprite, changed in place for every user
    EXPECT_NE(late->lookStamp, stamp);
    Resources::AddSprite("Panel/Frame", 100, 100, "");
    EXPECT_EQ(Resources::LoadSprite("Panel/Frame")->label, "");
    EXPECT_EQ(Resources::LoadSprite("Panel/Other"), nullptr);
}
