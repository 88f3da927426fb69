/*
 * Turns pressed ingredient buttons into a named salad. Each press sets a flag in mortarAdd, pounds
 * count up to doneCount, and the last pound looks the flags up in the recipes and writes the
 * resulting code into the mortar's selfText. From then until CleanMortar, the mortar takes neither
 * ingredients nor pounds. InitIngredient must run first, since it fills the tables and binds the
 * callbacks.
 */
#include "game/Somtum/SomtumMortar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/core/world.h"
#include "game/Gameplay/Stations.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Main/PlayerData.h"
#include "game/Utility/SoundController.h"

namespace {

void PlaySfx(const std::string& key) {
    if (SoundController::instance) SoundController::instance->PlaySfx(key);
}

// Bases of the salads, by ingredient index: A = chilli & garlic, fish sauce & lime, dried
// shrimp mix, vegetables; B = fermented fish, chilli & garlic, fish sauce & lime, vegetables.
std::vector<std::vector<int>> Recipes() {
    // Entry n is the recipe of SaladCodes()[n], so both lists must keep the same order. Entry 5,
    // for instance, is base B plus 12, that is {5, 6, 7, 10, 12}: TumSua, with the rice noodles.
    const std::vector<int> a = {6, 7, 8, 10}, b = {5, 6, 7, 10};
    const auto plus = [](std::vector<int> base, int i) {
        base.push_back(i);
        return base;
    };
    return {a, plus(a, 3), plus(a, 0), plus(a, 11), plus(b, 2), plus(b, 12), plus(b, 9), b, plus(b, 4), plus(b, 1)};
}

constexpr int kChilliGarlic = 6, kFishSauceLemon = 7, kVegetable = 10;
constexpr float kCarriedScale = 0.7f;

}  // namespace

const std::vector<std::string>& SomtumMortar::SaladCodes() {
    static const std::vector<std::string> codes = {"TumThai",     "TumThaiEgg",     "TumPorkNeck", "TumFruit",
                                                   "TumFreshShrimp", "TumSua",      "TumCucumber", "TumYardBean",
                                                   "TumCrabPickled", "TumSeafood"};
    return codes;
}

// These positions are the ingredient numbers used by the recipes, the constants above and the
// scene's buttons, so a code put in the middle would shift the ones after it.
const std::vector<std::string>& SomtumMortar::IngredientCodes() {
    static const std::vector<std::string> codes = {"PorkNeck",  "Seafood",     "FreshShrimp", "PickedEgg", "SaltyCrab",
                                                   "PickledFish", "ChilliGarlic", "FishSauceLemon",
                                                   "DryShrimpPeanutSugar", "Cucumber", "Vegetable", "Fruits",
                                                   "RiceNoodle"};
    return codes;
}

// The booster in slot 3 sets the rate for a lucky salad to 15 instead of the default 1; a shorter
// booster list leaves it alone.
void SomtumMortar::Start() {
    if (PlayerData::instance && PlayerData::instance->tempBooster.size() > 3 && PlayerData::instance->tempBooster[3])
        luckRate = 15;
}

void SomtumMortar::InitialData() {
    allMenu = SaladCodes();
    menuNum = static_cast<int>(allMenu.size());
    allIngr = IngredientCodes();
    ingrNum = static_cast<int>(allIngr.size());
    mortarAdd.assign(static_cast<size_t>(ingrNum), false);
    allRecipe = RecipeMatcher(ingrNum, Recipes());
    pounds.doneCount = doneCount;
    ingrSprite = station::Renderers(ingredientGroup, ingrNum);
    ingrInMortar = station::Children(insideMorTar, ingrNum);
}

void SomtumMortar::InitIngredient(const std::vector<int>& openSlot) {
    // Comes first because the buttons below take their codes from allIngr, which is empty until
    // then.
    InitialData();
    shelf.OpenButtons(ingredientGroup, ingrLock, ingrUnlock, openSlot, allIngr, [this](InteractListener* b) { AddIngredient(b); });
    station::BindVessel(mortar, {[this](InteractListener* m) { TapMortar(m); }, [this](InteractListener* m) { PickMortar(m); },
                                 [this](InteractListener* m) { RefuseItem(m); }, [this](InteractListener* m) { CleanMortar(m); }});
}

