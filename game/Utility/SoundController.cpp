/*
 * Awake loads the effect and voice clips, and the Play methods send them as one-shots to sfx,
 * while SetBGM swaps the single track on bgm. An effect key is turned into its position in
 * EffectKeys, which is then the index into sfxClip. An unknown key, a number out of range or a
 * missing source makes a play request do nothing.
 */
#include "game/Utility/SoundController.h"

#include <algorithm>

#include "engine/core/resources.h"

namespace {
// Negatives are refused before the cast, which would turn -1 into a huge index.
template <class T>
bool InRange(const std::vector<T>& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size();
}
}  // namespace

// The position is the clip index: "Popup" is entry 3 and plays sfxClip[3]. A key inserted in the
// middle shifts all later ones, so the clips must shift with it.
const std::vector<std::string>& SoundController::EffectKeys() {
    static const std::vector<std::string> keys = {
        "Button1", "Button2", "Start",    "Popup",  "Purchase", "Choose",   "Cancel",       "Pause",
        "Flip",    "Mix",     "Pick",     "Collect", "Clear",   "Fry1",     "Fry2",         "Fry3",
        "ShopPurchase", "OrderM", "OrderF", "WarnM", "WarnF",   "TimeoutM", "TimeoutF",     "Lose",
        "Discard", "Heal",    "Unlock",   "Done"};
    return keys;
}

void SoundController::Awake() {
    // The first controller to wake holds the shared reference; a later one still loads its own
    // clips but does not replace it.
    if (!instance) instance = this;
    sfxClip = eng::Resources::LoadAllClips("Sound/SE/");
    vfxClipA = eng::Resources::LoadAllClips("Sound/VFX/1");
    vfxClipB = eng::Resources::LoadAllClips("Sound/VFX/2");
}

void SoundController::PlaySfx(const std::string& key) {
    const auto& keys = EffectKeys();
    auto it = std::find(keys.begin(), keys.end(), key);
    if (it == keys.end()) return;
    const int i = static_cast<int>(it - keys.begin());
    if (sfx && InRange(sfxClip, i)) sfx->PlayOneShot(sfxClip[static_cast<std::size_t>(i)]);
}

// For a male customer 0 plays clip 5 and 2 plays clip 6; other ids play the same clip for
// everyone.
void SoundController::PlayVFX_A(int id, bool isMale) {
    // Male customers have their own clips for these two reactions.
    if (isMale) {
        if (id == 0) id = 5;
        else if (id == 2) id = 6;
    }
    if (sfx && InRange(vfxClipA, id)) sfx->PlayOneShot(vfxClipA[static_cast<std::size_t>(id)]);
}

void SoundController::PlayVFX_B(int id) {
    if (sfx && InRange(vfxClipB, id)) sfx->PlayOneShot(vfxClipB[static_cast<std::size_t>(id)]);
}

void SoundController::SetBGM(int id) {
    // The current number returns here, so its track is not restarted. curBgm begins at 0, so this
    // also holds for a first request for 0.
    if (id == curBgm) return;
    if (!bgm || !InRange(bgmClip, id)) return;
    // Recorded only after the checks, so a refused number leaves curBgm matching the track in use.
    curBgm = id;
    bgm->clip = bgmClip[static_cast<std::size_t>(id)];
    bgm->SetTimeSamples(0);
    bgm->Play();
}

int SoundController::GetCurBGMTime() const { return bgm ? bgm->timeSamples() : 0; }

// The position is in samples, the unit GetCurBGMTime returns, so a value read there can be passed
// back here.
void SoundController::SeekBGM(int timeShift) {
    if (bgm) bgm->SetTimeSamples(timeShift);
}

void SoundController::SetBGMVolume(float sliderVal) {
    // Stored even without a source, so the chosen level is still known.
    tempBgmVol = sliderVal;
    if (bgm) bgm->volume = sliderVal;
}

void SoundController::SetSFXVolume(float sliderVal) {
    tempSfxVol = sliderVal;
    if (sfx) sfx->volume = sliderVal;
}

const eng::MethodTable* SoundController::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("PlaySfx", &SoundController::PlaySfx)
                                          .Method("SetBGM", &SoundController::SetBGM)
                                          .Method("SetBGMVolume", &SoundController::SetBGMVolume)
                                          .Method("SetSFXVolume", &SoundController::SetSFXVolume);
    return &t;
}

void SoundController::RemapCopy(const eng::CopyMap& m) {
    m(bgm, sfx);
}
