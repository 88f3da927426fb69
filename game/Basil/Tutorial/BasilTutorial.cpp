#include "game/Basil/Tutorial/BasilTutorial.h"

#include "game/Basil/GameBasilMain.h"
#include "game/Basil/BasilPan.h"

WokStallMain* BasilTutorial::Stall() const { return GameBasilMain::main.get(); }

void BasilTutorial::OnStartTutorial(eng::Transform* playGroup) {
    WokTutorial::OnStartTutorial(playGroup);
    auto* stall = GameBasilMain::main.get();
    basilPan = stall ? stall->basilPan : nullptr;
    pickable = stall ? stall->pickable : nullptr;
}

std::vector<WokGuideSpot> BasilTutorial::GuideSpots(int stage) {
    (void)stage;
    return {};
}

const LessonBook& BasilTutorial::Lessons() const {
    static const LessonBook book;
    return book;
}

const eng::MethodTable* BasilTutorial::Methods() const {
    static const eng::MethodTable t = WokMethods(Lessons());
    return &t;
}
