/*
 * Drives the language panel. Awake picks the starting state from the stored "Lang" preference,
 * ChooseLanguage previews a language in the panel's own texts and toggles, and SelectLanguage
 * confirms it. The strings selLang and chooseLang carry the state between these steps: a choice is
 * handed to GameSystem when they differ, and otherwise the panel just closes.
 */
#include "game/LanguageSetup.h"

#include "engine/core/prefs.h"
#include "engine/core/ui_graphic.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/UtilityScript.h"

void LanguageSetup::Awake() {
    eng::Prefs& prefs = eng::Prefs::Get();
    if (prefs.HasKey("Lang")) {
        selLang = prefs.GetString("Lang");
        if (selLang == "TH") {
            SetIcon(0);
            // Brings chooseLang in line with selLang, so confirming without another pick counts as
            // no change.
            ChooseLanguage(0);
        } else if (selLang == "EN") {
            SetIcon(1);
            ChooseLanguage(1);
        }
        if (langImg) langImg->SetNativeSize();
    } else {
        // Nothing stored (first run, or every preference cleared): the language in force is the
        // one to compare a choice with, so picking another one really applies it.
        selLang = GlobalSettings::lang;
        // From here on the key exists, so a later Awake takes the branch above and no longer opens
        // the panel by itself.
        prefs.SetString("Lang", "TH");
        SetShow(true);
    }
}

void LanguageSetup::SetIcon(size_t i) {
    if (langImg && i < langIcon.size()) langImg->sprite = langIcon[i];
}

void LanguageSetup::SetToggle(size_t chosen) {
    for (size_t i = 0; i < toggleImg.size(); ++i) {
        // With chosen = 1, toggle 0 gets sprite 0 and toggle 1 gets sprite 1.
        const size_t look = i == chosen ? 1 : 0;
        if (toggleImg[i] && look < toggleSprite.size()) toggleImg[i]->sprite = toggleSprite[look];
    }
}

// Only marks the pick; nothing is stored or applied until SelectLanguage runs. An id other than 0
// or 1 changes nothing, so chooseLang keeps its previous value.
void LanguageSetup::ChooseLanguage(int id) {
    if (id == 0) {
        if (headerTxt) headerTxt->text = "ภาษา";
        if (selTxt) selTxt->text = "เลือก";
        SetToggle(0);
        chooseLang = "TH";
    } else if (id == 1) {
        if (headerTxt) headerTxt->text = "LANGUAGE";
        if (selTxt) selTxt->text = "SELECT";
        SetToggle(1);
        chooseLang = "EN";
    }
}

void LanguageSetup::SelectLanguage() {
    if (chooseLang != selLang) {
        if (GameSystem::instance) GameSystem::instance->ChangeLanguage(chooseLang);
    } else {
        SetShow(false);
    }
    if (SoundController::instance) SoundController::instance->PlaySfx("Button1");
}

void LanguageSetup::SetShow(bool isShow) { UtilityScript::SetCanvasActive(selfCanvas, isShow, true, false); }

void LanguageSetup::PlayButtonSound() {
    if (SoundController::instance) SoundController::instance->PlaySfx("Button2");
}

const eng::MethodTable* LanguageSetup::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("ChooseLanguage", &LanguageSetup::ChooseLanguage)
                                          .Method("SelectLanguage", &LanguageSetup::SelectLanguage)
                                          .Method("SetShow", &LanguageSetup::SetShow)
                                          .Method("PlayButtonSound", &LanguageSetup::PlayButtonSound);
    return &t;
}

void LanguageSetup::RemapCopy(const eng::CopyMap& m) {
    m(selfCanvas, headerTxt, toggleImg, selTxt, langImg);
}
