/*
 * Runs a vessel from raw through done to burnt on a single timer, and supplies the tap counter and
 * the recipe matcher. StartCook loads the timer with the cook time, and its ticks reach
 * ChangePhase, which ends the raw phase, reloads the same timer with the burn time and at zero
 * turns the dish burnt. Methods here that change the state finish with WriteCode, so the
 * listener's text follows the state.
 */
#include "game/Gameplay/CookingVessel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/particles.h"
#include "engine/core/world.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Utility/ClockHandler.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/TimehandlerUI.h"

namespace {
void PlaySfx(const std::string& key) {
    if (!key.empty() && SoundController::instance) SoundController::instance->PlaySfx(key);
}
}  // namespace

// The fraction is dropped after the product: 5 seconds at 0.75 gives 3.75, so 3. A product below 1
// gives 0, which StartCook raises to 1.
int ScaledCookTime(int seconds, float multiplier) {
    const float t = static_cast<float>(seconds) * multiplier;
    return static_cast<int>(std::floor(t));
}

// With doneCount 5, taps one to four return Counted and the fifth Completed. Later taps return
// AlreadyDone and leave the count alone, so completion is reported once until Restart.
TapCounter::Result TapCounter::Tap() {
    if (Finished()) return Result::AlreadyDone;
    ++tapCount;
    return Finished() ? Result::Completed : Result::Counted;
}

// Turns index lists into rows of flags, one flag per ingredient. Indices out of range are dropped
// and repeated ones collapse: with 4 ingredients, {0, 2, 2, 7} becomes true, false, true, false.
RecipeMatcher::RecipeMatcher(int ingredientCount, const std::vector<std::vector<int>>& recipes)
    : ingredients_(std::max(ingredientCount, 0)) {
    for (const std::vector<int>& r : recipes) {
        std::vector<bool> flags(static_cast<size_t>(ingredients_), false);
        for (int i : r)
            if (i >= 0 && i < ingredients_) flags[static_cast<size_t>(i)] = true;
        recipes_.push_back(std::move(flags));
    }
}

int RecipeMatcher::FindLogged(const std::vector<bool>& added, const std::vector<std::string>& names) const {
    const auto word = [](bool b) { return b ? "True" : "False"; };
    for (int m = 0; m < RecipeCount(); ++m) {
        eng::Log("Check: " + (static_cast<size_t>(m) < names.size() ? names[static_cast<size_t>(m)] : std::string()));
        const std::vector<bool>& recipe = Recipe(m);
        for (size_t j = 0; j < recipe.size() && j < added.size(); ++j) {
            eng::Log(std::string("bowlAdd[j]: ") + word(added[j]) + " : checkRecipe[j]:" + word(recipe[j]));
            if (added[j] != recipe[j]) break;
        }
    }
    // The loop above only logs; the result comes from Find alone.
    return Find(added);
}

// Flags {true, false, true} against recipes {0} and {0, 2}: the first differs at index 2, the
// second agrees everywhere, so the result is 1. The minCount test counts all set flags, also those
// at or above compared.
int RecipeMatcher::Find(const std::vector<bool>& added, int minCount, int compared,
                        const std::function<bool(int)>& candidate) const {
    const int count = static_cast<int>(std::count(added.begin(), added.end(), true));
    if (count < minCount) return -1;
    // Clamped to the ingredient count, so a large compared can't read past the end of a recipe
    // row.
    const int upTo = compared < 0 ? ingredients_ : std::min(compared, ingredients_);
    for (size_t m = 0; m < recipes_.size(); ++m) {
        if (candidate && !candidate(static_cast<int>(m))) continue;
        bool same = true;
        for (int i = 0; i < upTo && same; ++i) {
            // A flag list shorter than the recipes reads as "not added" for the rest.
            const bool in = static_cast<size_t>(i) < added.size() && added[static_cast<size_t>(i)];
            same = in == recipes_[m][static_cast<size_t>(i)];
        }
        if (same) return static_cast<int>(m);
    }
    return -1;
}

// An index out of range gets a static empty row, so the returned reference stays valid.
const std::vector<bool>& RecipeMatcher::Recipe(int m) const {
    static const std::vector<bool> kNone;
    return m >= 0 && m < RecipeCount() ? recipes_[static_cast<size_t>(m)] : kNone;
}

// A rate of 30 wins on the 31 values 0 to 30; a rate of 0 still wins on a roll of 0.
bool RecipeMatcher::LuckRoll(int luckRate) { return eng::Random::Range(0, 100) <= luckRate; }

void CookingVessel::Start() { Bind(); }

// Called from Start and again from StartCook, so a vessel that cooks before its Start still gets
// ticks. bound_ is set only once a timer exists, which lets a later call bind one assigned in the
// meantime.
void CookingVessel::Bind() {
    if (bound_ || !selfTimer) return;
    bound_ = true;
    eng::Ref<CookingVessel> self(this);
    selfTimer->SetTimeTicksCallback([self](float r) {
        if (CookingVessel* v = self.get()) v->ChangePhase(r);
    });
}

void CookingVessel::Clock(int style) {
    if (selfTimer && selfTimer->selfClock) selfTimer->selfClock->SetSyle(style);
}

