/*
 * Shows one message at a time, with two buttons or one, and runs the caller's callback when a
 * button is pressed. ShowMessage stores the texts and callbacks, then ShowBox picks the buttons
 * and opens the canvas; Confirm and Cancel both end in Press, which closes the box unless the
 * callback has put up another message. Labels set by SetToTH or SetToEN reach the buttons at the
 * next ShowMessage, so they must be set first.
 */
#include "game/Utility/MessageBoxHandler.h"

#include "engine/core/input.h"
#include "engine/core/ui_graphic.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/UtilityScript.h"

namespace {
void PlaySound(const char* key) {
    if (SoundController::instance) SoundController::instance->PlaySfx(key);
}
void SetShown(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void MessageBoxHandler::ShowMessage(const std::string& head, const std::string& body, ClickCallBack confirm,
                                    ClickCallBack cancel) {
    if (header) header->text = head;
    if (detailText) detailText->text = body;
    confirmAction = std::move(confirm);
    cancelAction = std::move(cancel);
    ShowBox(true);
}

void MessageBoxHandler::ShowMessage(const std::string& head, const std::string& body, ClickCallBack confirm) {
    if (header) header->text = head;
    if (detailText) detailText->text = body;
    confirmAction = std::move(confirm);
    ShowBox(false);
}

void MessageBoxHandler::ShowBox(bool withChoice) {
    // Lets Press notice a message opened by its own callback.
    ++showCount;
    hasChoice = withChoice;
    SetShown(cancelBtn, withChoice);
    if (withChoice) {
        if (!btnText.empty() && btnText[0]) btnText[0]->text = confirmText;
        if (btnText.size() > 1 && btnText[1]) btnText[1]->text = cancelText;
    } else if (!btnText.empty() && btnText[0]) {
        btnText[0]->text = closeText;
    }
    // Buttons 0 and 1 belong to a choice, button 2 to a plain message; further entries stay
    // hidden.
    for (size_t i = 0; i < buttonObj.size(); ++i) SetShown(buttonObj[i], withChoice ? i < 2 : i == 2);
    if (GlobalSettings::lang == "TH") {
        if (header) header->text = UtilityScript::SetThai(header->text);
        if (detailText) detailText->text = UtilityScript::SetThai(detailText->text);
    }
    ShowSelf(true);
}

void MessageBoxHandler::Press(const ClickCallBack& action) {
    // If the count goes from 4 to 5 during the callback, a new message is up, and closing would
    // hide it and drop its callbacks. An empty action just closes the box. The callback must leave
    // this object alive, since it is used afterwards.
    const unsigned shownBefore = showCount;
    // A copy: the callback may put up a new message, which replaces the stored one mid-call.
    if (ClickCallBack run = action) run();
    PlaySound("Button1");
    if (showCount == shownBefore) ShowSelf(false);
}

void MessageBoxHandler::Confirm() { Press(confirmAction); }

void MessageBoxHandler::Cancel() { Press(cancelAction); }

void MessageBoxHandler::ShowSelf(bool isShow) {
    isOpen = isShow;
    UtilityScript::SetCanvasActive(selfCanvas, isShow);
    if (GameSystem* gs = GameSystem::Find(gameObject())) gs->SetBlock(isShow);
    if (isShow) {
        PlaySound("Popup");
    } else {
        // Dropping the callbacks on closing releases what they captured; on opening they stay, as
        // ShowMessage has just stored them.
        confirmAction = nullptr;
        cancelAction = nullptr;
    }
}

void MessageBoxHandler::SetToTH() {
    confirmText = "ตกลง";
    cancelText = "ยกเลิก";
    closeText = "ปิด";
}

void MessageBoxHandler::SetToEN() {
    confirmText = "OK";
    cancelText = "Cancel";
    closeText = "Close";
}

void MessageBoxHandler::Update() {
    if (!isOpen || !eng::Input::backKeyDown()) return;
    // On a choice the back key counts as Cancel and runs its callback; a one-button box closes
    // without running its own.
    if (hasChoice) Cancel();
    else ShowSelf(false);
}

const eng::MethodTable* MessageBoxHandler::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("Confirm", &MessageBoxHandler::Confirm)
                                          .Method("Cancel", &MessageBoxHandler::Cancel)
                                          .Method("ShowSelf", &MessageBoxHandler::ShowSelf)
                                          .Method("SetToTH", &MessageBoxHandler::SetToTH)
                                          .Method("SetToEN", &MessageBoxHandler::SetToEN);
    return &t;
}

void MessageBoxHandler::RemapCopy(const eng::CopyMap& m) {
    m(selfCanvas, header, detailText, buttonObj, cancelBtn, btnText);
}
