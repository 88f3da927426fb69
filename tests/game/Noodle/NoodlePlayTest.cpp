// The noodle stall through the stall test kit: the scripted player wins every stage with three
// stars.
#include "NoodleFixture.h"

namespace stallkit {

INSTANTIATE_TEST_SUITE_P(Noodle, StallPlayTest,
                         ::testing::ValuesIn(EveryStage(NoodleDef(), RegisterScene_GameNoodle,
                                                        [] { return std::make_unique<nd::NoodleHands>(); })),
                         CaseName);

}  // namespace stallkit
