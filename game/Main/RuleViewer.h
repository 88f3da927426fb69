#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace eng {
class Button;
class CanvasGroup;
class Image;
}

// The rules panel: picture pages by topic, with page buttons and previous / next.
class RuleViewer : public eng::Cloneable<RuleViewer> {
public:
    eng::CanvasGroup* selfCanvas = nullptr;
    eng::Transform* gameGroup = nullptr;
    eng::Image* ruleContent = nullptr;
    eng::Transform* pageGroup = nullptr;  // child k: the button of page k + 1
    std::vector<eng::Button*> pageBtn;
    eng::Button* prevBtn = nullptr;
    eng::Button* nextBtn = nullptr;
    std::string rulePath;
    std::vector<std::string> ruleName;  // folder of each topic
    std::vector<int> rulePage;          // pages of each topic
    int maxPage = 0;
    int curTopic = -1;
    int curpage = 0;  // counted from 0

    void SelectTopic(int pageID);  // the argument is the topic
    void SelectTopic(int topic, bool playSfx);
    void SelectPage(int pageID);  // counted from 1
    void SelectPage(int pageID, bool playSfx);
    void Prev();
    void Next();
    void SetShow(bool isShow);

    void Start() override;
    const eng::MethodTable* Methods() const override;

private:
    void CollectButtons();
    int PageCount() const;  // of the current topic; 0 without one

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
