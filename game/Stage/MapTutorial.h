#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/Tutorial/LessonFramework.h"

namespace eng {
class CanvasGroup;
}
class ConversationBox;
class InteractListener;
class RuleViewer;
class StoreShopManager;

// The new player's map: a welcome, a pointer at every place, the first purchase through the
// ordinary map and shop, then a few closing lines and on to the selection tutorial.
class MapTutorial : public eng::Cloneable<MapTutorial> {
public:
    eng::CanvasGroup* selfCanvas = nullptr;
    ConversationBox* converBox = nullptr;
    eng::GameObject* blocker = nullptr;
    eng::Transform* scrollContent = nullptr;  // the map's strip; child 0 of a place is its point guide
    eng::Transform* naviPos = nullptr;
    std::vector<std::string> conver;
    std::vector<int> charanum;
    eng::GameObject* targetGuide = nullptr;
    int selStage = 0;
    bool isFirstTutorial = true;
    bool isWaiting = false;
    int skipCount = 0;
    StoreShopManager* shop = nullptr;  // whose buttons the purchase cue moves on to
    RuleViewer* rules = nullptr;       // a panel the player may open on the way: the cue shows its close

    // The lines, Thai and English side by side.
    static const std::vector<LessonLine>& WelcomeLines();  // step 1, held open
    static const std::vector<LessonLine>& SelectLines();   // step 2, closes
    static const std::vector<LessonLine>& DoneLines();     // step 3, held open

    eng::Routine SetTutorial0();
    eng::Routine SetTutorial2();
    // The cue on what the first purchase needs tapped next: the place, the buy button, the confirm.
    eng::Routine CuePurchase();
    void HidePointGuide();
    eng::Routine PlayConver();
    eng::Routine WaitForProceed();
    void Proceed(InteractListener* self);
    void SetTestTxt();
    void StartTutorial();

    const eng::MethodTable* Methods() const override;

private:
    // conver and charanum for the current language, "[WAIT]" appended when hold.
    void SetConver(const std::vector<LessonLine>& said, bool hold);
    void SetPointGuides(bool show);
    eng::GameObject* PurchaseStep() const;
    bool cuePurchase = false;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
