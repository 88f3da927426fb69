/*
 * Turns a set of tapped ingredients into one omelette code that a pan can cook. An ingredient goes
 * in once; taps on the bowl advance a beat count, and the fifth beat looks the set up among the
 * recipes and fixes code, picture and cook time together. Adding, beating and dragging share the
 * beat count, the egg-only mark and the tap block, so a change to one handler affects the others.
 * CleanBowl starts the next round.
 */
#include "game/Omlet/OmletBowl.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/ItemCode.h"
#include "game/Gameplay/Stations.h"
#include "game/Utility/SoundController.h"

namespace {

struct Recipe {
    const char* name;
    std::vector<int> ingredients;
    int cookTime;
};
// The position here is the recipe number that indexes eggMenu, baseCooktime and allMenu, so all
// must keep one order. Recipe r is egg kind r + 1 in the stall definition, since the fried egg has
// no recipe: MincePorkEgg is recipe 1 but kind 2. The ingredient numbers are positions in
// kIngredients.
const Recipe kRecipes[] = {
    {"PennataEgg", {0, 3, 16}, 5},
    {"MincePorkEgg", {0, 1, 4, 7, 16}, 5},
    {"DecorEgg", {0, 1, 5, 7, 16}, 5},
    {"MinceShrimpEgg", {0, 2, 4, 6, 16}, 5},
    {"StirEgg", {0, 4, 7, 8, 9, 16}, 5},
    {"WaterEgg", {0, 1, 10, 11, 12, 16}, 5},
    {"MixEgg", {0, 1, 7, 12, 13, 14, 15, 16}, 5},
    {"NormalEgg", {0, 16}, 5},
};
const char* const kIngredients[] = {"Egg",    "MincePork", "MinceShrimp", "Pennata", "Pepper", "GardenChilli",
                                    "Scallion", "Parsley", "Sausage",   "Milk",    "Celery", "Garlic",
                                    "Carrot", "Tomato",    "SweetPepper", "Onion",  "Sauce"};

}  // namespace

OmletBowl::OmletBowl() : Cloneable(5) {
    std::vector<std::string> menus;
    std::vector<std::vector<int>> recipes;
    for (const Recipe& r : kRecipes) {
        menus.push_back(r.name);
        recipes.push_back(r.ingredients);
        baseCooktime.push_back(r.cookTime);
    }
    SetRecipes(std::move(menus), recipes, {std::begin(kIngredients), std::end(kIngredients)});
    beats.doneCount = 5;
}

void OmletBowl::SetCode(const std::string& code) {
    if (bowl) bowl->selfText = code;
}

void OmletBowl::InitIngredient(const std::vector<int>& openSlot) {
    const std::vector<eng::SpritePtr> locks(static_cast<size_t>(ingrNum), ingrLock);
    OpenShelf(locks, openSlot, station::Call(this, &OmletBowl::AddIngredient),
              {station::Call(this, &OmletBowl::TapBowl), station::Call<MixingBowl>(this, &OmletBowl::PickBowl),
               station::Call(this, &OmletBowl::RefuseItem), station::Call(this, &OmletBowl::CleanBowl)});
}

// Slot 0 is the egg, so a bowl holding only pork ignores taps.
bool OmletBowl::CheckTapable() const { return addCount > 0 && !bowlAdd.empty() && bowlAdd[0]; }

void OmletBowl::AddIngredient(InteractListener* thisIngr) {
    if (!thisIngr || !bowl) return;
    const std::string x = thisIngr->selfText;
    const int k = IngredientOf(x);
    if (k < 0) return;
    const auto i = static_cast<size_t>(k);
    // The fifth beat has already fixed the code, so a later ingredient could no longer count
    // towards the mix.
    if (beats.Finished()) {
        eng::Log("Tap finished, can't add");
        return;
    }
    if (bowlAdd[i]) {
        eng::Log("Already add " + x + " to bowl");
        return;
    }
    bowlAdd[i] = true;
    AnimIngrediant(thisIngr->gameObject(), static_cast<int>(i));
    // Three more beats: the next one hides the pictures again.
    if (tapCount() >= 3) tapCount() = 2;
    // Only an egg put into an empty bowl makes a fried egg. A second ingredient clears the mark,
    // and an egg that follows another ingredient does not set it, because addCount is then above
    // 0.
    if (addCount == 0 && x == "Egg") {
        SetCode("FriedEgg");
        isEggOnly = true;
    } else {
        SetCode(std::string(ItemCode::kBowl));
        isEggOnly = false;
    }
    ++addCount;
    if (SoundController::instance) SoundController::instance->PlaySfx("Choose");
}

