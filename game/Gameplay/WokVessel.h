#pragma once
// The wok or soup pot of the four wok stalls: ingredients tapped in from its row of buttons,
// five stirring taps, the dish named by the exact recipe or the luck roll, then cooked and burnt
// on the shared vessel's countdown, and dragged off to a plate or the bin. The stalls differ only
// in their tables and a few rules (WokRules, and PadThaiPan's overrides). The tom yum pot uses
// the wok's member names (frypan for its pot, panAdd for potAdd, TapPan for TapPot, ...).
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"
#include "game/Gameplay/CookingVessel.h"
#include "game/Gameplay/Stations.h"

struct StallDef;

struct WokRules {
    std::vector<std::string> ingredients;   // words by ingredient index: the open buttons' codes
    std::vector<std::string> menus;         // words by menu index
    std::vector<std::vector<int>> recipes;  // exact sets of ingredient indices, by menu index
    // The three above as the stall's definition holds them; a menu's word is field wordField of
    // its code.
    void ReadDefinition(const StallDef& def, size_t wordField);
    std::string emptyCode = "frypan";
    std::string vesselName = "frypan";  // as the log lines name it
    std::string tapLog = "Enter tap pan";
    std::string shakeKey = "Frypan";
    std::string menuPath;               // cooked and burnt pictures: menuPath + number + "_0" / "_1"
    int frameStep = 34;
    bool cookSound = true;    // "Fry1" at the fifth tap
    bool logAdd = false;      // "Add <word> into <vessel>"
    bool logAddCount = false; // "addCount: <n>" at every stirring test
    bool logMenuIndex = false;
    bool animTestsKey = true;  // a button still pulsing does not pulse again
    // Stirring needs at least minStir ingredients, all of stirNeeds and, when listed, one of stirAnyOf.
    int minStir = 2;
    std::vector<std::string> stirNeeds;
    std::vector<std::string> stirAnyOf;
};

class WokVessel : public CookingVessel {
public:
    eng::Transform* ingredientGroup = nullptr;  // scene: one button per ingredient, in index order
    std::vector<eng::SpriteRenderer*> ingrSprite;
    std::vector<eng::SpritePtr> ingrLock;       // scene: one per button (the same one repeated where shared)
    std::vector<eng::SpritePtr> ingrUnlock;     // scene
    InteractListener* frypan = nullptr;         // scene: the vessel's touchable object
    std::vector<eng::GameObject*> flipper;      // scene: [0] resting, [1] stirring
    eng::Transform* insidePan = nullptr;        // scene: one picture per ingredient, in index order
    std::vector<eng::GameObject*> ingrInPan;
    eng::SpriteRenderer* panDone = nullptr;     // scene: raw frames, then the cooked or burnt picture
    std::vector<std::string> allMenu;
    int defaultTime = 1;
    std::vector<int> baseCooktime;
    std::vector<std::string> allIngr;
    int menuNum = 0;
    int ingrNum = 0;
    RecipeMatcher allRecipe;
    TapCounter stir;  // its tapCount: stirring taps since the last ingredient
    int luckRate = 5;
    std::vector<bool> panAdd;
    int addCount = 0;
    std::string panMenuPath;
    std::vector<eng::SpritePtr> setterSprite;  // scene: raw frames
    std::vector<eng::SpritePtr> menuSprite;    // [0] cooked, [1] burnt, [2] unused
    int thisCookTime = 1;
    station::PressDrag drag;
    bool isBlockTap = false;
    float mixCount = 0;
    float mixTime = 0.3f;
    bool isAnim = false;
    std::vector<std::string> animItems;
    float scaleSpeed = 0.1f;

    void InitIngredient(const std::vector<int>& unlockRef);
    void AddIngredient(InteractListener* thisIngr);
    void TapPan(InteractListener* item);
    void PickPan(InteractListener* item);
    void RefuseItem(InteractListener* item);
    void CleanPan(InteractListener* thisPan);
    void SetPickerActive(int index, bool isActive);
    void SetCookTime(float multiplier);

    const WokRules& Rules() const { return rules_; }
    int IngredientIndex(const std::string& word) const;
    bool Has(const std::string& word) const;

    void Start() override;
    void Update() override;

protected:
    explicit WokVessel(WokRules rules);
    // The flag an added ingredient sets, or -1 when the stall refuses it.
    virtual int AddIndex(int index) { return index; }
    virtual std::string UnmatchedWord(bool lucky) const { return lucky ? "Special" : "Muor"; }
    virtual std::string DoneName(const std::string& item) const { return item; }
    virtual const std::vector<eng::SpritePtr>& RawFrames() const { return setterSprite; }

private:
    void InitialData();
    bool CheckStirable() const;
    int FindMenu() const;
    void FifthTap();
    void ShowPicture(int index, bool on);
    void AnimIngrediant(eng::GameObject* button, int index);
    eng::Routine AnimPan();
    eng::Routine SetMenuSprite(int menuIndex);

    WokRules rules_;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
