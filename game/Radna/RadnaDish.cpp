/*
 * Connects the serving plates to the shared station helpers through a PlateRow, whose callbacks
 * look a dish's code up in listenItem and take its picture from the same position in foodSprite.
 * PlaceDish offers the carried item to that row and either starts the plate's animation or refuses
 * the item. Picking up and clearing also go through the row's values.
 */
#include "game/Radna/RadnaDish.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/Stations.h"
#include "game/Utility/SoundController.h"

void RadnaDish::Start() {
    // Cleared first, so running Start again does not list the plates twice.
    allDish.clear();
    if (!dishGroup) return;
    for (int i = 0; i < dishCount && i < dishGroup->childCount(); ++i)
        allDish.push_back(dishGroup->GetChild(i)->gameObject()->GetComponent<eng::SpriteRenderer>());
}

station::PlateRow RadnaDish::Row() {
    station::PlateRow row;
    eng::Ref<RadnaDish> self(this);
    row.accepts = [self](const std::string& code) {
        RadnaDish* d = self.get();
        if (!d) return false;
        const auto at = std::find(d->listenItem.begin(), d->listenItem.end(), code);
        const int k = at == d->listenItem.end() ? -1 : static_cast<int>(at - d->listenItem.begin());
        eng::Log("Found at " + std::to_string(k));
        return k >= 0;
    };
    row.shown = [self](InteractListener* plate, const std::string& code) {
        RadnaDish* d = self.get();
        if (!d || !plate->selfSprite) return;
        const auto at = std::find(d->listenItem.begin(), d->listenItem.end(), code);
        // For an unknown code k equals listenItem.size(), which a longer foodSprite could still
        // hold, so both tests below are needed. With 7 codes and 7 pictures, an unknown code gives
        // k = 7 and the picture is switched off.
        const size_t k = static_cast<size_t>(at - d->listenItem.begin());
        const bool on = at != d->listenItem.end() && k < d->foodSprite.size();
        plate->selfSprite->sprite = on ? d->foodSprite[k] : nullptr;
        plate->selfSprite->SetEnabled(on);
    };
    return row;
}

void RadnaDish::SetDish(int num) {
    station::OpenPlates(dishGroup, dishCount, num, dishSprite, Row().empty,
                        {station::Call(this, &RadnaDish::PlaceDish), station::Call(this, &RadnaDish::SelectDish),
                         station::Call(this, &RadnaDish::ClearDish)});
}

void RadnaDish::PlaceDish(InteractListener* dishSel) {
    GameplayComponent* gc = GameplayComponent::main.get();
    InteractListener* carried = gc ? gc->objPicking.get() : nullptr;
    if (!carried || !dishSel) return;
    const std::string c = carried->selfText;
    eng::Log("PlaceItem = " + c);
    const station::PlateRow row = Row();
    // A plate takes a dish only while its text is the empty code, and never itself. Both failures
    // fall through to the refusal at the end.
    if (dishSel->selfText == row.empty) {
        if (carried != dishSel && row.Take(dishSel, carried)) {
            StartCoroutine(AddAnim(dishSel->gameObject()));
            return;
        }
        eng::Log("Can't place " + c + " to the dish!");
    } else {
        eng::Log("This dish isn't empty!");
    }
    station::RefuseOnPlate(carried);
}

void RadnaDish::SelectDish(InteractListener* dishSel) { station::PickPlate(dishSel, Row().empty); }

void RadnaDish::ClearDish(InteractListener* dishSel) { Row().Emptied(dishSel); }

eng::Routine RadnaDish::AddAnim(eng::GameObject* plate) { return station::PlateTook(&animItems, plate, scaleSpeed); }

// A plate pointer added to the class belongs in this list too.
void RadnaDish::RemapCopy(const eng::CopyMap& m) {
    m(dishGroup, allDish);
}
