// Every conversation of the noodle lessons, in each language, whole.
#include "game/Noodle/Tutorial/NoodleTutorial.h"
#include "tests/game/Tutorial/LessonScript.h"

namespace {

using namespace lesson_script;

const std::vector<Script> kScripts = {
#include "tests/game/Noodle/NoodleTutorialScript.inc"
};

struct NoodleTutorialScriptTest : ::testing::TestWithParam<Script> {};

TEST_P(NoodleTutorialScriptTest, SaysItsLinesWithTheirSpeakers) { ExpectScript(BookOf<NoodleTutorial>(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Noodle, NoodleTutorialScriptTest, ::testing::ValuesIn(kScripts), ScriptName);

}  // namespace
