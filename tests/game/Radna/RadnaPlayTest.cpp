// The rad na stall through the stall test kit: the scripted player wins every stage.
#include "RadnaFixture.h"
#include "tests/game/StallKit/StallKit.h"

namespace stallkit {

INSTANTIATE_TEST_SUITE_P(Radna, StallPlayTest,
                         ::testing::ValuesIn(EveryStage(RadnaDef(), RegisterScene_GameRadna,
                                                        [] { return std::make_unique<rn::RadnaHands>(); })),
                         CaseName);

}  // namespace stallkit
