#include "game/FriedRice/Tutorial/FriedRiceTutorial.h"

#include "game/FriedRice/GameFriedRiceMain.h"
#include "game/FriedRice/FriedRicePan.h"

WokStallMain* FriedRiceTutorial::Stall() const { return GameFriedRiceMain::main.get(); }

void FriedRiceTutorial::OnStartTutorial(eng::Transform* playGroup) {
    WokTutorial::OnStartTutorial(playGroup);
    auto* stall = GameFriedRiceMain::main.get();
    friedRicePan = stall ? stall->friedRicePan : nullptr;
}

std::vector<WokGuideSpot> FriedRiceTutorial::GuideSpots(int stage) {
    (void)stage;
    return {};
}

const LessonBook& FriedRiceTutorial::Lessons() const {
    static const LessonBook book;
    return book;
}

const eng::MethodTable* FriedRiceTutorial::Methods() const {
    static const eng::MethodTable t = WokMethods(Lessons());
    return &t;
}
