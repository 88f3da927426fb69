// Every conversation of the omelette lessons, in each language, whole.
#include "game/Omlet/Tutorial/OmletTutorial.h"
#include "tests/game/Tutorial/LessonScript.h"

namespace {

using namespace lesson_script;

const std::vector<Script> kScripts = {
#include "tests/game/Omlet/OmletTutorialScript.inc"
};

struct OmletTutorialScriptTest : ::testing::TestWithParam<Script> {};

TEST_P(OmletTutorialScriptTest, SaysItsLinesWithTheirSpeakers) { ExpectScript(BookOf<OmletTutorial>(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Omelette, OmletTutorialScriptTest, ::testing::ValuesIn(kScripts), ScriptName);

}  // namespace
