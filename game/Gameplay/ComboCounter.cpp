/*
 * Counts dishes served in a row while a countdown lasts: AddCombo raises the count and refills the
 * window, and Update drains it and drops the count at zero.
 */
#include "game/Gameplay/ComboCounter.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/ui_graphic.h"
#include "engine/core/world.h"
#include "game/Main/GlobalSettings.h"

// Takes full effect at the next AddCombo; a window already running keeps its remaining seconds.
void ComboCounter::SetComboTime(float delay) { comboDelay = delay; }

void ComboCounter::AddCombo() {
    comboCount += 1;
    if (comboText) comboText->text = std::to_string(comboCount);
    comboTime = comboDelay;
}

void ComboCounter::ResetCombo() {
    eng::Log("Do RESET");
    comboCount = 0;
    if (comboText) comboText->text = "";
    comboTime = 0;
    if (comboFill) comboFill->SetFillAmount(0);
}

int ComboCounter::GetComboCount() const { return comboCount; }

void ComboCounter::Update() {
    if (GlobalSettings::isPause || comboTime <= 0) return;
    comboTime = std::max(0.0f, comboTime - eng::Time::deltaTime());
    // With a 3 second window and 1.5 left, the fill is 0.5.
    if (comboFill) comboFill->SetFillAmount(comboDelay > 0 ? comboTime / comboDelay : 0.0f);
    if (comboTime <= 0) {
        comboCount = 0;
        if (comboText) comboText->text = "";
    }
}

void ComboCounter::RemapCopy(const eng::CopyMap& m) {
    m(comboText, comboFill);
}
