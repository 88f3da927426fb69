// The two quiz questions: their texts by language, the stored answers and the callback.
#include "tests/game/Main/HudFixture.h"

using namespace hud_test;

namespace {

// Texts reads the labels in their stored order: the question, then the yes and no answers.
// Comparing whole vectors also checks how many labels there are.
struct QuizControlTest : HudTest {
    QuizControl* quiz() { return ui->quiz; }
    std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (auto* t : quiz()->quizText) out.push_back(t->text);
        return out;
    }
};

TEST_F(QuizControlTest, TextsByLanguageAndQuestion) {
    const struct {
        const char* lang;
        int id;
        std::vector<std::string> texts;
    } cases[] = {
        {"TH", 0, {"อยากทำอาหารไทยไหม?", "อยาก", "ไม่อยาก"}},
        {"TH", 1, {"ชอบอาหารไทยไหม?", "ชอบ", "ไม่ชอบ"}},
        {"EN", 0, {"Would to like to cook\nThai food?", "Want", "Do not want"}},
        {"EN", 1, {"Would you like to\nvisit Thailand?", "Yes", "No"}},
    };
    for (const auto& c : cases) {
        GlobalSettings::SetLang(c.lang);
        quiz()->SetQuestion(c.id, {});
        EXPECT_EQ(Texts(), c.texts) << c.lang << " " << c.id;
        EXPECT_EQ(quiz()->curQuiz, c.id);
    }
}

TEST_F(QuizControlTest, UnknownLanguageOrQuestionKeepsTheTextsAndStillShows) {
    GlobalSettings::SetLang("EN");
    quiz()->SetQuestion(1, {});
    const auto before = Texts();
    // Neither question 2 nor the language "JP" has texts, so the labels still show question 1 in
    // English after both calls.
    quiz()->SetQuestion(2, {});
    EXPECT_EQ(Texts(), before);
    GlobalSettings::SetLang("JP");
    quiz()->SetQuestion(0, {});
    EXPECT_EQ(Texts(), before);
    d.Frames(6);
    EXPECT_TRUE(Shown(quiz()->selfCanvas));
}

TEST_F(QuizControlTest, AnswersAreStoredInOrderAndTheCallbackRunsOnce) {
    int called = 0;
    // Question 0 stores its answer with a trailing "|", and question 1 appends its answer without
    // one: "Yes|" and then "Yes|No".
    quiz()->SetQuestion(0, [&] {
        ++called;
        EXPECT_EQ(pd->questions, "Yes|");  // the answer is stored before the callback
    });
    d.Frames(6);
    ASSERT_TRUE(d.TapOn("StallHud/QuizPanel/Window/YesBtn"));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(pd->questions, "Yes|");
    d.Frames(6);
    EXPECT_TRUE(Hidden(quiz()->selfCanvas));

    quiz()->SetQuestion(1, [&] { ++called; });
    d.Frames(6);
    ASSERT_TRUE(d.TapOn("StallHud/QuizPanel/Window/NoBtn"));
    EXPECT_EQ(called, 2);
    EXPECT_EQ(pd->questions, "Yes|No");
    // The saved record already holds both answers, though the test itself asks for no save.
    EXPECT_EQ(OnDisk().question, "Yes|No");
}

TEST_F(QuizControlTest, ASecondAnswerToOneQuestionIsIgnored) {
    int called = 0;
    quiz()->SetQuestion(0, [&] { ++called; });
    // Calling AnswerQuiz directly bypasses the buttons, so the second answer arrives whatever
    // state the panel is in. The first one has used up the question: "No|" stays, the callback
    // count stays at 1 and the second call is only logged.
    quiz()->AnswerQuiz(false);
    quiz()->AnswerQuiz(true);
    EXPECT_EQ(pd->questions, "No|");
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(Logged("AnswerQuiz: no question asked"));
}

}  // namespace
