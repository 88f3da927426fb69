/*
 * Refreshes the map screen's currency displays, first in Start, which also publishes the shared
 * instance, and again whenever SetCurrency or Initial is called.
 */
#include "game/Main/MainMapUI.h"

#include "game/Main/CurrencyDisplay.h"

void MainMapUI::Start() {
    instance = this;
    curCount = static_cast<int>(currency.size());
    SetCurrency();
}

void MainMapUI::SetCurrency() {
    // curCount stays 0 until Start, so earlier calls do nothing. The second bound guards against a
    // list that has shrunk since, and null entries are skipped.
    for (int i = 0; i < curCount && i < static_cast<int>(currency.size()); ++i)
        if (currency[static_cast<size_t>(i)]) currency[static_cast<size_t>(i)]->UpdateSelf();
}

void MainMapUI::Initial() { SetCurrency(); }

const eng::MethodTable* MainMapUI::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("SetCurrency", &MainMapUI::SetCurrency)
                                          .Method("Initial", &MainMapUI::Initial);
    return &t;
}

void MainMapUI::RemapCopy(const eng::CopyMap& m) {
    m(currency);
}
