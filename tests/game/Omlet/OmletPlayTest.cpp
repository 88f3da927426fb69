// The omelette stall through the stall test kit: the scripted player wins every stage.
#include "OmletFixture.h"
#include "tests/game/StallKit/StallKit.h"

namespace stallkit {

INSTANTIATE_TEST_SUITE_P(Omlet, StallPlayTest,
                         ::testing::ValuesIn(EveryStage(OmletDef(), RegisterScene_GameOmlet,
                                                        [] { return std::make_unique<om::OmletHands>(); })),
                         CaseName);

}  // namespace stallkit
