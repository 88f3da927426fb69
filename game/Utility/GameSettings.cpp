/*
 * Drives the settings panel: it keeps the sound controller, the panel's widgets and the stored
 * preferences in step, and puts the language and account actions behind message boxes. A volume,
 * restored or set by hand, ends in OnBGMValueChanged or OnSFXValueChanged; a mute switch goes
 * through Toggle and ShowMute, which work on either channel. Awake must note the handle's position
 * before Setup, run 0.1 s later, restores a mute. The account and language methods only ask; the
 * work happens in callbacks that hold no pointer to the panel and look up the shared message box
 * again when they run.
 */
#include "game/Utility/GameSettings.h"

#include "engine/core/audio.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/ui.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/LoadBlockControl.h"
#include "game/Main/PlayerData.h"
#include "game/Utility/MessageBoxHandler.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/UtilityScript.h"

namespace {

MessageBoxHandler* Box() { return GameSystem::instance ? GameSystem::instance->messageBox.get() : nullptr; }

void RaiseBlock() {
    if (GameSystem::instance) GameSystem::instance->SetBlock(true);
}

void HideLoading() {
    if (LoadBlockControl::instance) LoadBlockControl::instance->SetStyle(-1);
}

void PlayButton() {
    if (SoundController::instance) SoundController::instance->PlaySfx("Button1");
}

// The music and the effects work alike; this is one of the two.
struct Channel {
    eng::Scrollbar* scroll;
    eng::Image* bar;
    eng::RectTransform* handle;
    eng::AudioSource* source;
    const char* muteKey;
};

// The mute switch's look for the source's state now.
void ShowMute(const Channel& c, float handlePos) {
    const bool muted = c.source && c.source->mute;
    if (c.scroll) c.scroll->interactable = !muted;
    if (c.bar) c.bar->color = eng::Color{1, 1, 1, muted ? 0.5f : 1.f};
    // The sign alone tells the two sides apart: with handlePos 40 the handle sits at 40 while the
    // sound is on and at -40 while muted, its y unchanged.
    if (c.handle) c.handle->SetAnchoredPosition({muted ? -handlePos : handlePos, c.handle->anchoredPosition().y});
    eng::Prefs::Get().SetInt(c.muteKey, muted ? 1 : 0);
}

// Without a source there is no state to flip, so the widgets and the stored mute stay as they
// were.
void Toggle(const Channel& c, float handlePos) {
    if (!c.source) {
        eng::Log(std::string("No sound source for ") + c.muteKey);
        return;
    }
    // The source is flipped first because ShowMute reads the state back from it.
    c.source->mute = !c.source->mute;
    ShowMute(c, handlePos);
}

// The save behind "save now" and "swap account" failed: say so rather than report a backup.
void ShowSaveFailed(const std::string& lang) {
    HideLoading();
    if (MessageBoxHandler* box = Box()) {
        if (lang == "TH") box->ShowMessage("แบคอัพเซฟไม่สำเร็จ", "เซฟเกมไม่สำเร็จ", RaiseBlock);
        else box->ShowMessage("Backup Failed", "The game could not be saved", RaiseBlock);
    }
}

}  // namespace

void GameSettings::Awake() {
    // Read once, while the handle is still on its sound-on side, and used for the effects handle
    // as well. Taken after a mute had moved it to -40, it would swap the two sides.
    if (bgmMuteHandle) muteHandlePos = bgmMuteHandle->anchoredPosition().x;
    Invoke("Setup", 0.1f);
}

void GameSettings::Setup() {
    eng::Prefs& prefs = eng::Prefs::Get();
    // The volume's key stands for the pair: the mute is looked up only when it exists, so a first
    // run stores both, full volume and unmuted.
    if (prefs.HasKey("BGM")) {
        SetBGM(prefs.GetFloat("BGM", 1.0f));
        // The sources live on across scenes: a source muted by the last scene's panel stays muted.
        if (prefs.GetInt("BGMMute") == 1) ApplyStoredMute(true);
    } else {
        prefs.SetFloat("BGM", 1.0f);
        prefs.SetInt("BGMMute", 0);
        SetBGM(1);
    }
    if (prefs.HasKey("SFX")) {
        SetSFX(prefs.GetFloat("SFX", 1.0f));
        if (prefs.GetInt("SFXMute") == 1) ApplyStoredMute(false);
    } else {
        prefs.SetFloat("SFX", 1.0f);
        prefs.SetInt("SFXMute", 0);
        SetSFX(1);
    }

    lang = GlobalSettings::lang;
    // Only English replaces the titles; otherwise the labels keep their text. The loop ends at the
    // shorter of the two lists, so a fourth label would be left alone.
    if (!topicTxt.empty() && lang == "EN") {
        static const char* const kTitles[] = {"Sound", "Language", "Account"};
        for (size_t i = 0; i < topicTxt.size() && i < 3; ++i)
            if (topicTxt[i]) topicTxt[i]->text = kTitles[i];
    }
    ShowPlayer();
}

