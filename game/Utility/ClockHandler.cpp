/*
 * Shows, hides and dresses a clock badge by style number, while SetFill sets the fill amount on
 * its own.
 */
#include "game/Utility/ClockHandler.h"

#include "engine/core/ui_graphic.h"

void ClockHandler::SetSyle(int style) {
    if (style == -1) {
        gameObject()->SetActive(false);
        return;
    }
    // Comes before the range checks, so a style without pictures still brings a hidden badge back.
    gameObject()->SetActive(true);
    // A style without pictures keeps the ones shown.
    if (style < 0) return;
    const auto i = static_cast<std::size_t>(style);
    // The two lists are checked separately: a style may change one picture and leave the other.
    if (selfImg && i < iconStyle.size()) selfImg->sprite = iconStyle[i];
    if (selfFill && i < fillStyle.size()) selfFill->sprite = fillStyle[i];
}

void ClockHandler::SetFill(float percentage) {
    if (selfFill) selfFill->SetFillAmount(percentage);
}

const eng::MethodTable* ClockHandler::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods()).Method("SetSyle", &ClockHandler::SetSyle);
    return &t;
}

void ClockHandler::RemapCopy(const eng::CopyMap& m) {
    m(selfImg, selfFill);
}
