/*
 * Checks how a customer model reacts to dishes and to waiting, in three settings: the stall scene,
 * a bare scene with a minimal animator, and the model test scene. A running reaction shows as a
 * live effect object while the face parts are hidden, and its end as the reverse, so most checks
 * read these two together. Sounds and log lines pile up as a test runs, so each is emptied or
 * marked just before the step under test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CustomerFixture.h"
#include "engine/core/animator.h"
#include "game/CharaTest.h"
#include "game/Gameplay/CustomerAnim.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/SoundResources.h"
#include "scenes/Scenes.h"

namespace {

using fixture::Config;

// Every face part must be active. An empty list would also count as shown, which is why the first
// test checks the number of parts beforehand.
bool FaceShown(const CustomerAnim& a) {
    for (auto* g : a.faceProbs)
        if (!g->activeSelf()) return false;
    return true;
}

class CustomerReactionTest : public fixture::CustomerFixture {};

TEST_F(CustomerReactionTest, RightAndWrongDishesPlayTheirReaction) {
    Load(Config{1});
    // Two dishes keep the order open after the first one, so the same customer can still receive
    // the wrong dish.
    const int slot = SendAndWait({"Dish|A", "Dish|B"});
    CustomerAnim* anim = Place(slot)->customerAnim.get();
    ASSERT_NE(anim, nullptr);
    ASSERT_EQ(anim->faceProbs.size(), 2u);  // eyes and mouth; the hair is left out
    Serve("Dish|A", slot);
    ASSERT_TRUE(anim->emoObj);
    EXPECT_EQ(anim->emoObj->transform().parent(), anim->emotionGroup);
    EXPECT_EQ(anim->emoObj->transform().localPosition(), (eng::Vec3{0, 0, -1}));
    EXPECT_FALSE(FaceShown(*anim));
    EXPECT_TRUE(anim->selfAnim->IsInState("accept_order"));
    // The effect must be gone before the face and animation state are checked, since the face
    // comes back only when the reaction ends.
    ASSERT_TRUE(driver.RunUntil([&] { return !anim->emoObj; }, 1.0f));
    EXPECT_TRUE(FaceShown(*anim));
    EXPECT_FALSE(anim->selfAnim->IsInState("accept_order"));

    // Marked after the first reaction, so its log lines cannot satisfy the search for the second.
    const size_t mark = driver.LogMark();
    Serve("Dish|C", slot);
    bool logged = false;
    // The expected line is 14 characters long: 11 for the prefix, one that may vary, then _a at
    // position 12.
    for (const std::string& l : driver.LogSince(mark))
        if (l.rfind("Emotion/Emo", 0) == 0 && l.size() == 14 && l.substr(12) == "_a") logged = true;
    EXPECT_TRUE(logged);
    ASSERT_TRUE(anim->emoObj);
    EXPECT_EQ(anim->emoObj->name.substr(0, 3), "Emo");
}

TEST_F(CustomerReactionTest, AReactionEndsEvenWhenTheModelNeverEntersItsState) {
    eng::World::RegisterScene("EmoBare", [](eng::Scene&) {
        auto c = std::make_shared<eng::AnimatorController>();
        // The controller knows the accept trigger but has no accept_order state, so the trigger is
        // never used up and the reaction cannot end by leaving that state.
        c->AddBool("isWalk").AddBool("isAngry").AddTrigger("accept");
        c->AddState({.name = "idle", .loop = true});
        eng::GameObject* model = eng::GameObject::Create("Model");
        model->AddComponent<eng::Animator>(c);
        eng::GameObject* head = eng::GameObject::Create("Head", &model->transform());
        eng::GameObject::Create("Eyes", &head->transform());
        eng::GameObject::Create("Mouth", &head->transform());
        // The head is assigned before the first frame runs. Its two children are the parts that
        // get hidden.
        model->AddComponent<CustomerAnim>()->headGroup = &head->transform();
        eng::GameObject::Create("NoAnimator")->AddComponent<CustomerAnim>();
    });
    ASSERT_TRUE(driver.LoadScene("EmoBare"));
    driver.Frame();
    auto* anim = driver.Find("Model")->GetComponent<CustomerAnim>();
    anim->SetAccept(true);
    driver.Frame();
    ASSERT_TRUE(anim->emoObj);
    EXPECT_FALSE(FaceShown(*anim));
    // Half a second is still within the timeout, so the face has to stay hidden.
    driver.Seconds(0.5f);
    EXPECT_FALSE(FaceShown(*anim));
    // Together with the half second before, this is past the timeout whatever its value, so the
    // reaction must have ended by itself.
    driver.Seconds(CustomerAnim::kEnterTimeout);
    EXPECT_TRUE(FaceShown(*anim));
    EXPECT_FALSE(anim->emoObj);
    EXPECT_FALSE(anim->emoRoutine.Running());
    // The unused trigger has to be cleared too, or it would stay set after the reaction is over.
    EXPECT_FALSE(anim->selfAnim->IsTriggerSet("accept"));

    // A model without an animator must not leave a reaction routine running.
    auto* bare = driver.Find("NoAnimator")->GetComponent<CustomerAnim>();
    bare->SetAccept(false);
    driver.Frames(2);
    EXPECT_FALSE(bare->emoRoutine.Running());
}

// Counts the sounds whose name ends in tail. The length is tested first because the subtraction is
// unsigned and would wrap for a shorter name.
int CountEnding(const std::vector<std::string>& sounds, const std::string& tail) {
    int n = 0;
    for (const std::string& s : sounds)
        if (s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0) ++n;
    return n;
}

TEST_F(CustomerReactionTest, VoicesFollowTheModelsGender) {
    RegisterSoundResources();
    Load(Config{1});
    eng::GameObject* go = eng::GameObject::Create("Sound");
    auto* sound = go->AddComponent<SoundController>();
    sound->sfx = go->AddComponent<eng::AudioSource>();
    driver.Frame();
    const int slot = SendAndWait({"Dish|A"});
    CustomerAnim* anim = Place(slot)->customerAnim.get();
    const std::string g = anim->isMale ? "M" : "F";
    // Throws away what was heard during the arrival, so only sounds from the steps below are
    // counted.
    driver.TakeSounds();
    // The warning plays once when the patience reaches half, not on every step below.
    Timer(slot)->curtime = 51;
    // At one unit every half second the patience falls from 51 to 45. It reaches 50 once and then
    // takes five more steps, which must add no second warning.
    driver.Seconds(3.0f);
    std::vector<std::string> heard = driver.TakeSounds();
    EXPECT_EQ(CountEnding(heard, "_Warn" + g), 1);
    EXPECT_TRUE(anim->angryVal);
    EXPECT_TRUE(anim->selfAnim->GetBool("isAngry"));
    Timer(slot)->curtime = 1;
    // One unit is left, so the patience runs out within this second and the time-out voice must be
    // heard once.
    driver.Seconds(1.0f);
    heard = driver.TakeSounds();
    EXPECT_EQ(CountEnding(heard, "_Timeout" + g), 1);
}

TEST_F(CustomerReactionTest, TestSceneShowsEveryModelAndDrivesThemAllAtOnce) {
    RegisterScene_CharaTest();
    ASSERT_TRUE(driver.LoadScene("CharaTest"));
    driver.Frame();
    auto* test = driver.Find("CharaTest")->GetComponent<CharaTest>();
    ASSERT_EQ(test->charaCount, 14);
    ASSERT_EQ(test->charaAmim.size(), 14u);
    ASSERT_TRUE(driver.TapOn("ButtonCanvas/BtnWalk"));
    for (auto* a : test->charaAmim) EXPECT_TRUE(a->IsInState("walk"));
    ASSERT_TRUE(driver.TapOn("ButtonCanvas/BtnAngry"));
    for (auto* a : test->charaAmim) EXPECT_TRUE(a->IsInState("angry"));

    // Reactions alternate, happy first.
    ASSERT_TRUE(driver.TapOn("ButtonCanvas/BtnEmotion"));
    std::vector<CustomerAnim*> anims;
    for (int i = 0; i < 14; ++i)
        anims.push_back(test->charaGroup->GetChild(i)->gameObject()->GetComponent<CustomerAnim>());
    // The right-dish reaction has an effect ending in _b and the wrong-dish one in _a, so the
    // first tap must give _b on every model.
    for (auto* a : anims) {
        ASSERT_TRUE(a->emoObj);
        EXPECT_EQ(a->emoObj->name.substr(a->emoObj->name.size() - 2), "_b");
    }
    // Tapped again with no wait, while the first effects are still there, so the new reaction has
    // to replace them.
    ASSERT_TRUE(driver.TapOn("ButtonCanvas/BtnEmotion"));
    for (auto* a : anims) {
        ASSERT_TRUE(a->emoObj);
        EXPECT_EQ(a->emoObj->name.substr(a->emoObj->name.size() - 2), "_a");
    }
    // The old effects are removed when a new reaction starts.
    int effects = 0;
    // Each group has three children of its own besides the effect. After two rounds a total of 14
    // means one effect per model, where 28 would mean that the old ones had stayed.
    for (auto* a : anims) effects += a->emotionGroup->childCount() - 3;
    EXPECT_EQ(effects, 14);
}

}  // namespace
