// Every conversation of the som tum lessons, in each language, whole.
#include "game/Somtum/Tutorial/SomtumTutorial.h"
#include "tests/game/Tutorial/LessonScript.h"

namespace {

using namespace lesson_script;

const std::vector<Script> kScripts = {
#include "tests/game/Somtum/SomtumTutorialScript.inc"
};

struct SomtumTutorialScriptTest : ::testing::TestWithParam<Script> {};

TEST_P(SomtumTutorialScriptTest, SaysItsLinesWithTheirSpeakers) { ExpectScript(BookOf<SomtumTutorial>(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(SomTum, SomtumTutorialScriptTest, ::testing::ValuesIn(kScripts), ScriptName);

}  // namespace
