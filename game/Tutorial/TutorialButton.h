#pragma once
#include <string>

#include "engine/core/object.h"

namespace eng {
class Button;
class CanvasGroup;
class Text;
}  // namespace eng

// One entry of the lesson list: a seen lesson to replay, or the next one to play.
class TutorialButton : public eng::Cloneable<TutorialButton> {
public:
    eng::CanvasGroup* mainCanvas = nullptr;  // the panel hidden on the way out
    eng::Button* selfButton = nullptr;
    eng::Text* selfText = nullptr;
    int selfID = -1;
    std::string targetScene = "";

    void SetValue(int id, std::string name, std::string sceneName);
    void EnterScene();

    const eng::MethodTable* Methods() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
