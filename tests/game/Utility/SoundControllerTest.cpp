/*
 * Plays effects, voices and music through a controller with two audio sources and checks what
 * reached them. Effects are chosen by text key and voices by number; after a frame, the driver
 * hands over the paths of the clips played since it was last asked. Music is checked on its source
 * instead: the clip, the play count and the position. Each test starts with the sound resources
 * registered afresh and one controller built.
 */
#include "game/Utility/SoundController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/audio.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Utility/SoundResources.h"

namespace {

// The effect keys in the order of their clips.
const std::vector<std::string> kKeys = {
    "Button1", "Button2", "Start", "Popup", "Purchase", "Choose", "Cancel", "Pause", "Flip", "Mix",
    "Pick", "Collect", "Clear", "Fry1", "Fry2", "Fry3", "ShopPurchase", "OrderM", "OrderF", "WarnM",
    "WarnF", "TimeoutM", "TimeoutF", "Lose", "Discard", "Heal", "Unlock", "Done"};

// The resource registry is shared between tests, so it is cleared before the sounds are registered
// and again at the end.
class SoundControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Resources::Clear();
        RegisterSoundResources();
        sound = MakeController("Sound");
    }
    void TearDown() override { eng::Resources::Clear(); }

    // Music and effects get a source each, so that their volumes can differ and a change of music
    // doesn't touch the effects. The effect clips aren't assigned here: the controller has them on
    // its own, while the music clips are handed to it.
    SoundController* MakeController(const char* name) {
        eng::GameObject* go = eng::GameObject::Create(name);
        auto* bgm = go->AddComponent<eng::AudioSource>();
        bgm->loop = true;
        auto* sfx = go->AddComponent<eng::AudioSource>();
        auto* s = go->AddComponent<SoundController>();
        s->bgm = bgm;
        s->sfx = sfx;
        s->bgmClip = LoadMusicClips();
        return s;
    }

    eng::TestDriver driver;
    SoundController* sound = nullptr;
};

// Ties three orders together: the key list, the controller's clip list and the clip names. Adding
// a sound in the middle of one means changing the others too.
TEST_F(SoundControllerTest, EveryKeyPlaysItsOwnClip) {
    ASSERT_EQ(sound->sfxClip.size(), kKeys.size());
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        sound->PlaySfx(kKeys[i]);
        // One frame for each key, so exactly one path is waiting when the sounds are taken.
        driver.Frame();
        const auto played = driver.TakeSounds();
        ASSERT_EQ(played.size(), 1u) << kKeys[i];
        const std::string& path = played[0];
        EXPECT_EQ(path, sound->sfxClip[i]->path);
        // Compares the end of the path, underscore included. For Sound/SE/10_Pick and the key
        // Pick, the last 4 + 1 characters are _Pick, so a longer name that merely ends in the key
        // doesn't pass.
        EXPECT_EQ(path.substr(path.size() - kKeys[i].size() - 1), "_" + kKeys[i]);
    }
}

// Keys must match exactly: another case, an inner or trailing space, or an empty key finds no
// clip. The count at the end shows that the source was never asked to play.
TEST_F(SoundControllerTest, UnknownKeysPlayNothing) {
    for (const char* key : {"button1", "", "Button 1", "Done ", "BUTTON1", "Fry4"}) {
        sound->PlaySfx(key);
        driver.Frame();
        EXPECT_TRUE(driver.TakeSounds().empty()) << '"' << key << '"';
    }
    EXPECT_EQ(sound->sfx->oneShotCount(), 0);
}

// The same key twice in a frame isn't merged, and the order of the calls is kept. The numbers in
// the paths are positions in kKeys, counted from 0.
TEST_F(SoundControllerTest, TwoEffectsInOneFrameBothSound) {
    sound->PlaySfx("Pick");
    sound->PlaySfx("Pick");
    sound->PlaySfx("Done");
    driver.Frame();
    const auto played = driver.TakeSounds();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0], "Sound/SE/10_Pick");
    EXPECT_EQ(played[1], "Sound/SE/10_Pick");
    EXPECT_EQ(played[2], "Sound/SE/27_Done");
}

