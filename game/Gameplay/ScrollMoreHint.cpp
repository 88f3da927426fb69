#include "game/Gameplay/ScrollMoreHint.h"

#include "engine/core/ui_controls.h"
#include "engine/core/ui_rect.h"

void ScrollMoreHint::Update() {
    if (!scroll || !mark || !scroll->content) return;
    const eng::RectTransform* view = scroll->viewport ? scroll->viewport.get() : eng::RectOf(scroll->gameObject());
    const float hidden = scroll->content->size().y - (view ? view->size().y : 0);
    // Within a few units of the end counts as the end: the last entry shows whole.
    const bool more = hidden > 4 && scroll->verticalNormalizedPosition() * hidden > 4;
    if (mark->activeSelf() != more) mark->SetActive(more);
}

void ScrollMoreHint::RemapCopy(const eng::CopyMap& m) {
    m(scroll, mark);
}
