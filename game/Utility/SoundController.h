#pragma once
#include <string>
#include <vector>

#include "engine/core/audio.h"
#include "engine/core/object.h"

// Music by number on a looping source, effects by key and customer voices by number as
// one-shots on the effect source (so they may overlap).
class SoundController : public eng::Cloneable<SoundController> {
public:
    static inline eng::Ref<SoundController> instance;

    eng::AudioSource* bgm = nullptr;  // looping music source
    eng::AudioSource* sfx = nullptr;  // one-shot effect source
    std::vector<eng::AudioClipPtr> bgmClip;   // index = music number
    std::vector<eng::AudioClipPtr> sfxClip;   // the 28 effects, in key order
    std::vector<eng::AudioClipPtr> vfxClipA;  // customers' unhappy voices
    std::vector<eng::AudioClipPtr> vfxClipB;  // customers' happy voices
    int curBgm = 0;
    float tempBgmVol = 1;
    float tempSfxVol = 1;

    // The 28 effect keys in clip order.
    static const std::vector<std::string>& EffectKeys();

    void PlaySfx(const std::string& key);
    void PlayVFX_A(int id, bool isMale);
    void PlayVFX_B(int id);
    void SetBGM(int id);
    int GetCurBGMTime() const;
    void SeekBGM(int timeShift);
    void SetBGMVolume(float sliderVal);
    void SetSFXVolume(float sliderVal);

    void Awake() override;
    const eng::MethodTable* Methods() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
