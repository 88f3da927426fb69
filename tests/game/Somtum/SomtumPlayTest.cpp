// The som tum stall through the stall test kit: the scripted player wins every stage.
#include "SomtumFixture.h"

namespace stallkit {

INSTANTIATE_TEST_SUITE_P(Somtum, StallPlayTest,
                         ::testing::ValuesIn(EveryStage(SomtumDef(), RegisterScene_GameSomtum,
                                                        [] { return std::make_unique<st::SomtumHands>(); })),
                         CaseName);

}  // namespace stallkit
