#pragma once
// The shared pieces of every vessel that cooks, mixes or pounds: the state machine with its cook
// and burn countdowns, the N-tap stir or pound counter, and the exact-set recipe matcher with the
// luck roll. A stall's pot, pan, bowl, mortar or grill slot is a thin configuration of these.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/Gameplay/ItemCode.h"

namespace eng {
class ParticleSystem;
}
class InteractListener;
class TimehandlerUI;

// A cooking time scaled by the cooking-speed upgrade: the product in single precision, floored.
int ScaledCookTime(int seconds, float multiplier);

// Stir, beat or pound taps: the doneCount-th tap completes; an added ingredient starts again.
struct TapCounter {
    enum class Result { Counted, Completed, AlreadyDone };
    int tapCount = 0;
    int doneCount = 5;

    bool Finished() const { return tapCount >= doneCount; }
    void Restart() { tapCount = 0; }
    Result Tap();
};

// Recipes as exact sets over a stall's ingredient indices, and the roll that decides an
// unmatched content.
class RecipeMatcher {
public:
    RecipeMatcher() = default;
    RecipeMatcher(int ingredientCount, const std::vector<std::vector<int>>& recipes);

    // The first recipe, in recipe order, whose set equals the added flags at every index below
    // compared (all of them by default) and that passes candidate; -1 when fewer than minCount
    // flags are set or none matches.
    int Find(const std::vector<bool>& added, int minCount = 0, int compared = -1,
             const std::function<bool(int recipe)>& candidate = {}) const;
    const std::vector<bool>& Recipe(int m) const;
    // Find over every flag, first logging each recipe's check against the flags ("Check: <name>",
    // then each compared flag up to the first that differs), as the bowls report their mix.
    int FindLogged(const std::vector<bool>& added, const std::vector<std::string>& names) const;
    int IngredientCount() const { return ingredients_; }
    int RecipeCount() const { return static_cast<int>(recipes_.size()); }

    // A uniform roll in [0, 100): lucky when it is at most luckRate.
    static bool LuckRoll(int luckRate);

private:
    int ingredients_ = 0;
    std::vector<std::vector<bool>> recipes_;
};

// A vessel's cooking: empty, a laid base (Set), raw on the cook countdown, done on the burn
// countdown, burnt, or spoiled (Fail). It drives one countdown timer and its clock badge, the
// smoke and the code of its listener, and tells its stall class what to show through the hooks.
class CookingVessel : public eng::Cloneable<CookingVessel> {
public:
    TimehandlerUI* selfTimer = nullptr;        // scene
    InteractListener* selfListener = nullptr;  // scene: its code is the vessel's code
    eng::ParticleSystem* smoke = nullptr;      // scene, may be absent

    std::string emptyCode = "Empty";
    std::string failCode = "Fail";
    std::string cookSound = "Fry1";  // played when cooking starts; "" for none
    int burnedTime = 10;
    int frameStep = 34;  // raw frame = floor(progress in per cent / frameStep)
    bool isFreeze = false;
    // A frozen vessel put back waits in every state, not only when done (the grill's slots).
    bool freezeHoldsAll = false;
    // The state written straight after the item, without a separator ("WingDone").
    bool joinState = false;

    VesselState state = VesselState::Empty;
    std::string cookingItem;
    int cookTime = 0;

    // Hooks for the stall class: the raw frame to show, a state entered (Done, Burnt), the
    // name a dish takes when it is done, and the burn report (the stage controller's by default).
    std::function<void(int frame)> onRawFrame;
    std::function<void(VesselState)> onState;
    std::function<std::string(const std::string& item)> doneName;
    std::function<void()> onBurn;
    // A tick while a base lies in the vessel (Set), before its code is rewritten.
    std::function<void(float curTime)> onSetTick;

    void StartCook(int seconds, std::string item);
    // A base laid in the vessel, held in state Set.
    void Lay(std::string item);
    void Spoil();
    // Emptied: after a plate or the bin took it.
    void Clear();
    // Carried: cooking and burning wait, the clock and the smoke go off.
    void Pause();
    // Put back where it was: the countdown goes on by state.
    void Resume();
    void SetFreeze() { isFreeze = true; }
    void ChangePhase(float curTime);

    bool HoldsSomething() const { return state != VesselState::Empty; }
    std::string Code() const;

    void Start() override;
    const eng::MethodTable* Methods() const override;

private:
    void Bind();
    void Clock(int style);
    void Smoke(bool on);
    void WriteCode();
    bool bound_ = false;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