void OmletBowl::TapBowl(InteractListener* item) {
    (void)item;
    if (isNoTap) return;
    drag.Disarm();
    if (isBlockTap) {
        eng::Log("Tap blocked");
        return;
    }
    if (!CheckTapable()) {
        eng::Log("Already done");
        return;
    }
    // The count before this tap, so the third beat sees 2. That beat ends the fried egg and hides
    // every ingredient picture but the egg's; beats three, four and five show stirred pictures 0,
    // 1 and 0.
    const int t = tapCount();
    stirCount = stirTime;
    if (isEggOnly && t >= 2) {
        isEggOnly = false;
        SetCode(std::string(ItemCode::kBowl));
    }
    if (t >= 2 && eggSprite && eggStired.size() >= 2) eggSprite->sprite = eggStired[static_cast<size_t>(t % 2)];
    StartCoroutine(AnimBowl());
    if (SoundController::instance) SoundController::instance->PlaySfx("Mix");
    tapCount() = t + 1;
    if (tapCount() == 3) HideInside(1);
    // Testing for equality makes the decision happen once: a sixth tap leaves here, so the luck
    // roll is not repeated.
    if (tapCount() != beats.doneCount) return;
    const int m = FindMenu();
    eng::SpritePtr done;
    // No recipe holds the egg alone, so an egg beaten five times with nothing added ends in the
    // luck roll too.
    if (m == -1) {
        if (!RecipeMatcher::LuckRoll(luckRate)) {
            done = eggFail;
            SetCode("EggFail");
        } else {
            done = eggSpecial;
            SetCode("Special");
        }
        thisCookTime = 5;
    } else {
        // A recipe without a picture gives null here; its code and cook time are set all the same.
        done = eggMenu.size() > static_cast<size_t>(m) ? eggMenu[static_cast<size_t>(m)] : nullptr;
        SetCode(allMenu[static_cast<size_t>(m)]);
        thisCookTime = baseCooktime[static_cast<size_t>(m)];
    }
    HideInside(0);
    if (eggDone) {
        eggDone->sprite = done;
        eggDone->gameObject()->SetActive(true);
    }
}

eng::Routine OmletBowl::AnimBowl() {
    if (!bowl || station::Running(animItems, "bowl")) co_return;
    // The bowl may be destroyed during the shake, so members are touched again only after this
    // reference has been checked.
    eng::Ref<OmletBowl> self(this);
    isAnim = true;
    co_await station::Shake(&animItems, bowl->gameObject(), "bowl", scaleSpeed);
    if (!self) co_return;
    // Another animation may still run.
    isAnim = !animItems.empty();
}

// The egg's picture may appear until the mix is decided, the others only before the third beat, in
// step with the two HideInside calls in TapBowl.
void OmletBowl::AnimIngrediant(eng::GameObject* button, int ingredient) {
    // A bowl beaten past its third beat or decided meanwhile shows none of it.
    DropIn(button, ingredient, [this, ingredient] { return ingredient == 0 ? !beats.Finished() : tapCount() < 3; }, {});
}

void OmletBowl::HideInside(int from) {
    for (size_t i = static_cast<size_t>(from); i < ingrInBowl.size(); ++i)
        if (ingrInBowl[i]) ingrInBowl[i]->SetActive(false);
}

void OmletBowl::Update() {
    if (stirCount > 0) {
        stirCount -= eng::Time::deltaTime();
        if (stirCount <= 0) stirCount = 0;
    }
    if (mixer.size() >= 2) {
        if (mixer[0]) mixer[0]->SetActive(stirCount <= 0);
        if (mixer[1]) mixer[1]->SetActive(stirCount > 0);
    }
    eng::Vec3 at;
    // Once lifted, the bowl stops counting taps, so handling it during a drag adds no beat. The
    // block ends in RefuseItem or CleanBowl.
    if (bowl && drag.Begins(at) && station::LiftTo(bowl, at)) isBlockTap = true;
}

void OmletBowl::RefuseItem(InteractListener* item) {
    (void)item;
    if (!station::PutBack(bowl)) return;
    drag.Disarm();
    isBlockTap = false;
}

void OmletBowl::CleanBowl(InteractListener* thisMortar) {
    (void)thisMortar;
    HideInside(0);
    if (eggDone) eggDone->gameObject()->SetActive(false);
    Empty();
    beats.Restart();
    if (eggSprite) eggSprite->sprite = eggNormal;
    isBlockTap = false;
    drag.Disarm();
}

std::vector<eng::SpritePtr> OmletBowl::GetSpriteSet() const { return SpritesOf("Omlet/", Code()); }

void OmletBowl::RemapCopy(const eng::CopyMap& m) {
    MixingBowl::RemapCopy(m);
    m(eggSprite, mixer, eggDone);
}
