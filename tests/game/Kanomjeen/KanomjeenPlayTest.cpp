// The khanom chin stall through the stall test kit: the scripted player wins every stage.
#include "KanomjeenFixture.h"
#include "tests/game/StallKit/StallKit.h"

namespace stallkit {

INSTANTIATE_TEST_SUITE_P(Kanomjeen, StallPlayTest,
                         ::testing::ValuesIn(EveryStage(KanomjeenDef(), RegisterScene_GameKanomjeen,
                                                        [] { return std::make_unique<kj::KanomjeenHands>(); })),
                         CaseName);

}  // namespace stallkit
