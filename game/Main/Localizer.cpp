/*
 * Picks the label's text once, at its first frame; a language other than TH or EN leaves the label
 * unchanged.
 */
#include "game/Main/Localizer.h"

#include "engine/core/ui_graphic.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/UtilityScript.h"

void Localizer::Start() {
    eng::Text* label = GetComponent<eng::Text>();
    if (!label) return;
    if (GlobalSettings::lang == "TH") label->text = UtilityScript::SetThai(thText);
    else if (GlobalSettings::lang == "EN") label->text = enText;
}
