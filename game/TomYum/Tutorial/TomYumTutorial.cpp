#include "game/TomYum/Tutorial/TomYumTutorial.h"

#include "game/TomYum/GameTomYumMain.h"
#include "game/TomYum/TomYumPot.h"

WokStallMain* TomYumTutorial::Stall() const { return GameTomYumMain::main.get(); }

void TomYumTutorial::OnStartTutorial(eng::Transform* playGroup) {
    WokTutorial::OnStartTutorial(playGroup);
    auto* stall = GameTomYumMain::main.get();
    tomYumPot = stall ? stall->tomYumPot : nullptr;
}

std::vector<WokGuideSpot> TomYumTutorial::GuideSpots(int stage) {
    (void)stage;
    return {};
}

const LessonBook& TomYumTutorial::Lessons() const {
    static const LessonBook book;
    return book;
}

const eng::MethodTable* TomYumTutorial::Methods() const {
    static const eng::MethodTable t = WokMethods(Lessons());
    return &t;
}
