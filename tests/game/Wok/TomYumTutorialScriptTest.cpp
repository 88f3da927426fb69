// Every conversation of the tom yum lessons, in each language, whole.
#include "game/TomYum/Tutorial/TomYumTutorial.h"
#include "tests/game/Tutorial/LessonScript.h"

namespace {

using namespace lesson_script;

const std::vector<Script> kScripts = {
#include "tests/game/Wok/TomYumTutorialScript.inc"
};

struct TomYumTutorialScriptTest : ::testing::TestWithParam<Script> {};

TEST_P(TomYumTutorialScriptTest, SaysItsLinesWithTheirSpeakers) { ExpectScript(BookOf<TomYumTutorial>(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(TomYum, TomYumTutorialScriptTest, ::testing::ValuesIn(kScripts), ScriptName);

}  // namespace
