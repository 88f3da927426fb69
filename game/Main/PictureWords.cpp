/*
 * Refills a label with the words listed for the sprite an image shows, in English or Thai,
 * whenever that sprite changes.
 */
#include "game/Main/PictureWords.h"

#include "engine/core/ui_graphic.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/UtilityScript.h"

void PictureWords::Update() {
    eng::Text* label = GetComponent<eng::Text>();
    if (!label || !picture) return;
    const eng::Sprite* now = picture->enabled() ? picture->sprite.get() : nullptr;
    // Compared by address, so the word list is searched just when the sprite changes.
    if (now == shown) return;
    shown = now;
    label->text.clear();
    if (!now) return;
    for (const Words& w : words)
        if (w.path == now->path) {
            label->text = GlobalSettings::lang == "EN" ? w.en : UtilityScript::SetThai(w.th);
            return;
        }
}

void PictureWords::RemapCopy(const eng::CopyMap& m) {
    m(picture);
}
