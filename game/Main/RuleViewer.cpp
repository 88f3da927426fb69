/*
 * Shows rule pictures one page at a time, with a topic chosen first and then a page in it. SetShow
 * and SelectTopic both lead to SelectPage, which loads the picture and sets the state of the
 * buttons. Prev and Next go there too, working from curpage. Page numbers passed in count from 1,
 * while curpage and the button list count from 0.
 */
#include "game/Main/RuleViewer.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/UtilityScript.h"

void RuleViewer::Start() { CollectButtons(); }

void RuleViewer::CollectButtons() {
    pageBtn.clear();
    maxPage = pageGroup ? pageGroup->childCount() : 0;
    // A child without a Button still adds a null entry, so index k keeps matching page k + 1.
    for (int k = 0; k < maxPage; ++k) pageBtn.push_back(pageGroup->GetChild(k)->gameObject()->GetComponent<eng::Button>());
}

int RuleViewer::PageCount() const {
    // The topic must have both a page count and a folder name; the shorter list sets the limit.
    if (curTopic < 0 || curTopic >= static_cast<int>(rulePage.size()) || curTopic >= static_cast<int>(ruleName.size()))
        return 0;
    return rulePage[static_cast<size_t>(curTopic)];
}

void RuleViewer::SelectTopic(int pageID) { SelectTopic(pageID, true); }

void RuleViewer::SelectTopic(int topic, bool playSfx) {
    if (topic < 0 || topic >= static_cast<int>(rulePage.size()) || topic >= static_cast<int>(ruleName.size())) {
        eng::Log("No rules topic " + std::to_string(topic));
        return;
    }
    if (pageBtn.empty() && pageGroup) CollectButtons();  // chosen before its first frame
    curTopic = topic;
    const int pages = PageCount();
    // With 3 pages, buttons 0 to 2 are shown and the rest hidden.
    for (size_t k = 0; k < pageBtn.size(); ++k)
        if (pageBtn[k]) pageBtn[k]->gameObject()->SetActive(static_cast<int>(k) < pages);
    SelectPage(1, playSfx);
}

void RuleViewer::SelectPage(int pageID) { SelectPage(pageID, true); }

void RuleViewer::SelectPage(int pageID, bool playSfx) {
    const int pages = PageCount();
    if (pages <= 0) {
        // A topic without pages shows none and offers no way on.
        if (ruleContent) {
            ruleContent->sprite = nullptr;
            ruleContent->SetEnabled(false);
        }
        if (prevBtn) prevBtn->interactable = false;
        if (nextBtn) nextBtn->interactable = false;
        return;
    }
    if (pageID < 1 || pageID > pages) return;  // before the first or past the last page
    if (prevBtn) prevBtn->interactable = pageID != 1;
    if (nextBtn) nextBtn->interactable = pageID != pages;
    if (ruleContent) {
        ruleContent->sprite = eng::Resources::LoadSprite(rulePath + "/" + ruleName[static_cast<size_t>(curTopic)] + "/" +
                                                         std::to_string(pageID));
        // A picture that fails to load leaves the image switched off.
        ruleContent->SetEnabled(ruleContent->sprite != nullptr);
    }
    auto button = [&](int k) { return k >= 0 && k < static_cast<int>(pageBtn.size()) ? pageBtn[static_cast<size_t>(k)] : nullptr; };
    // curpage still holds the page being left. Its button is enabled before the new one is
    // disabled, so choosing the same page again ends with the button disabled.
    if (eng::Button* b = button(curpage)) b->interactable = true;
    curpage = pageID - 1;
    if (eng::Button* b = button(curpage)) b->interactable = false;
    if (playSfx && SoundController::instance) SoundController::instance->PlaySfx("Flip");
}

// curpage counts from 0, so it equals the previous page's number counted from 1. On page 3 it is
// 2: Prev asks for 2 and Next for 4. SelectPage ignores a request past either end.
void RuleViewer::Prev() { SelectPage(curpage, true); }

void RuleViewer::Next() { SelectPage(curpage + 2, true); }

void RuleViewer::SetShow(bool isShow) {
    // If there are no topics, curTopic stays -1 and the SelectPage call below takes its branch for
    // no pages.
    if (isShow && curTopic < 0) SelectTopic(0, false);
    if (isShow) SelectPage(1, false);
    UtilityScript::SetCanvasActive(selfCanvas, isShow);
}

const eng::MethodTable* RuleViewer::Methods() const {
    static const eng::MethodTable t =
        eng::MethodTable(Component::Methods())
            .Method("SelectTopic", static_cast<void (RuleViewer::*)(int)>(&RuleViewer::SelectTopic))
            .Method("SelectPage", static_cast<void (RuleViewer::*)(int)>(&RuleViewer::SelectPage))
            .Method("Prev", &RuleViewer::Prev)
            .Method("Next", &RuleViewer::Next)
            .Method("SetShow", &RuleViewer::SetShow);
    return &t;
}

void RuleViewer::RemapCopy(const eng::CopyMap& m) {
    m(selfCanvas, gameGroup, ruleContent, pageGroup, pageBtn, prevBtn, nextBtn);
}