void SomtumMortar::AddIngredient(InteractListener* thisIngr) {
    if (!thisIngr) return;
    if (tapCount >= doneCount) {
        eng::Log("Tap finished, can't add");
        return;
    }
    const auto it = std::find(allIngr.begin(), allIngr.end(), thisIngr->selfText);
    if (it == allIngr.end()) return;
    const auto i = static_cast<size_t>(it - allIngr.begin());
    if (mortarAdd[i]) {
        eng::Log("Already add " + thisIngr->selfText + " to mortar");
        return;
    }
    mortarAdd[i] = true;
    AnimIngrediant(thisIngr->gameObject(), i < ingrInMortar.size() ? ingrInMortar[i] : nullptr);
    // A new ingredient starts the pounding over: one added after three pounds needs the full five
    // again.
    pounds.Restart();
    tapCount = pounds.tapCount;
    addCount += 1;
    PlaySfx("Choose");
}

void SomtumMortar::EndAnim(const std::string& key) {
    auto it = std::find(animItems.begin(), animItems.end(), key);
    if (it != animItems.end()) animItems.erase(it);
    // One flag for every animation: it stays up while any of them still runs.
    isAnim = !animItems.empty();
}

void SomtumMortar::AnimIngrediant(eng::GameObject* addIngr, eng::GameObject* mortarIngr) {
    if (!addIngr) return;
    if (station::Running(animItems, addIngr->name)) {
        // The button still bounces from an earlier add (the mortar was emptied meanwhile): the
        // ingredient shows at once, or it would stay hidden in the mortar.
        if (mortarIngr) mortarIngr->SetActive(true);
        return;
    }
    isAnim = true;
    StartCoroutine(station::IngredientIn(
            &animItems, addIngr, scaleSpeed,
            [this, mortarIngr]() -> eng::GameObject* {
                // Shown only while the ingredient is still in: a clean-up in the first 0.1 s emptied it.
                if (!mortarIngr || mortarIngr->activeSelf()) return nullptr;
                const auto i = static_cast<size_t>(std::find(ingrInMortar.begin(), ingrInMortar.end(), mortarIngr) - ingrInMortar.begin());
                return i < mortarAdd.size() && mortarAdd[i] ? mortarIngr : nullptr;
            },
            // One flag for every animation: it stays up while any of them still runs.
            [this] { isAnim = !animItems.empty(); }));
}

bool SomtumMortar::CheckPoundable() const {
    const auto in = [this](int i) { return static_cast<size_t>(i) < mortarAdd.size() && mortarAdd[static_cast<size_t>(i)]; };
    // These three belong to both bases, so no recipe can match without them. They are also enough
    // to pound, though each recipe has at least four ingredients, so pounding only them ends in
    // Special or TumMuor.
    return addCount >= 3 && in(kChilliGarlic) && in(kFishSauceLemon) && in(kVegetable);
}

void SomtumMortar::TapMortar(InteractListener*) {
    drag.Disarm();
    if (isBlockTap) {
        eng::Log("Tap blocked");
        return;
    }
    if (tapCount >= doneCount) {
        eng::Log("Already done");
        return;
    }
    if (!CheckPoundable()) {
        eng::Log("Has nothing to tap!");
        return;
    }
    poundCount = poundTime;
    StartCoroutine(AnimMortar());
    PlaySfx("Mix");
    const TapCounter::Result r = pounds.Tap();
    tapCount = pounds.tapCount;
    // With doneCount at 5, the first four pounds end here; only the fifth names the salad.
    if (r != TapCounter::Result::Completed) return;

    // An exact recipe wins, and luck is rolled only without one. Flags 3, 6, 7, 8 and 10 match
    // entry 1, TumThaiEgg; with 9 added they match nothing, and the roll decides between Special
    // and TumMuor.
    const int s = FindMenu();
    std::string code;
    eng::SpritePtr look;
    if (s >= 0) {
        code = allMenu[static_cast<size_t>(s)];
        look = static_cast<size_t>(s) < mortarMenu.size() ? mortarMenu[static_cast<size_t>(s)] : nullptr;
    } else if (RecipeMatcher::LuckRoll(luckRate)) {
        code = kSpecialCode;
        look = mortarSpecial;
    } else {
        code = kFailCode;
        look = mortarFail;
    }
    if (mortar) mortar->selfText = code;
    for (eng::GameObject* pic : ingrInMortar)
        if (pic) pic->SetActive(false);
    if (mortarDone) {
        mortarDone->sprite = look;
        mortarDone->gameObject()->SetActive(true);
    }
}

