#pragma once
#include "engine/core/object.h"

namespace eng {
class Text;
}

// The coin and cookie counter of the map, selection and stall screens.
class CurrencyDisplay : public eng::Cloneable<CurrencyDisplay> {
public:
    eng::Text* moneyText = nullptr;
    eng::Text* cookieText = nullptr;

    void UpdateSelf();

    const eng::MethodTable* Methods() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
