/*
 * Runs each plate as a small state machine whose whole state is the code in its listener's
 * selfText. A shelf press arrives at AddIngreToDish, which reads the step from the item's code,
 * finds a plate ready for it, swaps the picture and writes the next code. FindDish and the
 * toppings loop read those codes back, so picture and code must change together. Finished codes
 * equal the menu codes because the menu table builds them with the same DoneCode. SetDish has to
 * run before any press, as it fills the listeners that are searched.
 */
#include "game/Kanomjeen/KanomjeenDish.h"

#include <charconv>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/ItemCode.h"
#include "game/Gameplay/Stations.h"
#include "game/Kanomjeen/GameKanomjeenMain.h"
#include "game/Kanomjeen/KanomjeenPicker.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/UtilityScript.h"

namespace {

const std::string kPicturePath = "Kanomjeen/Dish/";

// A field read as a whole number; anything else reads as 0, which no plate step takes.
int ToInt(const std::string& s) {
    int v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    // The whole text must be used up: "4" gives 4, while "4x" stops before the end and gives 0.
    return ec == std::errc() && p == end ? v : 0;
}

// An index past the end gives an empty string, so a short code needs no size check by the caller.
std::string Field(const std::vector<std::string>& f, size_t i) { return i < f.size() ? f[i] : std::string(); }

void PlaySfx(const std::string& key) {
    if (SoundController::instance) SoundController::instance->PlaySfx(key);
}

}  // namespace

int KanomjeenDish::DishStep(const std::string& code) {
    const ItemCode f = ItemCode::Parse(code);
    // For example "Dish|3|0|greenCurry|vegetable" gives 3; a code with fewer than two fields gives
    // -1.
    return f.Size() < 2 ? -1 : f.IntField(1, -1);
}

std::string KanomjeenDish::EmptyCode() { return ItemCode{"Dish", "0", "-1", "Empty"}; }
std::string KanomjeenDish::NoodleCode() { return ItemCode{"Dish", "1", "-1", "noodle"}; }
std::string KanomjeenDish::CurryCode(const std::string& c, const std::string& curry) {
    return ItemCode{"Dish", "2", c, curry};
}
std::string KanomjeenDish::VegetableCode(const std::string& c, const std::string& curry) {
    return ItemCode{"Dish", "3", c, curry, "vegetable"};
}
std::string KanomjeenDish::ToppingCode(const std::string& c, const std::string& curry, const std::string& topping) {
    return ItemCode{"Dish", "4", c, curry, topping};
}
std::string KanomjeenDish::DoneCode(const std::string& c, const std::string& curry) {
    // Neither topping is recorded, so egg then chilies and chilies then egg end in the same code,
    // such as "Dish|5|0|greenCurry|Done".
    return ItemCode{"Dish", "5", c, curry, "Done"};
}
std::string KanomjeenDish::CurryName(const std::string& shelfCode) {
    return Field(UtilityScript::UnpackString(shelfCode, "_"), 2);
}
std::string KanomjeenDish::ToppingName(const std::string& shelfCode) {
    // A topping's name is field 1, where a curry's is field 2: "4_egg_3" gives "egg".
    return Field(UtilityScript::UnpackString(shelfCode, "_"), 1);
}

void KanomjeenDish::Start() {
    allDish.clear();
    if (dishGroup)
        for (int i = 0; i < dishCount && i < dishGroup->childCount(); ++i)
            allDish.push_back(dishGroup->GetChild(i)->gameObject()->GetComponent<eng::SpriteRenderer>());
    SetDish(3);
}

void KanomjeenDish::SetDish(int num) {
    // Every old listener is dropped first, and a negative count becomes an empty list. Plates that
    // are not opened stay null, which the searches skip.
    dishListener.assign(static_cast<size_t>(std::max(num, 0)), nullptr);
    const std::vector<InteractListener*> open = station::OpenPlates(
            dishGroup, dishCount, num, dishSprite, EmptyCode(),
            {[this](InteractListener* d) { RefuseItem(d); }, [this](InteractListener* d) { SelectDish(d); },
             [this](InteractListener* d) { ClearDish(d); }});
    for (size_t i = 0; i < open.size(); ++i) {
        dishListener[i] = open[i];
        // An opened plate shows no food yet.
        if (open[i] && open[i]->selfSprite) {
            open[i]->selfSprite->sprite = nullptr;
            open[i]->selfSprite->SetEnabled(false);
        }
    }
}

int KanomjeenDish::FindDish(int ingreState) {
    // Looks for the plate one step behind: a curry makes step 2, so with plates at steps 2, 1 and
    // 1 the answer is index 1.
    for (size_t i = 0; i < dishListener.size(); ++i)
        if (dishListener[i] && DishStep(dishListener[i]->selfText) == ingreState - 1) return static_cast<int>(i);
    return -1;
}

void KanomjeenDish::ShowFood(InteractListener* dish, const std::string& picture) {
    if (!dish->selfSprite) return;
    dish->selfSprite->sprite = eng::Resources::LoadSprite(picture);
    dish->selfSprite->SetEnabled(true);
}

