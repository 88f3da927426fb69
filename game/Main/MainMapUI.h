/*
 * Declares the map screen's group of currency displays, reached through a static instance and
 * refreshed together.
 */
#pragma once
#include <vector>

#include "engine/core/object.h"

class CurrencyDisplay;

// The coin displays of the map screen.
class MainMapUI : public eng::Cloneable<MainMapUI> {
public:
    static inline eng::Ref<MainMapUI> instance;

    std::vector<CurrencyDisplay*> currency;
    // The size of currency when Start ran; displays added later are not refreshed.
    int curCount = 0;

    void SetCurrency();
    void Initial();

    void Start() override;
    const eng::MethodTable* Methods() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
