#pragma once
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace eng {
class CanvasGroup;
class Text;
}  // namespace eng

// The two yes-or-no questions asked once each before leaving a stall; the profile keeps the
// answers.
class QuizControl : public eng::Cloneable<QuizControl> {
public:
    using QuizCallBack = std::function<void()>;

    eng::CanvasGroup* selfCanvas = nullptr;
    std::vector<eng::Text*> quizText;  // question, yes answer, no answer
    QuizCallBack answeredAction;       // runs after the answer
    int curQuiz = -1;

    void SetQuestion(int quizID, QuizCallBack callback);
    void AnswerQuiz(bool isYes);

    const eng::MethodTable* Methods() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