TEST_F(SoundControllerTest, CustomerVoicesByGender) {
    ASSERT_GE(sound->vfxClipA.size(), 7u);
    ASSERT_GE(sound->vfxClipB.size(), 2u);
    // In these rows ids 0 and 2 have a male voice of their own, clips 5 and 6. Ids 1 and 4 give
    // the same clip either way, so the gender matters only for some ids.
    const struct {
        int id;
        bool isMale;
        int clip;
    } cases[] = {{0, false, 0}, {0, true, 5}, {1, false, 1}, {1, true, 1}, {2, false, 2},
                 {2, true, 6},  {3, true, 3}, {4, false, 4}, {4, true, 4}};
    for (const auto& c : cases) {
        sound->PlayVFX_A(c.id, c.isMale);
        driver.Frame();
        EXPECT_EQ(driver.TakeSounds(), std::vector<std::string>{sound->vfxClipA[static_cast<std::size_t>(c.clip)]->path})
            << c.id << " male " << c.isMale;
    }
    sound->PlayVFX_B(1);
    driver.Frame();
    EXPECT_EQ(driver.TakeSounds(), std::vector<std::string>{"Sound/VFX/2/1"});
    // Out of range: nothing, and no crash.
    sound->PlayVFX_A(-1, false);
    sound->PlayVFX_A(99, true);
    sound->PlayVFX_B(2);
    driver.Frame();
    EXPECT_TRUE(driver.TakeSounds().empty());
}

// Music that is already playing goes on untouched, while a switch to another clip starts it from
// 0. Coming back from the pause music is a switch too, so the caller must save the position before
// it and seek afterwards.
TEST_F(SoundControllerTest, SameMusicGoesOnAndPauseMusicNeedsSeekToResume) {
    sound->SetBGM(1);
    EXPECT_EQ(sound->curBgm, 1);
    EXPECT_EQ(sound->bgm->clip, sound->bgmClip[1]);
    EXPECT_TRUE(sound->bgm->isPlaying());
    EXPECT_EQ(sound->GetCurBGMTime(), 0);
    driver.Seconds(1);
    const int onMap = sound->GetCurBGMTime();
    EXPECT_GT(onMap, 0);
    const int plays = sound->bgm->playCount();
    sound->SetBGM(1);  // map to selection: no restart
    EXPECT_EQ(sound->bgm->playCount(), plays);
    EXPECT_EQ(sound->GetCurBGMTime(), onMap);

    sound->SetBGM(2);
    driver.Seconds(2);
    const int stall = sound->GetCurBGMTime();
    sound->SetBGM(3);  // paused stage
    EXPECT_EQ(sound->bgm->clip, sound->bgmClip[3]);
    EXPECT_EQ(sound->GetCurBGMTime(), 0);
    driver.Seconds(1);
    sound->SetBGM(2);
    EXPECT_EQ(sound->bgm->clip, sound->bgmClip[2]);
    EXPECT_EQ(sound->GetCurBGMTime(), 0);
    sound->SeekBGM(stall);
    EXPECT_EQ(sound->GetCurBGMTime(), stall);
    EXPECT_TRUE(sound->bgm->isPlaying());
}

// An unknown number leaves both the current number and the clip as they were, so music 4 is still
// the selected one after 42.
TEST_F(SoundControllerTest, MusicZeroIsNeverSelectedAndUnknownMusicIsIgnored) {
    sound->SetBGM(0);
    EXPECT_EQ(sound->bgm->playCount(), 0);
    sound->SetBGM(4);
    sound->SetBGM(42);
    EXPECT_EQ(sound->curBgm, 4);
    EXPECT_EQ(sound->bgm->clip, sound->bgmClip[4]);
}

// Each volume is kept in the controller's own field and also set on its source at once, with the
// other source left alone.
TEST_F(SoundControllerTest, VolumesActOnTheirSource) {
    sound->SetBGMVolume(0.25f);
    sound->SetSFXVolume(0.5f);
    EXPECT_EQ(sound->tempBgmVol, 0.25f);
    EXPECT_EQ(sound->bgm->volume, 0.25f);
    EXPECT_EQ(sound->tempSfxVol, 0.5f);
    EXPECT_EQ(sound->sfx->volume, 0.5f);
}

// A second controller gets its clips but doesn't take the shared reference. When the first is
// destroyed the reference becomes empty; it doesn't move on to the second.
TEST_F(SoundControllerTest, FirstControllerStaysRegistered) {
    EXPECT_EQ(SoundController::instance.get(), sound);
    SoundController* second = MakeController("Sound2");
    EXPECT_EQ(SoundController::instance.get(), sound);
    EXPECT_EQ(second->sfxClip.size(), kKeys.size());
    eng::Destroy(sound->gameObject());
    driver.Frame();
    EXPECT_FALSE(SoundController::instance);
}

}  // namespace
