#include "game/Noodle/NoodleDish.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Utility/SoundController.h"

namespace {
const std::string kEmpty = "Dish";
}  // namespace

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

void NoodleDish::SetDish(int num) {
    if (!dishGroup) return;
    eng::Ref<NoodleDish> self(this);
    for (int k = 0; k < dishCount && k < dishGroup->childCount(); ++k) {
        eng::GameObject* plate = dishGroup->GetChild(k)->gameObject();
        eng::SpriteRenderer* pic = k < static_cast<int>(allDish.size()) ? allDish[static_cast<size_t>(k)] : nullptr;
        const size_t look = k < num ? 1 : 0;
        if (pic && look < dishSprite.size()) pic->sprite = dishSprite[look];
        if (k >= num) {
            if (auto* col = plate->GetComponent<eng::BoxCollider2D>()) col->SetEnabled(false);
            continue;
        }
        InteractListener* l = plate->GetComponent<InteractListener>();
        if (!l) continue;
        l->selfText = kEmpty;
        l->onStay = [](InteractListener* d) {
            if (GameplayComponent* gc = GameplayComponent::main.get()) gc->PointingItem(d);
        };
        l->onExit = [](InteractListener* d) {
            if (GameplayComponent* gc = GameplayComponent::main.get()) gc->UnpointItem(d);
        };
        l->onMouseUp = [self](InteractListener* d) {
            if (NoodleDish* s = self.get()) s->PlaceDish(d);
        };
        l->onMouseDown = [self](InteractListener* d) {
            if (NoodleDish* s = self.get()) s->SelectDish(d);
        };
        l->onPlace = [self](InteractListener* d) {
            if (NoodleDish* s = self.get()) s->ClearDish(d);
        };
    }
}

void NoodleDish::PlaceDish(InteractListener* dishSel) {
    GameplayComponent* gc = GameplayComponent::main.get();
    InteractListener* carried = gc ? gc->objPicking.get() : nullptr;
    if (!carried || !dishSel) return;
    const std::string c = carried->selfText;
    auto it = std::find(listenItem.begin(), listenItem.end(), c);
    if (dishSel->selfText == kEmpty && it != listenItem.end()) {
        const auto k = static_cast<size_t>(it - listenItem.begin());
        if (dishSel->selfSprite) {
            dishSel->selfSprite->sprite = k < foodSprite.size() ? foodSprite[k] : nullptr;
            dishSel->selfSprite->SetEnabled(true);
        }
        dishSel->selfText = kEmpty + "|" + c;
        gc->PlaceItem(carried);
        StartCoroutine(AddAnim(dishSel->gameObject()));
    } else if (c.find("Dish") != std::string::npos) {
        gc->ReleaseItem(carried);
    } else {
        carried->MouseUpAction();
    }
}

void NoodleDish::SelectDish(InteractListener* dishSel) {
    GameplayComponent* gc = GameplayComponent::main.get();
    if (!gc || !dishSel || !gc->CheckPickable()) return;
    if (dishSel->selfText != kEmpty) gc->PickItem(dishSel);
    else eng::Log("Nothing to pick on dish");
}

void NoodleDish::ClearDish(InteractListener* dishSel) {
    if (!dishSel) return;
    if (dishSel->selfSprite) {
        dishSel->selfSprite->sprite = nullptr;
        dishSel->selfSprite->SetEnabled(false);
    }
    dishSel->selfText = kEmpty;
    dishSel->ReturnSelf();
}

eng::Routine NoodleDish::AddAnim(eng::GameObject* plate) {
    if (SoundController::instance) SoundController::instance->PlaySfx("Choose");
    if (!plate) co_return;
    eng::TweenScaleTo(plate, {1.05f, 1.05f, 1}, scaleSpeed);
    co_await eng::WaitSeconds(scaleSpeed);
    eng::TweenScaleTo(plate, {1, 1, 1}, scaleSpeed);
}
