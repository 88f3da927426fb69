#pragma once
#include "engine/core/object.h"

namespace eng {
class Text;
class Image;
}  // namespace eng

// The combo bar: dishes served in a row while its window has not run out.
class ComboCounter : public eng::Cloneable<ComboCounter> {
public:
    eng::Text* comboText = nullptr;   // the count, "" while no combo runs
    eng::Image* comboFill = nullptr;  // the window left
    int comboCount = 0;
    float comboTime = 0;   // seconds left in the window
    float comboDelay = 3;  // length of the window; the stage sets it

    void SetComboTime(float delay);
    void AddCombo();
    void ResetCombo();
    int GetComboCount() const;

    void Update() override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
