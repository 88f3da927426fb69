/*
 * Puts one of two yes-or-no questions on a panel and passes the answer on. SetQuestion fills the
 * labels, stores the callback and shows the canvas. AnswerQuiz, also reachable by name through the
 * method table, records the answer, runs the callback and hides the canvas. The two share curQuiz,
 * which is negative while no question is waiting.
 */
#include "game/Main/QuizControl.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/ui_graphic.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Utility/UtilityScript.h"

namespace {

struct QuizTexts {
    const char* question;
    const char* yes;
    const char* no;
};

// [language][question]; the Thai lines are shown as written.
const QuizTexts kTH[2] = {{"อยากทำอาหารไทยไหม?", "อยาก", "ไม่อยาก"}, {"ชอบอาหารไทยไหม?", "ชอบ", "ไม่ชอบ"}};
const QuizTexts kEN[2] = {{"Would to like to cook\nThai food?", "Want", "Do not want"},
                          {"Would you like to\nvisit Thailand?", "Yes", "No"}};

void SetLabel(const std::vector<eng::Text*>& labels, size_t i, const char* text) {
    if (i < labels.size() && labels[i]) labels[i]->text = text;
}

}  // namespace

void QuizControl::SetQuestion(int quizID, QuizCallBack callback) {
    curQuiz = quizID;
    const QuizTexts* table = nullptr;
    if (GlobalSettings::lang == "TH") table = kTH;
    else if (GlobalSettings::lang == "EN") table = kEN;
    // Other languages or numbers leave the labels as they were, but the panel still opens and the
    // callback is kept.
    if (table && (quizID == 0 || quizID == 1)) {
        const QuizTexts& q = table[quizID];
        SetLabel(quizText, 0, q.question);
        SetLabel(quizText, 1, q.yes);
        SetLabel(quizText, 2, q.no);
    }
    answeredAction = std::move(callback);
    UtilityScript::SetCanvasActive(selfCanvas, true);
}

void QuizControl::AnswerQuiz(bool isYes) {
    // One answer per question asked: a second tap must not add a second field to the record.
    if (curQuiz < 0) {
        eng::Log("AnswerQuiz: no question asked");
        return;
    }
    const int asked = curQuiz;
    // Cleared before the calls below, so an AnswerQuiz made from inside them is turned away.
    curQuiz = -1;
    QuizCallBack action = std::move(answeredAction);
    // A moved-from std::function has an unspecified value, so the member is emptied explicitly.
    answeredAction = {};
    if (PlayerData::instance) PlayerData::instance->UpdateQuiz(asked, isYes ? "Yes" : "No");
    if (action) action();
    UtilityScript::SetCanvasActive(selfCanvas, false);
}

const eng::MethodTable* QuizControl::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods()).Method("AnswerQuiz", &QuizControl::AnswerQuiz);
    return &t;
}

void QuizControl::RemapCopy(const eng::CopyMap& m) {
    m(selfCanvas, quizText);
}