eng::Routine SomtumMortar::AnimMortar() {
    // A pound that comes while the last shake still runs skips the animation but is not lost,
    // since TapMortar does the counting itself.
    if (station::Running(animItems, kEmptyCode)) co_return;
    isAnim = true;
    animItems.push_back(kEmptyCode);
    if (mortar) eng::TweenShakeScale(mortar->gameObject(), {0.1f, 0.1f, 0.1f}, scaleSpeed);
    co_await eng::WaitSeconds(0.1f);
    EndAnim(kEmptyCode);
}

int SomtumMortar::FindMenu() const { return allRecipe.Find(mortarAdd, 4); }

// Only arms the drag; the lift happens in Update once the pointer has moved far enough, so a press
// can still turn out to be a tap.
void SomtumMortar::PickMortar(InteractListener*) {
    drag.Press(isAnim, addCount);
}

void SomtumMortar::Update() {
    if (poundCount > 0) {
        poundCount -= eng::Time::deltaTime();
        if (pestle.size() > 1) {
            if (pestle[0]) pestle[0]->SetActive(false);
            if (pestle[1]) pestle[1]->SetActive(true);
        }
    }
    // A separate if rather than an else, so the frame in which the time runs out already shows the
    // resting pestle: 0.02 s left minus a 0.03 s frame gives -0.01, reset to 0 here.
    if (poundCount <= 0) {
        poundCount = 0;
        if (pestle.size() > 1) {
            if (pestle[0]) pestle[0]->SetActive(true);
            if (pestle[1]) pestle[1]->SetActive(false);
        }
    }
    eng::Vec3 at;
    // Taps are blocked only after a lift that worked; RefuseItem or CleanMortar opens them again.
    if (drag.Begins(at) && station::LiftTo(mortar, at, kCarriedScale)) {
        isBlockTap = true;
        if (mortarFront) mortarFront->SetActive(false);
    }
}

// Brings a carried mortar back without touching its flags, pound count or code, so the player can
// go on with it or carry it again. When nothing was put back, the state stays as it is.
void SomtumMortar::RefuseItem(InteractListener*) {
    if (!station::PutBack(mortar)) return;
    if (mortarFront) mortarFront->SetActive(true);
    drag.Disarm();
    isBlockTap = false;
}

void SomtumMortar::CleanMortar(InteractListener*) {
    addCount = 0;
    for (eng::GameObject* pic : ingrInMortar)
        if (pic) pic->SetActive(false);
    std::fill(mortarAdd.begin(), mortarAdd.end(), false);
    if (mortarDone) mortarDone->gameObject()->SetActive(false);
    pounds.Restart();
    tapCount = pounds.tapCount;
    if (mortar) {
        mortar->ReturnSelf();
        mortar->transform().SetLocalScale({1, 1, 1});
        // Without the empty code, the mortar would still pass for the last salad when carried to a
        // plate.
        mortar->selfText = kEmptyCode;
    }
    if (mortarFront) mortarFront->SetActive(true);
    isBlockTap = false;
}

void SomtumMortar::SetIngreActive(const std::vector<int>& idList, bool isActive) {
    for (int id : idList) shelf.SetActive(ingredientGroup, id, isActive);
}

void SomtumMortar::RemapCopy(const eng::CopyMap& m) {
    m(ingredientGroup, ingrSprite, mortar, mortarFront, pestle, insideMorTar, ingrInMortar, mortarDone);
    shelf.RemapCopy(m);
}
