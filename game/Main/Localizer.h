#pragma once
#include <string>

#include "engine/core/object.h"

// A label that shows its Thai or English text by the current language.
class Localizer : public eng::Cloneable<Localizer> {
public:
    std::string thText;
    std::string enText;

    void Start() override;
};