// Read again on every opening: the profile may be loaded or renamed after the panel is built.
void GameSettings::ShowPlayer() {
    if (!PlayerData::instance) return;
    if (playerID) playerID->text = PlayerData::instance->playerID;
    if (playerName) playerName->text = PlayerData::instance->playerName;
}

// ---------- volumes and mutes ----------

void GameSettings::ApplyStoredMute(bool music) {
    SoundController* sc = SoundController::instance.get();
    eng::AudioSource* source = sc ? (music ? sc->bgm : sc->sfx) : nullptr;
    // The toggles flip whatever they find, so calling one on a source that is already muted would
    // turn the sound back on. Here just the widgets are brought into line.
    if (source && source->mute) {
        if (music) ShowMute({bgmScroll, bgmBar, bgmMuteHandle, source, "BGMMute"}, muteHandlePos);
        else ShowMute({sfxScroll, sfxBar, sfxMuteHandle, source, "SFXMute"}, muteHandlePos);
        return;
    }
    // The source is unmuted here, so one flip mutes it. When there is none, Toggle only logs and
    // the stored 1 survives for a later Setup.
    if (music) ToggleMuteBGM();
    else ToggleMuteSFX();
}

// Without a scrollbar nothing is applied, since OnBGMValueChanged takes the volume from it.
void GameSettings::SetBGM(float nowValue) {
    if (!bgmScroll) return;
    bgmScroll->SetValueWithoutNotify(nowValue);  // the change is applied right below
    OnBGMValueChanged();
}

void GameSettings::OnBGMValueChanged() {
    if (!bgmScroll) return;
    // The scrollbar holds the volume, so a drag and SetBGM share this path. At 0.4 the controller
    // gets 0.4, the bar fills to 0.4 and "BGM" stores 0.4; the mute is not touched.
    const float v = bgmScroll->value();
    if (SoundController::instance) SoundController::instance->SetBGMVolume(v);
    if (bgmBar) bgmBar->SetFillAmount(v);
    eng::Prefs::Get().SetFloat("BGM", v);
}

void GameSettings::ToggleMuteBGM() {
    SoundController* sc = SoundController::instance.get();
    Toggle({bgmScroll, bgmBar, bgmMuteHandle, sc ? sc->bgm : nullptr, "BGMMute"}, muteHandlePos);
}

void GameSettings::SetSFX(float nowValue) {
    if (!sfxScroll) return;
    sfxScroll->SetValueWithoutNotify(nowValue);
    OnSFXValueChanged();
}

void GameSettings::OnSFXValueChanged() {
    if (!sfxScroll) return;
    const float v = sfxScroll->value();
    if (SoundController::instance) SoundController::instance->SetSFXVolume(v);
    if (sfxBar) sfxBar->SetFillAmount(v);
    eng::Prefs::Get().SetFloat("SFX", v);
}

void GameSettings::ToggleMuteSFX() {
    SoundController* sc = SoundController::instance.get();
    Toggle({sfxScroll, sfxBar, sfxMuteHandle, sc ? sc->sfx : nullptr, "SFXMute"}, muteHandlePos);
}

void GameSettings::PlayBtnSound() { PlayButton(); }

// ---------- showing ----------

void GameSettings::SetShow(bool isShow) {
    PlayButton();
    GlobalSettings::isBlock = isShow;
    if (isShow) ShowPlayer();
    // A stage whose name contains "Game" leaves the blocker as it is, on opening and on closing
    // alike.
    if (GlobalSettings::curStage.find("Game") == std::string::npos && blocker) blocker->SetActive(isShow);
    UtilityScript::SetCanvasActive(selfCanvas, isShow);
}

// ---------- language ----------

void GameSettings::ChangeLanguage(int langID) {
    MessageBoxHandler* box = Box();
    if (!box) return;
    // Copied so that cancelling can put the labels back without needing the panel to exist.
    const std::string panelLang = lang;
    auto restoreLabels = [panelLang] {
        if (MessageBoxHandler* b = Box()) {
            if (panelLang == "TH") b->SetToTH();
            else b->SetToEN();
        }
    };
    // The labels must change before ShowMessage, which copies them onto the buttons as it shows
    // the box; a switch to English is thus asked with OK and Cancel. Asking for the language
    // already in use, or with an id other than 0 or 1, shows nothing.
    if (langID == 1 && lang != "EN") {
        box->SetToEN();
        box->ShowMessage("Change Language", "Are you sure to change language\nto English?",
                         [] {
                             if (GameSystem::instance) GameSystem::instance->ChangeLanguage("EN");
                         },
                         restoreLabels);
    } else if (langID == 0 && lang != "TH") {
        box->SetToTH();
        box->ShowMessage("เปลี่ยนภาษา", "คุณแน่ใจหรือไม่ที่จะเปลี่ยน\nเป็นภาษาไทย?",
                         [] {
                             if (GameSystem::instance) GameSystem::instance->ChangeLanguage("TH");
                         },
                         restoreLabels);
    }
}

