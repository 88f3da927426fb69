/*
 * Turns ingredients dropped on a cup into a dish by means of a small state machine. AddIngredient
 * takes what the player is carrying, checks it against listenIngre and advances: a new state swaps
 * in its accept list through SetListenMenu, while a topping is struck off the current list by
 * Take. When the list runs empty, Finish shows the dish and writes its menu code on the cup's
 * listener. CleanCup resets state, code, pictures and flags together. Start has to run before the
 * first drop, since it sizes the arrays that drops write to.
 */
#include "game/Porridge/PorridgeCup.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/ItemCode.h"
#include "game/Gameplay/StallDef.h"
#include "game/Gameplay/Stations.h"
#include "game/Porridge/GamePorridgeMain.h"
#include "game/Utility/SoundController.h"

namespace {


using M = GamePorridgeMain;

// The stall's menu codes are the codes of finished cups.
std::string MenuCode(int menu) {
    const auto& menus = PorridgeDef().menus;
    // An index outside the menus gives the code of an empty cup instead of reading past the list.
    return menu >= 0 && static_cast<size_t>(menu) < menus.size() ? menus[static_cast<size_t>(menu)].code : PorridgeCup::EmptyCode();
}

// A tray item's code is its tray number; anything else (the cookie jar) is no ingredient.
int TrayNumber(const std::string& code) {
    // A tray code is a single field: "5" gives 5. A code with two fields, or a number from 14 up,
    // gives -1.
    const ItemCode c = ItemCode::Parse(code);
    const int n = c.IntField(0);
    return c.Size() == 1 && n >= 0 && n < PorridgeCup::TrayCount ? n : -1;
}

}  // namespace

std::string PorridgeCup::EmptyCode() { return ItemCode{std::string(ItemCode::kCup), "-"}; }
std::string PorridgeCup::CupCode(const std::string& dish) { return ItemCode{std::string(ItemCode::kCup), dish}; }

// The state decides what an item counts as: Soup is a base in an empty cup but a topping over
// rice, and MincedPork is the meat of a congee but one of four additions to soup.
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
    // The last child is not an ingredient picture, so fifteen children give 14. The max keeps a
    // childless transform from giving -1.
    ingreCount = insideCup ? std::max(insideCup->childCount() - 1, 0) : 0;
    for (int n = 0; n < ingreCount; ++n) ingreInCup.push_back(insideCup->GetChild(n)->gameObject());
    // There are at least TrayCount flags, however few pictures the scene has, because
    // AddIngredient indexes them by tray number without a check of its own.
    addIngre.assign(static_cast<size_t>(std::max<int>(ingreCount, TrayCount)), false);
    InitialSelf();
}

void PorridgeCup::InitialSelf() {
    if (cup) {
        station::BindDropTarget(cup);
        // The handlers capture this, so the listener must not call them once this object is gone.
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
    if (ItemCode::IsCup(carried->selfText)) {
        gc->ReleaseItem(carried);
        return;
    }
    const int n = TrayNumber(carried->selfText);
    // Finish is called when the list has just run empty, so a finished cup takes nothing more
    // until CleanCup fills the list again.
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
                        // Plain rice can be served at once, so it gets its code here without
                        // Finish, which leaves its picture showing and the state open for
                        // toppings.
                        if (cup) cup->selfText = MenuCode(M::kRice);
                        SetListenMenu(kRiceBase);
                    }
                    break;
                case kRiceBase:
                    // With a topping in, this is no longer plain rice, so the cup carries the
                    // empty code until Radish, Coriander, Fish and Soup are all in.
                    if (cup) cup->selfText = EmptyCode();
                    Take(n);
                    if (listenIngre.empty()) Finish(M::kFishGruel);
                    break;
                case kCongeeBase:
                    // Swapping the list drops the other two meats, so just one meat flag is set
                    // when the dish is named below.
                    SetListenMenu(kCongeeMeat);
                    break;
                case kCongeeMeat:
                    Take(n);
                    if (listenIngre.empty()) {
                        // The dish is named by its meat.
                        if (addIngre[MincedPork]) Finish(M::kPorkPorridge);
                        else if (addIngre[Chicken]) Finish(M::kChickenPorridge);
                        else if (addIngre[Shrimp]) Finish(M::kShrimpPorridge);
                    }
                    break;
                case kSoupBase:
                    Take(n);
                    if (listenIngre.empty()) Finish(M::kBloodSoup);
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
    // curMenu keeps its state after Finish, so a finished cup can be lifted. So can a half-filled
    // soup, which still carries the empty code.
    if (curMenu == kEmpty) {
        eng::Log("Nothing to pick on dish");
        return;
    }
    gc->PickItem(thisCup);
}

void PorridgeCup::Finish(int menu) {
    SetDone(menu);
    if (cup) cup->selfText = MenuCode(menu);
}

void PorridgeCup::SetDone(int menuID) {
    for (eng::GameObject* pic : ingreInCup)
        if (pic) pic->SetActive(false);
    if (!cupDone) return;
    // For an index without a picture the old sprite stays, and the renderer is switched on all the
    // same.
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
    // Grows the target to 1.05 and then returns it to 1, about 0.2 seconds in all with scaleSpeed
    // at 0.1. The scales are absolute, so the target's resting scale has to be 1.
    eng::TweenScaleTo(target, {1.05f, 1.05f, 1}, scaleSpeed);
    co_await eng::WaitSeconds(scaleSpeed);
    eng::TweenScaleTo(target, {1, 1, 1}, scaleSpeed);
}

void PorridgeCup::RemapCopy(const eng::CopyMap& m) {
    m(insideCup, ingreInCup, cupDone, cup);
}
