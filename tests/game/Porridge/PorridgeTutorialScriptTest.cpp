// Every conversation of the congee lessons, in each language, whole.
#include "game/Porridge/Tutorial/PorridgeTutorial.h"
#include "tests/game/Tutorial/LessonScript.h"

namespace {

using namespace lesson_script;

// The entries are spliced in from the included list as initializers, so each Script becomes a test
// case of its own, named by ScriptName and checked against the book built from PorridgeTutorial.
const std::vector<Script> kScripts = {
#include "tests/game/Porridge/PorridgeTutorialScript.inc"
};

struct PorridgeTutorialScriptTest : ::testing::TestWithParam<Script> {};

TEST_P(PorridgeTutorialScriptTest, SaysItsLinesWithTheirSpeakers) { ExpectScript(BookOf<PorridgeTutorial>(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Congee, PorridgeTutorialScriptTest, ::testing::ValuesIn(kScripts), ScriptName);

}  // namespace
