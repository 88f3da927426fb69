/*
 * Runs the row of plates that take finished dishes from the vessel and go out to customers.
 * SetDish opens the stage's plates and binds three events: a drop goes to PlaceDish, a press to
 * SelectDish and a placed plate to ClearDish. A plate's selfText is its whole state: the empty
 * code, or that code joined with the dish it holds. WokSingleDish matches a dropped code against
 * listenItem, and the position found there also picks the picture.
 */
#include "game/Gameplay/WokDish.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/ItemCode.h"
#include "game/Gameplay/Stations.h"
#include "game/Utility/SoundController.h"

void WokDish::Start() { Gather(); }

void WokDish::Gather() {
    // Start and SetDish both come here in either order; a filled allDish makes the later call do
    // nothing.
    if (!allDish.empty() || !dishGroup) return;
    for (int i = 0; i < dishCount && i < dishGroup->childCount(); ++i)
        allDish.push_back(dishGroup->GetChild(i)->gameObject()->GetComponent<eng::SpriteRenderer>());
}

InteractListener* WokDish::Plate(int i) const {
    if (!dishGroup || i < 0 || i >= dishGroup->childCount()) return nullptr;
    return dishGroup->GetChild(i)->gameObject()->GetComponent<InteractListener>();
}

void WokDish::SetDish(int num) {
    Gather();
    // The handlers go by position: finger up (drop), finger down (lift), placed (empty again).
    station::OpenPlates(dishGroup, dishCount, num, dishSprite, EmptyCode(),
                        {station::Call(this, &WokDish::PlaceDish), station::Call(this, &WokDish::SelectDish),
                         station::Call(this, &WokDish::ClearDish)});
}

void WokDish::SelectDish(InteractListener* dishSel) { station::PickPlate(dishSel, EmptyCode()); }

eng::Routine WokDish::AddAnim(eng::GameObject* dish) { return station::PlateTook(&animItems, dish, scaleSpeed); }

// Built the same way as the code PlaceDish writes on a plate, so a served plate and an order can
// be compared as plain text.
std::string WokSingleDish::MenuCode(const std::string& word) {
    return ItemCode{Empty(), ItemCode::Vessel(word, VesselState::Done)}.Text();
}

void WokSingleDish::Start() {
    WokDish::Start();
    if (foodSprite.size() < listenItem.size())
        eng::Log("Plates have " + std::to_string(foodSprite.size()) + " pictures for " +
                 std::to_string(listenItem.size()) + " dishes");
}

void WokSingleDish::PlaceDish(InteractListener* dishSel) {
    GameplayComponent* gc = GameplayComponent::main.get();
    // Past this line the carried item is used without a null test, so CheckPickable() must be
    // false only while something is carried.
    if (!gc || !dishSel || gc->CheckPickable()) return;
    InteractListener* carried = gc->objPicking.get();
    const std::string code = carried->selfText;
    eng::Log("PlaceItem = " + code);
    std::string message = "This dish isn't empty!";
    if (dishSel->selfText == Empty()) {
        auto it = std::find(listenItem.begin(), listenItem.end(), code);
        // k indexes listenItem and foodSprite alike, so both lists must keep the same order. With
        // three codes and two pictures, the third code gives k = 2 and a null sprite.
        const int k = it == listenItem.end() ? -1 : static_cast<int>(it - listenItem.begin());
        eng::Log("Found at " + std::to_string(k));
        if (k >= 0) {
            // A dish without a picture is still taken; it shows as an empty plate.
            if (dishSel->selfSprite) {
                dishSel->selfSprite->sprite = static_cast<size_t>(k) < foodSprite.size() ? foodSprite[static_cast<size_t>(k)] : nullptr;
                dishSel->selfSprite->SetEnabled(true);
            }
            // The plate stops being empty before the carried item is placed; the item's own place
            // handler then empties it.
            dishSel->selfText = ItemCode{Empty(), code}.Text();
            gc->PlaceItem(carried);
            StartCoroutine(AddAnim(dishSel->gameObject()));
            return;
        }
        message = "Can't place " + code + " to the dish!";
    }
    eng::Log(message);
    // Both refusals end here: a plate already in use and a code that isn't listed.
    station::RefuseOnPlate(carried);
}

void WokSingleDish::ClearDish(InteractListener* dishSel) {
    if (!dishSel) return;
    if (dishSel->selfSprite) {
        dishSel->selfSprite->sprite = nullptr;
        dishSel->selfSprite->SetEnabled(false);
    }
    // The empty code is what lets PlaceDish accept the next dish.
    dishSel->selfText = Empty();
    dishSel->ReturnSelf();
}

void WokDish::RemapCopy(const eng::CopyMap& m) {
    m(dishGroup, allDish);
}
