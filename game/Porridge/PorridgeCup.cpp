#include "game/Porridge/PorridgeCup.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/ItemCode.h"
#include "game/Gameplay/Stations.h"
#include "game/Utility/SoundController.h"

namespace {

constexpr const char* kCup = "Cup";

// Menu indices of the finished pictures.
constexpr int kFishGruel = 1, kPorkPorridge = 2, kChickenPorridge = 3, kShrimpPorridge = 4, kBloodSoup = 5;

// A tray item's code is its tray number; anything else (the cookie jar) is no ingredient.
int TrayNumber(const std::string& code) {
    const int n = ItemCode::Parse(code).IntField(0);
    return ItemCode::Parse(code).Size() == 1 && n >= 0 && n < PorridgeCup::TrayCount ? n : -1;
}

}  // namespace

std::string PorridgeCup::EmptyCode() { return ItemCode{kCup, "-"}; }
std::string PorridgeCup::CupCode(const std::string& dish) { return ItemCode{kCup, dish}; }

std::vector<int> PorridgeCup::AcceptList(int type) {
    switch (type) {
        case kEmpty: return {Rice, Congee, Soup};
        case kRiceBase: return {Radish, Coriander, Fish, Soup};
        case kCongeeBase: return {Chicken, Shrimp, MincedPork};
        case kCongeeMeat: return {Ginger, Coriander, Egg};
        case kSoupBase: return {GourdLeaves, MincedPork, BloodPudding, PorkOrgans};
        default: return {};
    }
}

void PorridgeCup::Start() {
    ingreInCup.clear();
    ingreCount = insideCup ? std::max(insideCup->childCount() - 1, 0) : 0;
    for (int n = 0; n < ingreCount; ++n) ingreInCup.push_back(insideCup->GetChild(n)->gameObject());
    addIngre.assign(static_cast<size_t>(std::max<int>(ingreCount, TrayCount)), false);
    InitialSelf();
}

void PorridgeCup::InitialSelf() {
    if (cup) {
        station::BindDropTarget(cup);
        cup->onMouseDown = [this](InteractListener* l) { PickCup(l); };
        cup->onMouseUp = [this](InteractListener* l) { AddIngredient(l); };
        cup->onPlace = [this](InteractListener* l) { CleanCup(l); };
    }
    SetListenMenu(kEmpty);
}

void PorridgeCup::SetListenMenu(int type) {
    listenIngre = AcceptList(type);
    if (type == kRiceBase) eng::Log("Set Gruel");
    curMenu = type;
}

void PorridgeCup::ShowIngredient(int n, bool shown) {
    if (n >= 0 && n < static_cast<int>(ingreInCup.size()) && ingreInCup[static_cast<size_t>(n)])
        ingreInCup[static_cast<size_t>(n)]->SetActive(shown);
}

void PorridgeCup::Take(int n) {
    listenIngre.erase(std::remove(listenIngre.begin(), listenIngre.end(), n), listenIngre.end());
}

void PorridgeCup::AddIngredient(InteractListener*) {
    GameplayComponent* gc = GameplayComponent::main.get();
    InteractListener* carried = gc ? gc->objPicking.get() : nullptr;
    if (!carried) return;
    if (carried->selfText.find(kCup) != std::string::npos) {
        gc->ReleaseItem(carried);
        return;
    }
    const int n = TrayNumber(carried->selfText);
    if (n >= 0 && !listenIngre.empty()) {
        eng::Log("Pickitem = " + std::to_string(n));
        if (std::find(listenIngre.begin(), listenIngre.end(), n) != listenIngre.end()) {
            addIngre[static_cast<size_t>(n)] = true;
            ShowIngredient(n, true);
            StartCoroutine(AddAnim(gameObject()));
            eng::Log("Put ingre: " + std::to_string(n));
            eng::Log("curMenu: " + std::to_string(curMenu));
            switch (curMenu) {
                case kEmpty:
                    if (n == Soup) SetListenMenu(kSoupBase);
                    else if (n == Congee) SetListenMenu(kCongeeBase);
                    else if (n == Rice) {
                        if (cup) cup->selfText = CupCode("Rice");
                        SetListenMenu(kRiceBase);
                    }
                    break;
                case kRiceBase:
                    if (cup) cup->selfText = EmptyCode();
                    Take(n);
                    if (listenIngre.empty()) {
                        SetDone(kFishGruel);
                        if (cup) cup->selfText = CupCode("FishGruel");
                    }
                    break;
                case kCongeeBase:
                    SetListenMenu(kCongeeMeat);
                    break;
                case kCongeeMeat:
                    Take(n);
                    if (listenIngre.empty()) {
                        if (addIngre[MincedPork]) {
                            SetDone(kPorkPorridge);
                            if (cup) cup->selfText = CupCode("PorkPorridge");
                        } else if (addIngre[Chicken]) {
                            SetDone(kChickenPorridge);
                            if (cup) cup->selfText = CupCode("ChickenPorridge");
                        } else if (addIngre[Shrimp]) {
                            SetDone(kShrimpPorridge);
                            if (cup) cup->selfText = CupCode("ShrimpPorridge");
                        }
                    }
                    break;
                case kSoupBase:
                    Take(n);
                    if (listenIngre.empty()) {
                        SetDone(kBloodSoup);
                        if (cup) cup->selfText = CupCode("BloodSoup");
                    }
                    break;
                default: break;
            }
        } else {
            eng::Log("Cant put: " + carried->selfText);
        }
    }
    // The tray item itself never stays in the cup: it goes back to its tray.
    carried->MouseUpAction();
}

void PorridgeCup::PickCup(InteractListener* thisCup) {
    GameplayComponent* gc = GameplayComponent::main.get();
    if (!gc || !thisCup || !gc->CheckPickable()) return;
    if (curMenu == kEmpty) {
        eng::Log("Nothing to pick on dish");
        return;
    }
    gc->PickItem(thisCup);
}

void PorridgeCup::SetDone(int menuID) {
    for (eng::GameObject* pic : ingreInCup)
        if (pic) pic->SetActive(false);
    if (!cupDone) return;
    if (menuID >= 0 && menuID < static_cast<int>(foodDone.size())) cupDone->sprite = foodDone[static_cast<size_t>(menuID)];
    cupDone->SetEnabled(true);
}

void PorridgeCup::CleanCup(InteractListener* thisCup) {
    SetListenMenu(kEmpty);
    if (cup) cup->selfText = EmptyCode();
    for (eng::GameObject* pic : ingreInCup)
        if (pic) pic->SetActive(false);
    std::fill(addIngre.begin(), addIngre.end(), false);
    if (cupDone) cupDone->SetEnabled(false);
    if (thisCup) thisCup->ReturnSelf();
}

bool PorridgeCup::CheckAddIngre(int index) const {
    return index >= 0 && index < static_cast<int>(addIngre.size()) && addIngre[static_cast<size_t>(index)];
}

eng::Routine PorridgeCup::AddAnim(eng::GameObject* target) {
    if (SoundController* sc = SoundController::instance.get()) sc->PlaySfx("Choose");
    if (!target) co_return;
    eng::TweenScaleTo(target, {1.05f, 1.05f, 1}, scaleSpeed);
    co_await eng::WaitSeconds(scaleSpeed);
    eng::TweenScaleTo(target, {1, 1, 1}, scaleSpeed);
}
