/*
 * Turns tapped ingredients into a dish: AddIngredient sets flags in panAdd, TapPan counts stirs,
 * and the completing tap calls FifthTap, which names the dish and starts the inherited cooking
 * countdown. InitIngredient must run before play, as it sizes the tables and binds the buttons and
 * the vessel. A press only arms the drag; Update lifts the vessel and pauses cooking. The carry
 * then ends in RefuseItem, which resumes cooking, or in CleanPan, which empties everything for the
 * next dish.
 */
#include "game/Gameplay/WokVessel.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/ItemCode.h"
#include "game/Gameplay/StallDef.h"
#include "game/Gameplay/Stations.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/TimehandlerUI.h"

namespace {
void PlaySfx(const std::string& key) {
    if (SoundController::instance) SoundController::instance->PlaySfx(key);
}
}  // namespace

// The parameter is moved from here, so the body reads rules_ and not rules.
WokVessel::WokVessel(WokRules rules) : rules_(std::move(rules)) {
    emptyCode = rules_.emptyCode;
    frameStep = rules_.frameStep;
    cookSound = rules_.cookSound ? "Fry1" : "";
    allMenu = rules_.menus;
    allIngr = rules_.ingredients;
    panMenuPath = rules_.menuPath;
    baseCooktime.assign(allMenu.size(), 1);
}

// The callbacks hold a Ref rather than this, so one that fires after the vessel is gone does
// nothing.
void WokVessel::Start() {
    CookingVessel::Start();
    menuSprite.assign(3, nullptr);
    eng::Ref<WokVessel> self(this);
    onRawFrame = [self](int frame) {
        WokVessel* v = self.get();
        if (!v || !v->panDone) return;
        const std::vector<eng::SpritePtr>& frames = v->RawFrames();
        // The frame number is clamped to the list: with four pictures, frame 7 shows the last one,
        // index 3.
        if (!frames.empty()) v->panDone->sprite = frames[static_cast<size_t>(std::clamp(frame, 0, static_cast<int>(frames.size()) - 1))];
    };
    onState = [self](VesselState s) {
        WokVessel* v = self.get();
        // Every state other than Done shows picture 1, the burnt one.
        if (v && v->panDone) v->panDone->sprite = v->menuSprite[s == VesselState::Done ? 0 : 1];
    };
    doneName = [self](const std::string& item) {
        WokVessel* v = self.get();
        return v ? v->DoneName(item) : item;
    };
}

// A menu's position is its index in recipes too, so the definition must list both in the same
// order.
void WokRules::ReadDefinition(const StallDef& def, size_t wordField) {
    ingredients.clear();
    for (const IngredientDef& i : def.ingredients) ingredients.push_back(i.code);
    menus.clear();
    for (const MenuDef& m : def.menus) menus.push_back(ItemCode::Parse(m.code).Field(wordField));
    recipes = def.recipes;
}

// All per-ingredient lists get the length of allIngr, so one index fits the flags, buttons and
// pictures. Flags set earlier are lost.
void WokVessel::InitialData() {
    menuNum = static_cast<int>(allMenu.size());
    ingrNum = static_cast<int>(allIngr.size());
    panAdd.assign(static_cast<size_t>(ingrNum), false);
    allRecipe = RecipeMatcher(ingrNum, rules_.recipes);
    ingrSprite = station::Renderers(ingredientGroup, ingrNum);
    ingrInPan = station::Children(insidePan, ingrNum);
}

void WokVessel::InitIngredient(const std::vector<int>& unlockRef) {
    InitialData();
    selfListener = frypan;
    station::IngredientShelf().OpenButtons(ingredientGroup, ingrLock, ingrUnlock, unlockRef, allIngr,
                                           station::Call(this, &WokVessel::AddIngredient));
    // By position: tap, finger down, finger up with something dropped, and placed.
    station::BindVessel(frypan, {station::Call(this, &WokVessel::TapPan), station::Call(this, &WokVessel::PickPan),
                                 station::Call(this, &WokVessel::RefuseItem), station::Call(this, &WokVessel::CleanPan)});
}

int WokVessel::IngredientIndex(const std::string& word) const {
    auto it = std::find(allIngr.begin(), allIngr.end(), word);
    return it == allIngr.end() ? -1 : static_cast<int>(it - allIngr.begin());
}

bool WokVessel::Has(const std::string& word) const {
    const int i = IngredientIndex(word);
    return i >= 0 && static_cast<size_t>(i) < panAdd.size() && panAdd[static_cast<size_t>(i)];
}

