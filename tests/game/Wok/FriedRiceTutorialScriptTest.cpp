// Every conversation of the fried rice lessons, in each language, whole.
#include "game/FriedRice/Tutorial/FriedRiceTutorial.h"
#include "tests/game/Tutorial/LessonScript.h"

namespace {

using namespace lesson_script;

const std::vector<Script> kScripts = {
#include "tests/game/Wok/FriedRiceTutorialScript.inc"
};

struct FriedRiceTutorialScriptTest : ::testing::TestWithParam<Script> {};

TEST_P(FriedRiceTutorialScriptTest, SaysItsLinesWithTheirSpeakers) { ExpectScript(BookOf<FriedRiceTutorial>(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(FriedRice, FriedRiceTutorialScriptTest, ::testing::ValuesIn(kScripts), ScriptName);

}  // namespace
