// The congee stall through the stall test kit: the scripted player wins every stage.
#include "PorridgeFixture.h"
#include "tests/game/StallKit/StallKit.h"

namespace stallkit {

INSTANTIATE_TEST_SUITE_P(Porridge, StallPlayTest,
                         ::testing::ValuesIn(EveryStage(PorridgeDef(), RegisterScene_GamePorridge,
                                                        [] { return std::make_unique<pc::PorridgeHands>(); })),
                         CaseName);

}  // namespace stallkit