void WokVessel::AddIngredient(InteractListener* thisIngr) {
    if (!thisIngr) return;
    // Once the stirring is complete the vessel takes nothing more until CleanPan restarts the
    // counter.
    if (stir.Finished()) {
        eng::Log("Tap finished, can't add");
        return;
    }
    const std::string& text = thisIngr->selfText;
    int i = IngredientIndex(text);
    if (i < 0 || static_cast<size_t>(i) >= panAdd.size()) return;
    // A stall may map the ingredient to another flag or refuse it with -1, so the duplicate test
    // has to come after this.
    i = AddIndex(i);
    if (i < 0) return;
    if (panAdd[static_cast<size_t>(i)]) {
        eng::Log("Already add " + text + " to " + rules_.vesselName);
        return;
    }
    // Set before the animation starts, because the animation reads this flag to decide whether to
    // show the picture.
    panAdd[static_cast<size_t>(i)] = true;
    AnimIngrediant(thisIngr->gameObject(), i);
    if (rules_.logAdd) eng::Log("Add " + text + " into " + rules_.vesselName);
    // A new ingredient discards the taps so far: after three taps and one more ingredient, the
    // count starts over.
    stir.Restart();
    ++addCount;
    PlaySfx("Choose");
}

// For example, with minStir 2, stirNeeds {A} and stirAnyOf {B, C}, A with B can be stirred, but B
// with C can't, as A is missing.
bool WokVessel::CheckStirable() const {
    if (rules_.logAddCount) eng::Log("addCount: " + std::to_string(addCount));
    if (addCount < rules_.minStir) return false;
    for (const std::string& w : rules_.stirNeeds)
        if (!Has(w)) return false;
    if (rules_.stirAnyOf.empty()) return true;
    return std::any_of(rules_.stirAnyOf.begin(), rules_.stirAnyOf.end(), [this](const std::string& w) { return Has(w); });
}

void WokVessel::TapPan(InteractListener*) {
    // The finger came up without a drag, so the press must not lift the vessel later.
    drag.Disarm();
    if (isBlockTap) {
        eng::Log("Tap blocked");
        return;
    }
    if (stir.Finished()) {
        eng::Log("Already done");
        return;
    }
    if (!CheckStirable()) {
        eng::Log("Has nothing to tap!");
        return;
    }
    eng::Log(rules_.tapLog);
    // Each accepted tap sets the full stirring time again, which Update counts down to swap the
    // flippers.
    mixCount = mixTime;
    StartCoroutine(AnimPan());
    PlaySfx("Mix");
    if (stir.Tap() == TapCounter::Result::Completed) FifthTap();
}

int WokVessel::FindMenu() const {
    // A stall may set minStir below 2; a single ingredient still never matches a recipe.
    if (addCount < 2) return -1;
    return allRecipe.Find(panAdd);
}

// Pictures are numbered by menu, followed by the two for unmatched mixes. With four menus, 0 to 3
// are dishes, 4 is the unlucky mix and 5 the lucky one.
void WokVessel::FifthTap() {
    const int m = FindMenu();
    thisCookTime = defaultTime;
    std::string word;
    int picture = 0;
    if (m >= 0) {
        word = allMenu[static_cast<size_t>(m)];
        thisCookTime = static_cast<size_t>(m) < baseCooktime.size() ? baseCooktime[static_cast<size_t>(m)] : defaultTime;
        picture = m;
    } else {
        const bool lucky = RecipeMatcher::LuckRoll(luckRate);
        word = UnmatchedWord(lucky);
        picture = lucky ? menuNum + 1 : menuNum;
    }
    // Only the pictures go; the flags in panAdd stay set until CleanPan.
    for (int i = 0; i < ingrNum; ++i) ShowPicture(i, false);
    cookingItem = word;  // the raw frames' family reads it
    if (panDone) panDone->SetEnabled(true);
    StartCook(thisCookTime, word);
    StartCoroutine(SetMenuSprite(picture));
}

void WokVessel::ShowPicture(int index, bool on) {
    if (index < 0 || index >= static_cast<int>(ingrInPan.size())) return;
    if (eng::GameObject* pic = ingrInPan[static_cast<size_t>(index)]) pic->SetActive(on);
}

void WokVessel::PickPan(InteractListener*) {
    drag.Press(isAnim, addCount);
}

