#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace eng {
class CanvasGroup;
class Image;
class RectTransform;
class Scrollbar;
class Text;
}  // namespace eng

// The settings panel: music and effect volumes with their mutes, the language, the player number
// and the account actions (save now, swap account, delete save). Every action is bound to a
// button or slider of the panel in its scene.
class GameSettings : public eng::Cloneable<GameSettings> {
public:
    eng::CanvasGroup* selfCanvas = nullptr;
    eng::Scrollbar* bgmScroll = nullptr;
    eng::Image* bgmBar = nullptr;
    eng::RectTransform* bgmMuteHandle = nullptr;
    eng::Scrollbar* sfxScroll = nullptr;
    eng::Image* sfxBar = nullptr;
    eng::RectTransform* sfxMuteHandle = nullptr;
    eng::GameObject* blocker = nullptr;  // shown behind the panel outside the stall scenes
    float muteHandlePos = 0;             // both handles' x while the sound is on; minus it while muted
    std::vector<eng::Text*> topicTxt;
    std::string lang = "TH";
    eng::Text* playerID = nullptr;  // may be absent
    eng::Text* playerName = nullptr;  // may be absent

    void SetShow(bool isShow);
    void SetBGM(float nowValue);
    void OnBGMValueChanged();
    void ToggleMuteBGM();
    void SetSFX(float nowValue);
    void OnSFXValueChanged();
    void ToggleMuteSFX();
    void ChangeLanguage(int langID);
    void BackupSave();
    void SwapID();
    void ConfirmClearSave();
    void PlayBtnSound();
    void Setup();

    void Awake() override;
    const eng::MethodTable* Methods() const override;

private:
    void ApplyStoredMute(bool music);
    void ShowPlayer();

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