void KanomjeenDish::AddIngreToDish(InteractListener* ingreSel) {
    if (!ingreSel) return;
    const std::vector<std::string> item = UtilityScript::UnpackString(ingreSel->selfText, "_");
    const int s = ToInt(Field(item, 0));
    // Steps 1 to 3 each fit exactly one earlier step, so FindDish can choose the plate. Toppings
    // fit two different steps and need their own loop below.
    if (s < 4) {
        const int p = FindDish(s);
        if (p < 0) {
            StartCoroutine(AnimCancel(ingreSel));
            return;
        }
        InteractListener* dish = dishListener[static_cast<size_t>(p)];
        if (s == 1) {
            if (dish->selfSprite) {
                dish->selfSprite->sprite = noodleOnDish;
                dish->selfSprite->SetEnabled(true);
            }
            dish->selfText = NoodleCode();
        } else if (s == 2) {
            // The curry sets the plate's identity: "2_0_greenCurry" gives picture "00" and code
            // "Dish|2|0|greenCurry".
            const std::string c = Field(item, 1), curry = Field(item, 2);
            ShowFood(dish, kPicturePath + c + "0");
            dish->selfText = CurryCode(c, curry);
        } else {
            // The vegetable's own code names no curry, so index and name are carried over from the
            // plate; curry 0 then shows picture "01".
            const ItemCode f = ItemCode::Parse(dish->selfText);
            const std::string c = f.Field(2), curry = f.Field(3);
            ShowFood(dish, kPicturePath + c + "1");
            dish->selfText = VegetableCode(c, curry);
        }
        StartCoroutine(AddAnim(p));
        return;
    }
    if (s > 4) return;

    // For "4_chili_2" the name is "chili" and the picture suffix is "2".
    const std::string t = Field(item, 1), x = Field(item, 2);
    for (size_t i = 0; i < dishListener.size(); ++i) {
        InteractListener* dish = dishListener[i];
        if (!dish) continue;
        const ItemCode f = ItemCode::Parse(dish->selfText);
        const int step = DishStep(dish->selfText);
        const std::string c = f.Field(2), curry = f.Field(3);
        // The second topping must differ from the first. With chilies on plate 0 and plate 1 at
        // step 3, another chili passes over plate 0 and lands on plate 1, while an egg finishes
        // plate 0.
        if (step == 4 && f.Field(4) != t) {
            ShowFood(dish, kPicturePath + c + "4");
            dish->selfText = DoneCode(c, curry);
        } else if (step == 3) {
            ShowFood(dish, kPicturePath + c + x);
            dish->selfText = ToppingCode(c, curry, t);
        } else {
            continue;
        }
        StartCoroutine(AddAnim(static_cast<int>(i)));
        return;
    }
    StartCoroutine(AnimCancel(ingreSel));
}

void KanomjeenDish::SelectDish(InteractListener* dishSel) { station::PickPlate(dishSel, EmptyCode()); }

void KanomjeenDish::RefuseItem(InteractListener* item) { station::ReleaseOver(item); }

void KanomjeenDish::ClearDish(InteractListener* dishSel) {
    if (!dishSel) return;
    // Back at step 0, the plate can be found for noodles again.
    dishSel->selfText = EmptyCode();
    if (dishSel->selfSprite) {
        dishSel->selfSprite->sprite = nullptr;
        dishSel->selfSprite->SetEnabled(false);
    }
    dishSel->ReturnSelf();
}

eng::Routine KanomjeenDish::AddAnim(int dishIndex) {
    // The sound comes before the check, so it plays even when there is no plate to pulse.
    PlaySfx("Choose");
    if (!dishGroup || dishIndex < 0 || dishIndex >= dishGroup->childCount()) co_return;
    co_await station::Pulse(&animItems, dishGroup->GetChild(dishIndex)->gameObject(),
                            "Dish_" + std::to_string(dishIndex), scaleSpeed);
}

eng::Routine KanomjeenDish::AnimCancel(InteractListener* ingreSel) {
    PlaySfx("Cancel");
    // An item that is already shaking is not shaken again, though the sound still repeats. Shelf
    // codes start with a digit, so they can't clash with the "Dish_" keys in the same list.
    if (!ingreSel || station::Running(animItems, ingreSel->selfText)) co_return;
    // The shelf index comes from the object's name, because the first field of selfText is the
    // plate step.
    const std::vector<std::string> name = UtilityScript::UnpackString(ingreSel->gameObject()->name, "_");
    GameKanomjeenMain* stall = GameKanomjeenMain::main.get();
    eng::GameObject* pic = stall && stall->kanomjeenPicker ? stall->kanomjeenPicker->GetIngreObj(ToInt(Field(name, 0)))
                                                           : nullptr;
    co_await station::Shake(&animItems, pic, ingreSel->selfText, scaleSpeed);
}

void KanomjeenDish::RemapCopy(const eng::CopyMap& m) {
    m(dishGroup, allDish, dishListener);
}
