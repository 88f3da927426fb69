// Every conversation of the rad na lessons, in each language, whole.
#include "game/Radna/Tutorial/RadnaTutorial.h"
#include "tests/game/Tutorial/LessonScript.h"

namespace {

using namespace lesson_script;

const std::vector<Script> kScripts = {
#include "tests/game/Radna/RadnaTutorialScript.inc"
};

struct RadnaTutorialScriptTest : ::testing::TestWithParam<Script> {};

TEST_P(RadnaTutorialScriptTest, SaysItsLinesWithTheirSpeakers) { ExpectScript(BookOf<RadnaTutorial>(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(RadNa, RadnaTutorialScriptTest, ::testing::ValuesIn(kScripts), ScriptName);

}  // namespace