// ---------- account ----------

void GameSettings::BackupSave() {
    MessageBoxHandler* box = Box();
    if (!box || (lang != "TH" && lang != "EN")) return;
    const std::string panelLang = lang;
    auto confirm = [panelLang] {
        eng::Log("Do backup");
        if (GameSystem::instance) GameSystem::instance->ShowSaving();
        if (!PlayerData::instance) return;
        PlayerData::instance->SaveGame(
            [panelLang] {
                HideLoading();
                if (MessageBoxHandler* b = Box()) {
                    if (panelLang == "TH") b->ShowMessage("แบคอัพเซฟสำเร็จ", "เซฟเกมเรียบร้อยแล้ว", RaiseBlock);
                    else b->ShowMessage("Backup Success", "Game saved", RaiseBlock);
                }
            },
            [panelLang] { ShowSaveFailed(panelLang); });
    };
    if (lang == "TH") box->ShowMessage("แบคอัพเซฟ", "คุณต้องการเซฟข้อมูลเซฟ\nตอนนี้หรือไม่", confirm, RaiseBlock);
    else box->ShowMessage("Backup Save", "Do you want to backup your save file?", confirm, RaiseBlock);
}

void GameSettings::SwapID() {
    MessageBoxHandler* box = Box();
    if (!box || (lang != "TH" && lang != "EN")) return;
    const std::string panelLang = lang;
    // Held back until the success message is closed with its button: the save succeeds, the
    // message shows, and only then is the profile cleared. A failed save, a cancelled question or
    // no box to show the message leaves it in place.
    auto clear = [] {
        if (PlayerData::instance) PlayerData::instance->ClearData();
    };
    auto confirm = [panelLang, clear] {
        if (GameSystem::instance) GameSystem::instance->ShowSaving();
        if (!PlayerData::instance) return;
        PlayerData::instance->SaveGame(
            [panelLang, clear] {
                HideLoading();
                if (MessageBoxHandler* b = Box()) {
                    if (panelLang == "TH") b->ShowMessage("แบคอัพเซฟสำเร็จ", "ทำการเซฟเกมแล้ว", clear);
                    else b->ShowMessage("Backup Success", "Game saved\nReturn to Login Scene", clear);
                }
            },
            // Without a backup the profile is kept: no clearing.
            [panelLang] { ShowSaveFailed(panelLang); });
    };
    if (lang == "TH")
        box->ShowMessage("สลับบัญชี", "เซฟจะถูกแบคอัพ\nแล้วพาคุณไปเลือกบัญชีอีกครั้ง", confirm, RaiseBlock);
    else
        box->ShowMessage("Swap Account", "Your save fill will backup\nThen prompt you to log in again", confirm,
                         RaiseBlock);
}

void GameSettings::ConfirmClearSave() {
    MessageBoxHandler* box = Box();
    if (!box || (lang != "TH" && lang != "EN")) return;
    // Unlike SwapID, no save is made first: confirming goes straight to ClearData, so this
    // question is the only one asked.
    auto clear = [] {
        if (PlayerData::instance) PlayerData::instance->ClearData();
    };
    if (lang == "TH") box->ShowMessage("ลบข้อมูล", "แน่ใจหรือไม่ที่จะลบข้อมูลการเล่น", clear, RaiseBlock);
    else box->ShowMessage("Delete Save", "This can't be undone!", clear, RaiseBlock);
}

const eng::MethodTable* GameSettings::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(eng::Component::Methods())
                                          .Method("SetShow", &GameSettings::SetShow)
                                          .Method("SetBGM", &GameSettings::SetBGM)
                                          .Method("OnBGMValueChanged", &GameSettings::OnBGMValueChanged)
                                          .Method("ToggleMuteBGM", &GameSettings::ToggleMuteBGM)
                                          .Method("SetSFX", &GameSettings::SetSFX)
                                          .Method("OnSFXValueChanged", &GameSettings::OnSFXValueChanged)
                                          .Method("ToggleMuteSFX", &GameSettings::ToggleMuteSFX)
                                          .Method("ChangeLanguage", &GameSettings::ChangeLanguage)
                                          .Method("BackupSave", &GameSettings::BackupSave)
                                          .Method("SwapID", &GameSettings::SwapID)
                                          .Method("ConfirmClearSave", &GameSettings::ConfirmClearSave)
                                          .Method("PlayBtnSound", &GameSettings::PlayBtnSound)
                                          .Method("Setup", &GameSettings::Setup);
    return &t;
}

void GameSettings::RemapCopy(const eng::CopyMap& m) {
    // Lists the members that point at objects or components; muteHandlePos and lang are plain
    // values and are left out. A new pointer member belongs here too.
    m(selfCanvas, bgmScroll, bgmBar, bgmMuteHandle, sfxScroll, sfxBar, sfxMuteHandle, blocker, topicTxt, playerID, playerName);
}
