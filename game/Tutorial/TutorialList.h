#pragma once
#include <string>

#include "engine/core/object.h"

namespace eng {
class CanvasGroup;
}

// The selection scene's list of a stall's lessons: seen ones by title, the rest as "???".
class TutorialList : public eng::Cloneable<TutorialList> {
public:
    eng::CanvasGroup* selfCanvas = nullptr;  // the list panel
    eng::Transform* listGroup = nullptr;     // parent of the buttons
    std::string tutorialBtn;                 // template path of a button (a TutorialButton on its root)
    eng::GameObject* blocker = nullptr;      // optional, shown with the list
    int stageSel = 0;
    std::string targetScene = "";

    // gameName: the stall's play scene.
    void SetList(std::string gameName);
    void SetShow(bool isShow);

    const eng::MethodTable* Methods() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
