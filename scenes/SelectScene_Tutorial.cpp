// "SelectScene_Tutorial": the selection screen of the khanom chin stall with the selection
// tutorial, which ends in the stall's first lesson.
#include "engine/core/world.h"
#include "scenes/parts/SelectScreen.h"

void RegisterScene_SelectScene_Tutorial() {
    selectscreen::RegisterSelectScreenResources();
    eng::World::RegisterScene("SelectScene_Tutorial", [](eng::Scene&) {
        selectscreen::RegisterPlacePhotos();
        selectscreen::BuildSelectScreen(true);
    });
}
