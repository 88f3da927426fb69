// Every conversation of the pad krapao lesson, in each language, whole.
#include "game/Basil/Tutorial/BasilTutorial.h"
#include "tests/game/Tutorial/LessonScript.h"

namespace {

using namespace lesson_script;

const std::vector<Script> kScripts = {
#include "tests/game/Wok/BasilTutorialScript.inc"
};

struct BasilTutorialScriptTest : ::testing::TestWithParam<Script> {};

TEST_P(BasilTutorialScriptTest, SaysItsLinesWithTheirSpeakers) { ExpectScript(BookOf<BasilTutorial>(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(PadKrapao, BasilTutorialScriptTest, ::testing::ValuesIn(kScripts), ScriptName);

}  // namespace
