/*
 * Waits two seconds after start, then loads Main straight through World, so GameSystem's loading
 * screen, pause flag and curStage play no part in it.
 */
#include "game/Main/GameInitial.h"

#include "engine/core/world.h"

void GameInitial::Start() { StartCoroutine(Boot()); }

eng::Routine GameInitial::Boot() {
    co_await eng::WaitSeconds(2.0f);
    EnterGame();
}

void GameInitial::EnterGame() { eng::World::Get().LoadScene("Main"); }

const eng::MethodTable* GameInitial::Methods() const {
    static const eng::MethodTable t =
        eng::MethodTable(Component::Methods()).Method("EnterGame", &GameInitial::EnterGame).Coroutine("Boot", &GameInitial::Boot);
    return &t;
}