void CookingVessel::Smoke(bool on) {
    if (!smoke) return;
    if (on) smoke->Play();
    // Lifted or emptied: the steam goes with it rather than rising on from an empty place.
    else smoke->Stop(eng::ParticleStopBehavior::StopEmittingAndClear);
}

std::string CookingVessel::Code() const {
    switch (state) {
        case VesselState::Empty:
            return emptyCode;
        case VesselState::Fail:
            return failCode;
        default:
            return joinState ? cookingItem + std::string(StateName(state)) : ItemCode::Vessel(cookingItem, state);
    }
}

void CookingVessel::WriteCode() {
    if (selfListener) selfListener->selfText = Code();
}

void CookingVessel::StartCook(int seconds, std::string item) {
    Bind();
    PlaySfx(cookSound);
    // State, item and cook time are set before the timer is released, because ChangePhase reads
    // all three.
    state = VesselState::Raw;
    cookingItem = std::move(item);
    // A dish needs at least a second; a zero time would divide by zero in the progress.
    cookTime = std::max(seconds, 1);
    if (selfTimer) {
        selfTimer->stop = true;
        selfTimer->SetTimeTo(cookTime);
        selfTimer->stop = false;
    } else {
        // With no timer this stands in for the first tick: progress is 0, so the stall shows raw
        // frame 0.
        ChangePhase(static_cast<float>(cookTime));
    }
    Clock(0);
    Smoke(true);
    WriteCode();
}

// The timer is left untouched; ticks that arrive in this state go to onSetTick.
void CookingVessel::Lay(std::string item) {
    state = VesselState::Set;
    cookingItem = std::move(item);
    WriteCode();
}

void CookingVessel::Spoil() {
    state = VesselState::Fail;
    cookingItem = failCode;
    if (selfTimer) selfTimer->stop = true;
    Clock(-1);
    WriteCode();
}

void CookingVessel::Clear() {
    state = VesselState::Empty;
    cookingItem.clear();
    if (selfTimer) selfTimer->stop = true;
    Clock(-1);
    Smoke(false);
    WriteCode();
}

// State and item stay as they are, since Resume picks what to restart by the state.
void CookingVessel::Pause() {
    if (selfTimer) selfTimer->stop = true;
    Clock(-1);
    Smoke(false);
}

// An empty vessel returns early, so putting it back raises no smoke.
void CookingVessel::Resume() {
    switch (state) {
        case VesselState::Empty:
            return;
        case VesselState::Raw:
            Clock(0);
            // Freezing alone doesn't hold a raw dish, only one that is done; freezeHoldsAll
            // extends the hold to raw.
            if (selfTimer) selfTimer->stop = freezeHoldsAll && isFreeze;
            break;
        case VesselState::Done:
            Clock(1);
            if (selfTimer) selfTimer->stop = isFreeze;
            break;
        case VesselState::Set:
            Clock(-1);
            if (selfTimer) selfTimer->stop = false;
            break;
        case VesselState::Burnt:
            Clock(-1);
            break;
        case VesselState::Fail:
            break;
    }
    Smoke(true);
}

void CookingVessel::ChangePhase(float curTime) {
    if (state == VesselState::Set) {
        if (onSetTick) onSetTick(curTime);
    } else if (state == VesselState::Raw) {
        const float total = static_cast<float>(cookTime);
        // With cookTime 10 and 4 seconds left, progress is 60; divided by a frameStep of 34 and
        // floored, that is frame 1.
        const float p = (total - curTime) / total * 100.0f;
        if (p < 100.0f) {
            if (onRawFrame) onRawFrame(static_cast<int>(std::floor(p / static_cast<float>(frameStep))));
        } else {
            if (selfTimer) selfTimer->stop = true;
            state = VesselState::Done;
            // Renamed before onState runs, so the hook already sees the finished dish's name.
            if (doneName) cookingItem = doneName(cookingItem);
            if (onState) onState(VesselState::Done);
            if (selfTimer) {
                selfTimer->SetTimeTo(burnedTime);
                // A frozen vessel gets its burn time loaded but not running, so the dish stays
                // done.
                selfTimer->stop = isFreeze;
            }
            Clock(1);
            PlaySfx("Done");
        }
    } else if (state == VesselState::Done && curTime <= 0) {
        state = VesselState::Burnt;
        if (onState) onState(VesselState::Burnt);
        if (selfTimer) selfTimer->stop = true;
        Clock(-1);
        if (onBurn) onBurn();
        else if (GameplayComponent* gc = GameplayComponent::main.get()) gc->BurnCallback();
        PlaySfx("Fry3");
    }
    // Written on each tick, whichever branch ran, so a change the hooks make to cookingItem also
    // reaches the listener.
    WriteCode();
}

const eng::MethodTable* CookingVessel::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(eng::Component::Methods())
                                          .Method("SetFreeze", &CookingVessel::SetFreeze)
                                          .Method("Clear", &CookingVessel::Clear);
    return &t;
}

void CookingVessel::RemapCopy(const eng::CopyMap& m) {
    m(selfTimer, selfListener, smoke);
}