void WokVessel::Update() {
    eng::Vec3 at;
    // Begins has already disarmed the drag when LiftTo fails because something else is carried;
    // the vessel then stays put and keeps cooking.
    if (drag.Begins(at) && station::LiftTo(frypan, at)) {
        isBlockTap = true;
        Pause();
    }
    if (mixCount > 0) {
        mixCount -= eng::Time::deltaTime();
        const bool stirring = mixCount > 0;
        // With 0.3 left and frames of 0.2 seconds, the first leaves 0.1 and still stirs; the
        // second goes below zero, is set to 0 and brings back the resting flipper.
        if (!stirring) mixCount = 0;
        if (flipper.size() > 1) {
            if (flipper[0]) flipper[0]->SetActive(!stirring);
            if (flipper[1]) flipper[1]->SetActive(stirring);
        }
    }
}

void WokVessel::RefuseItem(InteractListener*) {
    // False means the carried item was something else, so the vessel's own drag and countdown are
    // left alone.
    if (!station::PutBack(frypan)) return;
    drag.Disarm();
    isBlockTap = false;
    Resume();
}

// Runs when the vessel has been placed, on a plate for instance. Clearing the flags also keeps an
// ingredient animation still under way from showing its picture.
void WokVessel::CleanPan(InteractListener*) {
    addCount = 0;
    for (int i = 0; i < ingrNum; ++i) ShowPicture(i, false);
    std::fill(panAdd.begin(), panAdd.end(), false);
    if (frypan) {
        frypan->ReturnSelf();
        // Lifting shrinks the vessel for carrying, so its full size is set again here.
        frypan->transform().SetLocalScale({1, 1, 1});
    }
    if (panDone) panDone->SetEnabled(false);
    stir.Restart();
    Clear();
    // The lift blocked taps, and a placed vessel doesn't pass through RefuseItem to unblock them.
    isBlockTap = false;
}

void WokVessel::SetPickerActive(int index, bool isActive) {
    station::IngredientShelf().SetActive(ingredientGroup, index, isActive);
}

void WokVessel::SetCookTime(float multiplier) {
    // The times are scaled in place, so a second call multiplies the result of the first.
    // Unmatched mixes use defaultTime, which isn't touched.
    for (int& t : baseCooktime) t = ScaledCookTime(t, multiplier);
}

void WokVessel::AnimIngrediant(eng::GameObject* button, int index) {
    const std::string key = button ? button->name : std::string();
    // Reads the flag when called, not when created, so the delayed picture follows what the vessel
    // holds by then.
    const auto added = [this, index] { return static_cast<size_t>(index) < panAdd.size() && panAdd[static_cast<size_t>(index)]; };
    if (rules_.animTestsKey && station::Running(animItems, key)) {
        // Already pulsing: the picture still shows what is in the vessel.
        ShowPicture(index, added());
        return;
    }
    if (!rules_.animTestsKey) eng::Log("itemname: " + key);
    // While this is set, a press doesn't arm the drag, so the vessel can't be lifted in
    // mid-animation.
    isAnim = true;
    StartCoroutine(station::IngredientIn(
            &animItems, button, scaleSpeed,
            [this, index, added]() -> eng::GameObject* {
                // Emptied meanwhile: nothing to show.
                if (!added() || state != VesselState::Empty || static_cast<size_t>(index) >= ingrInPan.size()) return nullptr;
                // Reached only while the vessel is still Empty: once cooking has begun, FifthTap
                // has hidden the ingredients and a late drop must not bring one back.
                return ingrInPan[static_cast<size_t>(index)];
            },
            [this] { isAnim = false; }));
}

eng::Routine WokVessel::AnimPan() {
    // A tap during a shake leaves before touching isAnim, so the running shake alone clears it.
    if (station::Running(animItems, rules_.shakeKey)) co_return;
    isAnim = true;
    co_await station::Shake(&animItems, frypan ? frypan->gameObject() : nullptr, rules_.shakeKey, scaleSpeed);
    isAnim = false;
}

// Menu index 3 loads menuPath + "3_0" as the cooked picture and "3_1" as the burnt one, with a
// frame between the two loads.
eng::Routine WokVessel::SetMenuSprite(int menuIndex) {
    if (rules_.logMenuIndex) eng::Log("Call menuindex: " + std::to_string(menuIndex));
    const std::string base = panMenuPath + std::to_string(menuIndex);
    if (menuSprite.size() < 3) menuSprite.assign(3, nullptr);
    menuSprite[0] = eng::Resources::LoadSprite(base + "_0");
    co_await eng::EndOfFrame{};
    menuSprite[1] = eng::Resources::LoadSprite(base + "_1");
    co_await eng::EndOfFrame{};
}

void WokVessel::RemapCopy(const eng::CopyMap& m) {
    // The base class maps its own pointers; the line after it must list each scene pointer this
    // class adds.
    CookingVessel::RemapCopy(m);
    m(ingredientGroup, ingrSprite, frypan, flipper, insidePan, ingrInPan, panDone);
}
