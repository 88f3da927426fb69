/*
 * Checks on each update whether something covers the stage points and switches the blocking
 * collider to match, so panels need not report opening or closing.
 */
#include "game/Stage/StagePointBlocker.h"

#include "engine/core/input.h"
#include "engine/core/ui.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/MessageBoxHandler.h"

bool StagePointBlocker::Covered() const {
    if (GlobalSettings::isPause) return true;
    if (GameSystem* gs = GameSystem::instance.get(); gs && gs->messageBox && gs->messageBox->isOpen) return true;
    for (const eng::ObjRef& obj : watchObjects)
        if (obj && obj->activeInHierarchy()) return true;
    // A fully transparent panel, or one that lets touches through, does not count even while its
    // object is active.
    for (eng::CanvasGroup* panel : watchPanels)
        if (panel && panel->gameObject()->activeInHierarchy() && panel->blocksRaycasts && panel->alpha > 0) return true;
    return false;
}

void StagePointBlocker::Update() {
    if (!selfCol) selfCol = GetComponent<eng::Collider2D>();
    if (selfCol) selfCol->SetEnabled(Covered());
}

void StagePointBlocker::RemapCopy(const eng::CopyMap& m) {
    m(selfCol, watchObjects, watchPanels);
}
