/*
 * Writes the coin and cookie totals from PlayerData into two texts as grouped numbers. Nothing
 * here polls, so the counter keeps its old figures until UpdateSelf is called again after a
 * change.
 */
#include "game/Main/CurrencyDisplay.h"

#include "engine/core/ui_graphic.h"
#include "game/Main/PlayerData.h"
#include "game/Utility/NumberFormat.h"

void CurrencyDisplay::UpdateSelf() {
    PlayerData* data = PlayerData::instance.get();
    if (!data) return;
    if (moneyText) moneyText->text = NumberFormat::Grouped(data->coin);
    if (cookieText) cookieText->text = NumberFormat::Grouped(data->cookies);
}

const eng::MethodTable* CurrencyDisplay::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods()).Method("UpdateSelf", &CurrencyDisplay::UpdateSelf);
    return &t;
}

void CurrencyDisplay::RemapCopy(const eng::CopyMap& m) {
    m(moneyText, cookieText);
}
