/*
 * Collects tapped ingredients until broth or sauce closes the bowl, then matches the set against
 * the recipes loaded by the constructor. The result is written to the bowl's text at once, but its
 * picture waits until the last ingredient has dropped in. Cleaning the bowl clears both the
 * contents and the closed state, so a new mix can begin.
 */
#include "game/Radna/RadnaBowl.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/ItemCode.h"
#include "game/Gameplay/StallDef.h"
#include "game/Gameplay/Stations.h"
#include "game/Utility/SoundController.h"

namespace {
// Seconds in the pan by menu index; the rad na dishes are finished in the bowl.
const std::vector<int> kCookTime = {0, 0, 0, 0, 3, 3, 3};
}  // namespace

RadnaBowl::RadnaBowl() : Cloneable(10) {
    const StallDef& def = RadnaDef();
    std::vector<std::string> menus, ingredients;
    std::vector<std::vector<int>> recipes;
    for (const MenuDef& m : def.menus) {
        // A menu's code is "Dish|<name>" and, for the pan's dishes, "|Done".
        menus.push_back(ItemCode::Parse(m.code).Field(1));
        // Menus and recipes are filled in step, so one index serves for name, recipe, picture and
        // cooking time.
        recipes.push_back(m.ingredients);
    }
    for (const IngredientDef& i : def.ingredients) ingredients.push_back(i.code);
    SetRecipes(std::move(menus), recipes, std::move(ingredients));
    baseCooktime = kCookTime;
}

void RadnaBowl::InitIngredient(const std::vector<int>& openSlot) {
    // Menus below this count finish in the bowl. With four pictures, menu 3 is ready here and menu
    // 4 goes to the pan for a base time of 3 seconds.
    instantDoneCount = static_cast<int>(foodSprite.size());
    OpenShelf(ingrLock, openSlot, station::Call(this, &RadnaBowl::AddIngredient),
              {{}, station::Call<MixingBowl>(this, &RadnaBowl::PickBowl), station::Call(this, &RadnaBowl::RefuseItem),
               station::Call(this, &RadnaBowl::CleanBowl)});
}

void RadnaBowl::AddIngredient(InteractListener* thisIngr) {
    if (!thisIngr || !bowl) return;
    const std::string x = thisIngr->selfText;
    const int k = IngredientOf(x);
    if (k < 0) return;
    const auto i = static_cast<size_t>(k);
    if (isDone) {
        eng::Log("Bowl done, can't add");
        return;
    }
    if (bowlAdd[i]) {
        eng::Log("Already add " + x + " to bowl");
        return;
    }
    // Marked before the search below, because the closing broth or sauce is itself part of the
    // recipe.
    bowlAdd[i] = true;
    eng::Log("Add " + x + " into bowl");
    int result = kNoResult;
    if (x == "Broth" || x == "Sauce") {
        const int m = FindMenu();
        result = m;
        if (m == -1) {
            bowl->selfText = "Fail";
        } else {
            bowl->selfText = allMenu[static_cast<size_t>(m)];
            if (m >= instantDoneCount) {
                thisCookTime = baseCooktime[static_cast<size_t>(m)];
                bowl->selfText += "_Raw";
            }
        }
        // A failed mix closes the bowl too; nothing more goes in until it is cleaned.
        isDone = true;
    }
    ++addCount;
    if (SoundController::instance) SoundController::instance->PlaySfx("Choose");
    AnimIngrediant(thisIngr->gameObject(), static_cast<int>(i), result);
}

void RadnaBowl::AnimIngrediant(eng::GameObject* button, int ingredient, int doneMenu) {
    DropIn(button, ingredient, {}, [this, doneMenu] { Settled(doneMenu); });
}

void RadnaBowl::Settled(int doneMenu) {
    if (doneMenu < -2) return;
    eng::Log("doneMenu: " + std::to_string(doneMenu));
    // The bowl may have been cleaned while the ingredient was still dropping; then no dish is
    // shown.
    if (!isDone || !foodDone) return;
    // A raw mix for the pan fails this test, so its ingredients stay visible.
    if (doneMenu == -1 || doneMenu < instantDoneCount) {
        HideInside();
        foodDone->sprite = doneMenu == -1 ? foodFail : foodSprite[static_cast<size_t>(doneMenu)];
        foodDone->gameObject()->SetActive(true);
    }
}

void RadnaBowl::HideInside() {
    for (eng::GameObject* pic : ingrInBowl)
        if (pic) pic->SetActive(false);
}

void RadnaBowl::Update() {
    eng::Vec3 at;
    if (bowl && drag.Begins(at)) station::LiftTo(bowl, at);
}

void RadnaBowl::RefuseItem(InteractListener* item) {
    (void)item;
    // The drag is disarmed only when the bowl was really put back.
    if (station::PutBack(bowl)) drag.Disarm();
}

void RadnaBowl::CleanBowl(InteractListener* thisMortar) {
    (void)thisMortar;
    HideInside();
    if (foodDone) {
        foodDone->gameObject()->SetActive(false);
        foodDone->sprite = nullptr;
    }
    Empty();
    // Reopens the bowl for AddIngredient.
    isDone = false;
}

std::vector<eng::SpritePtr> RadnaBowl::GetSpriteSet() const { return SpritesOf("Radna/", ItemCode::BowlDish(Code())); }

void RadnaBowl::RemapCopy(const eng::CopyMap& m) {
    MixingBowl::RemapCopy(m);
    m(foodDone);
}
