// Every conversation of the pad thai lessons, in each language, whole.
#include "game/PadThai/Tutorial/PadThaiTutorial.h"
#include "tests/game/Tutorial/LessonScript.h"

namespace {

using namespace lesson_script;

const std::vector<Script> kScripts = {
#include "tests/game/Wok/PadThaiTutorialScript.inc"
};

struct PadThaiTutorialScriptTest : ::testing::TestWithParam<Script> {};

TEST_P(PadThaiTutorialScriptTest, SaysItsLinesWithTheirSpeakers) { ExpectScript(BookOf<PadThaiTutorial>(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(PadThai, PadThaiTutorialScriptTest, ::testing::ValuesIn(kScripts), ScriptName);

}  // namespace
