/*
 * Decides what happens when a carried item is dropped on a plate. A plate's whole state is its
 * selfText code: PlaceDish parses it, checks the carried code against it, and either hands over to
 * Accept, which writes the new code and shows a picture, or sends the item back. ClearDish returns
 * the plate to the empty code, from which rice can be accepted again.
 */
#include "game/Basil/BasilDish.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "game/Basil/BasilPan.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/ItemCode.h"

namespace {
constexpr size_t kToppings = 9;  // seven menus, the failed dish, the lucky dish
const std::string kNone = "-";
}  // namespace

std::string BasilDish::MenuCode(const std::string& word) { return ItemCode{"Dish", RiceCode(), word}.Text(); }

void BasilDish::Start() {
    WokDish::Start();
    basilOnDish = eng::Resources::LoadAllSprites("Basil/basilDish");
    // A short set is only logged, since PlaceDish checks its index against the real size before
    // using a picture.
    if (basilOnDish.size() < kToppings)
        eng::Log("Basil/basilDish has " + std::to_string(basilOnDish.size()) + " of " + std::to_string(kToppings) + " pictures");
}

void BasilDish::PlaceDish(InteractListener* dishSel) {
    GameplayComponent* gc = GameplayComponent::main.get();
    // The carried item is used below without a null check, so this relies on CheckPickable being
    // true whenever nothing is held.
    if (!gc || !dishSel || gc->CheckPickable()) return;
    InteractListener* carried = gc->objPicking.get();
    const std::string code = carried->selfText;
    // For "Dish|Rice|-" field 1 is "Rice" and field 2 is "-". Both references point into plate,
    // which must outlive them.
    const ItemCode plate = ItemCode::Parse(dishSel->selfText);
    const std::string& rice = plate.Field(1);
    const std::string& topping = plate.Field(2);

    if (code == RiceCode()) {
        carried->ReturnSelf();
        if (rice == kNone) {
            StartCoroutine(AddAnim(dishSel->gameObject()));
            Accept(dishSel, carried, ItemCode{RiceCode(), topping}.Text(), 0, riceSprite);
            return;
        }
        eng::Log("Already has rice");
        carried->MouseUpAction();
        return;
    }
    if (ItemCode::IsDone(code)) {
        const std::string name = ItemCode::Parse(code).Field(0);
        // Krapao needs rice already there and a free topping field, so "Dish|-|-" and a plate that
        // has its krapao both refuse it.
        if (topping == kNone && rice == RiceCode()) {
            StartCoroutine(AddAnim(dishSel->gameObject()));
            // -1 stands for a missing pan or an unknown name. The plate still takes the code then,
            // just with a null picture.
            const int k = basilPan ? basilPan->GetMenuID(name) : -1;
            const eng::SpritePtr pic = k >= 0 && static_cast<size_t>(k) < basilOnDish.size() ? basilOnDish[static_cast<size_t>(k)] : nullptr;
            Accept(dishSel, carried, ItemCode{RiceCode(), name}.Text(), 1, pic);
            return;
        }
        eng::Log(topping == kNone ? "Can't put " + name + " without rice" : "Already has Krapao!");
        carried->MouseUpAction();
        return;
    }
    if (ItemCode::IsPlate(code)) {
        gc->ReleaseItem(carried);
        return;
    }
    carried->MouseUpAction();
}

void BasilDish::Accept(InteractListener* dishSel, InteractListener* carried, const std::string& newCode, int layer,
                       eng::SpritePtr picture) {
    eng::Log("newString = " + newCode);
    dishSel->selfText = "Dish|" + newCode;
    eng::Transform& t = dishSel->transform();
    if (layer < t.childCount())
        if (auto* r = t.GetChild(layer)->gameObject()->GetComponent<eng::SpriteRenderer>()) {
            r->sprite = picture;
            r->SetEnabled(true);
        }
    if (GameplayComponent* gc = GameplayComponent::main.get()) gc->PlaceItem(carried);
}

void BasilDish::ClearDish(InteractListener* dishSel) {
    if (!dishSel) return;
    dishSel->selfText = Empty();
    eng::Transform& t = dishSel->transform();
    // Renderers stay enabled with no sprite; the next Accept sets a sprite on its layer again.
    for (int i = 0; i < 3 && i < t.childCount(); ++i)
        if (auto* r = t.GetChild(i)->gameObject()->GetComponent<eng::SpriteRenderer>()) r->sprite = nullptr;
    dishSel->ReturnSelf();
}

void BasilDish::RemapCopy(const eng::CopyMap& m) {
    WokDish::RemapCopy(m);
    m(basilPan);
}
