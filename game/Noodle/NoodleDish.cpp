/*
 * Runs the serving plates on top of the shared plate row: SetDish hands the row its handlers,
 * PlaceDish offers it the carried item, and the row asks back through listenItem and foodSprite
 * what to accept and draw. Row builds a new object on each call, so nothing about a plate may be
 * kept in it between calls.
 */
#include "game/Noodle/NoodleDish.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/Stations.h"
#include "game/Utility/SoundController.h"

void NoodleDish::Start() {
    allDish.clear();
    if (dishGroup)
        for (int i = 0; i < dishCount && i < dishGroup->childCount(); ++i)
            allDish.push_back(dishGroup->GetChild(i)->gameObject()->GetComponent<eng::SpriteRenderer>());
    SetDish(3);
}

InteractListener* NoodleDish::Plate(int i) const {
    if (!dishGroup || i < 0 || i >= dishGroup->childCount()) return nullptr;
    return dishGroup->GetChild(i)->gameObject()->GetComponent<InteractListener>();
}

station::PlateRow NoodleDish::Row() {
    station::PlateRow row;
    // The callbacks hold a Ref and test it, so one that runs after this component is gone accepts
    // nothing and draws nothing.
    eng::Ref<NoodleDish> self(this);
    row.accepts = [self](const std::string& code) {
        NoodleDish* s = self.get();
        return s && std::find(s->listenItem.begin(), s->listenItem.end(), code) != s->listenItem.end();
    };
    // Pictures go by position: the code at listenItem[2] shows foodSprite[2]. A code that is not
    // listed, or has no sprite at its position, hides the renderer.
    row.shown = [self](InteractListener* plate, const std::string& code) {
        NoodleDish* s = self.get();
        if (!s || !plate->selfSprite) return;
        auto it = std::find(s->listenItem.begin(), s->listenItem.end(), code);
        const auto k = static_cast<size_t>(it - s->listenItem.begin());
        plate->selfSprite->sprite = it != s->listenItem.end() && k < s->foodSprite.size() ? s->foodSprite[k] : nullptr;
        plate->selfSprite->SetEnabled(plate->selfSprite->sprite != nullptr);
    };
    return row;
}

void NoodleDish::SetDish(int num) {
    station::OpenPlates(dishGroup, dishCount, num, dishSprite, Row().empty,
                        {station::Call(this, &NoodleDish::PlaceDish), station::Call(this, &NoodleDish::SelectDish),
                         station::Call(this, &NoodleDish::ClearDish)});
}

void NoodleDish::PlaceDish(InteractListener* dishSel) {
    GameplayComponent* gc = GameplayComponent::main.get();
    InteractListener* carried = gc ? gc->objPicking.get() : nullptr;
    if (!carried || !dishSel) return;
    // The identity test comes first, so a plate released over itself is not offered to itself as
    // food.
    if (carried != dishSel && Row().Take(dishSel, carried)) {
        StartCoroutine(AddAnim(dishSel->gameObject()));
        return;
    }
    // A plate dropped on a plate, or a bowl the plate does not take, goes back.
    station::ReleaseOver(dishSel);
}

void NoodleDish::SelectDish(InteractListener* dishSel) { station::PickPlate(dishSel, Row().empty); }

void NoodleDish::ClearDish(InteractListener* dishSel) { Row().Emptied(dishSel); }

eng::Routine NoodleDish::AddAnim(eng::GameObject* plate) { return station::PlateTook(&animItems, plate, scaleSpeed); }

void NoodleDish::RemapCopy(const eng::CopyMap& m) {
    m(dishGroup, allDish);
}
