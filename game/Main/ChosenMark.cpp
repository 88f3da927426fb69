/*
 * Mirrors a button's state on every Update: the mark shows while the option is not interactable.
 */
#include "game/Main/ChosenMark.h"

#include "engine/core/ui_controls.h"

void ChosenMark::Update() {
    if (!option || !mark) return;
    const bool chosen = !option->interactable;
    if (mark->activeSelf() != chosen) mark->SetActive(chosen);
}

void ChosenMark::RemapCopy(const eng::CopyMap& m) {
    m(option, mark);
}
