#include "game/PadThai/Tutorial/PadThaiTutorial.h"

#include "game/PadThai/GamePadThaiMain.h"
#include "game/PadThai/PadThaiPan.h"

WokStallMain* PadThaiTutorial::Stall() const { return GamePadThaiMain::main.get(); }

void PadThaiTutorial::OnStartTutorial(eng::Transform* playGroup) {
    WokTutorial::OnStartTutorial(playGroup);
    auto* stall = GamePadThaiMain::main.get();
    padThaiPan = stall ? stall->padThaiPan : nullptr;
}

std::vector<WokGuideSpot> PadThaiTutorial::GuideSpots(int stage) {
    (void)stage;
    return {};
}

const LessonBook& PadThaiTutorial::Lessons() const {
    static const LessonBook book;
    return book;
}

const eng::MethodTable* PadThaiTutorial::Methods() const {
    static const eng::MethodTable t = WokMethods(Lessons());
    return &t;
}
