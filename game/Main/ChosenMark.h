#pragma once
#include "engine/core/object.h"

namespace eng {
class Button;
}

// Shows its mark while its option is the chosen one: an option button is switched off once
// chosen, and a dimmed colour alone does not tell which one it is.
class ChosenMark : public eng::Cloneable<ChosenMark> {
public:
    eng::Button* option = nullptr;
    eng::GameObject* mark = nullptr;

    void Update() override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
