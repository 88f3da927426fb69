// Every conversation of the khanom chin lesson, in each language, whole.
#include "game/Kanomjeen/Tutorial/KanomjeenTutorial.h"
#include "tests/game/Tutorial/LessonScript.h"

namespace {

using namespace lesson_script;

const std::vector<Script> kScripts = {
#include "tests/game/Kanomjeen/KanomjeenTutorialScript.inc"
};

struct KanomjeenTutorialScriptTest : ::testing::TestWithParam<Script> {};

TEST_P(KanomjeenTutorialScriptTest, SaysItsLinesWithTheirSpeakers) { ExpectScript(BookOf<KanomjeenTutorial>(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(KhanomChin, KanomjeenTutorialScriptTest, ::testing::ValuesIn(kScripts), ScriptName);

}  // namespace
