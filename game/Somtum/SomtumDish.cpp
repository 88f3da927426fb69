/*
 * Runs the row of plates, from opening them to taking the carried item and clearing a plate again.
 * The lists listenItem and foodSprite run in parallel: a code's position in the first picks its
 * picture in the second. What a plate accepts and shows is decided by two callbacks on the shared
 * row, which HookRow must set before food is placed.
 */
#include "game/Somtum/SomtumDish.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Utility/SoundController.h"

void SomtumDish::Start() { Collect(); }

// The real number of children replaces dishCount, so the row follows the scene; clearing first
// keeps a second call from doubling the list.
void SomtumDish::Collect() {
    allDish.clear();
    if (!dishGroup) return;
    dishCount = dishGroup->childCount();
    for (int i = 0; i < dishCount; ++i)
        allDish.push_back(dishGroup->GetChild(i)->gameObject()->GetComponent<eng::SpriteRenderer>());
}

void SomtumDish::SetDish(int num) {
    if (!dishGroup) return;
    // The set-up may come before this object's first frame.
    if (allDish.empty()) Collect();
    HookRow();
    station::OpenPlates(dishGroup, dishCount, num, dishSprite, row.empty,
                        {[this](InteractListener* d) { PlaceDish(d); }, [this](InteractListener* d) { SelectDish(d); },
                         [this](InteractListener* d) { ClearDish(d); }});
}

void SomtumDish::HookRow() {
    row.accepts = [this](const std::string& code) {
        return std::find(listenItem.begin(), listenItem.end(), code) != listenItem.end();
    };
    row.shown = [this](InteractListener* plate, const std::string& code) {
        if (!plate->selfSprite) return;
        const auto it = std::find(listenItem.begin(), listenItem.end(), code);
        const auto k = static_cast<size_t>(it - listenItem.begin());
        plate->selfSprite->sprite = it != listenItem.end() && k < foodSprite.size() ? foodSprite[k] : nullptr;
        plate->selfSprite->SetEnabled(it != listenItem.end());
    };
}

void SomtumDish::PlaceDish(InteractListener* dishSel) {
    GameplayComponent* gc = GameplayComponent::main.get();
    InteractListener* carried = gc ? gc->objPicking.get() : nullptr;
    if (!carried || !dishSel) return;
    const std::string c = carried->selfText;
    eng::Log("PlaceItem = " + c);
    if (dishSel->selfText == row.empty) {
        const auto it = std::find(listenItem.begin(), listenItem.end(), c);
        const int k = it == listenItem.end() ? -1 : static_cast<int>(it - listenItem.begin());
        eng::Log("Found at " + std::to_string(k));
        if (k >= 0) {
            row.Take(dishSel, carried);
            StartCoroutine(AddAnim(dishSel->gameObject()));
            return;
        }
        eng::Log("Can't place " + c + " to the dish!");
    } else {
        eng::Log("This dish isn't empty!");
    }
    // Both an occupied plate and a code outside listenItem end here; an accepted item has already
    // returned above.
    station::RefuseOnPlate(carried);
}

void SomtumDish::SelectDish(InteractListener* dishSel) { station::PickPlate(dishSel, row.empty); }

void SomtumDish::ClearDish(InteractListener* dishSel) { row.Emptied(dishSel); }

eng::Routine SomtumDish::AddAnim(eng::GameObject* plate) { return station::PlateTook(&animItems, plate, scaleSpeed); }

void SomtumDish::RemapCopy(const eng::CopyMap& m) {
    m(dishGroup, allDish);
    // The row's callbacks capture this, so a copy must make its own or it would work on the
    // original's lists; a row not hooked yet waits for SetDish.
    if (row.accepts) HookRow();
}
