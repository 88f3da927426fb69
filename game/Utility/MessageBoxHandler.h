#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace eng {
class CanvasGroup;
class Text;
}

// The one modal message box, reached as GameSystem::instance->messageBox.
class MessageBoxHandler : public eng::Cloneable<MessageBoxHandler> {
public:
    using ClickCallBack = std::function<void()>;

    eng::CanvasGroup* selfCanvas = nullptr;
    eng::Text* header = nullptr;
    eng::Text* detailText = nullptr;
    std::vector<eng::GameObject*> buttonObj;  // [0], [1] two-button form, [2] one-button form
    eng::GameObject* cancelBtn = nullptr;
    std::vector<eng::Text*> btnText;  // [0] confirm / close label, [1] cancel label
    ClickCallBack confirmAction;
    ClickCallBack cancelAction;
    bool isOpen = false;
    bool hasChoice = false;
    std::string confirmText = "ตกลง";
    std::string cancelText = "ยกเลิก";
    std::string closeText = "ปิด";

    void ShowMessage(const std::string& head, const std::string& body, ClickCallBack confirm, ClickCallBack cancel);
    void ShowMessage(const std::string& head, const std::string& body, ClickCallBack confirm);
    void Confirm();
    void Cancel();
    void ShowSelf(bool isShow);
    void SetToTH();
    void SetToEN();

    void Update() override;
    const eng::MethodTable* Methods() const override;

private:
    void ShowBox(bool withChoice);
    // Runs a button's callback, then its sound, then closes, unless the callback put up a new
    // message meanwhile: that one stays open with its own callbacks.
    void Press(const ClickCallBack& action);
    unsigned showCount = 0;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
