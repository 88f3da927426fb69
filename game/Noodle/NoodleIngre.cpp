/*
 * Carries a noodle order from shelf to closed bowl. Taps set flags in potAdd; the completing pot
 * tap picks the next bowl code, and MoveScalderAnim copies the flags into bowlAdd after the pour.
 * From there the bowl's selfText is the state: empty, open for toppings, or closed under a menu,
 * fail or special code, and CheckIngre acts on it. InitialData must run before any handler,
 * because it sizes the flag lists and builds both matchers. The finished tap counter keeps the pot
 * shut until ClearBowl restarts it, so one bowl is in work at a time.
 */
#include "game/Noodle/NoodleIngre.h"

#include <algorithm>
#include <cmath>

#include "engine/core/animator.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/core/world.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/ItemCode.h"
#include "game/Gameplay/StallDef.h"
#include "game/Gameplay/Stations.h"
#include "game/Utility/SoundController.h"

namespace {

void PlaySfx(const std::string& key) {
    if (SoundController::instance) SoundController::instance->PlaySfx(key);
}

GameplayComponent* Stage() { return GameplayComponent::main.get(); }

// These refer to strings held in function-local statics, which the calls build on first use and
// which live until the program ends.
const std::string& kEmptyBowl = NoodleIngre::EmptyCode();
const std::string& kPrepare = NoodleIngre::PrepareCode();
// A failed bowl and a lucky one carry the stall's wild and special codes.
const std::string& kFail = NoodleDef().wildCode;
const std::string& kSpecial = NoodleDef().specialCode;
// The key under which the pot's shake is listed in animItems; AnimPot looks it up to avoid
// starting a second shake.
const std::string kPotAnim = "Scalder";

}  // namespace

// Built once, in definition order, so a code's position is its ingredient index everywhere in this
// class.
const std::vector<std::string>& NoodleIngre::IngredientCodes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> out;
        for (const IngredientDef& i : NoodleDef().ingredients) out.push_back(i.code);
        return out;
    }();
    return codes;
}

// A bowl is named by its menu code without the plate's "Dish|".
const std::vector<std::string>& NoodleIngre::BowlCodes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> out;
        for (const MenuDef& m : NoodleDef().menus) out.push_back(ItemCode::Parse(m.code).Field(1));
        return out;
    }();
    return codes;
}

// The book lists each dish's ingredients, soup included: its exact set.
const std::vector<std::vector<int>>& NoodleIngre::Recipes() {
    static const std::vector<std::vector<int>> recipes = [] {
        std::vector<std::vector<int>> out;
        for (const MenuDef& m : NoodleDef().menus) out.push_back(m.ingredients);
        return out;
    }();
    return recipes;
}

const std::string& NoodleIngre::EmptyCode() {
    static const std::string code(ItemCode::kBowl);
    return code;
}

const std::string& NoodleIngre::PrepareCode() {
    static const std::string code = "Prepare";
    return code;
}

void NoodleIngre::Start() {
    std::vector<int> all(kIngredients);
    for (int i = 0; i < kIngredients; ++i) all[static_cast<size_t>(i)] = i;
    InitIngredient(all);
}

// Rebuilds the code lists, matchers, picture lists and flags from the stall definition and the
// scene. InitIngredient calls it first on each run, so opening a stage also empties the pot and
// bowl flags.
void NoodleIngre::InitialData() {
    allMenu = BowlCodes();
    menuNum = static_cast<int>(allMenu.size());
    allIngr = IngredientCodes();
    ingrNum = static_cast<int>(allIngr.size());
    allRecipe = RecipeMatcher(ingrNum, Recipes());
    // The pot is judged before any topping exists, so it needs recipes cut down to the indices
    // below kPotSlots: {0, 4, 6, 13, 19} becomes {0, 4, 6}. The matcher's width equals the size of
    // potAdd.
    std::vector<std::vector<int>> potParts;
    for (const auto& r : Recipes()) {
        std::vector<int> part;
        for (int i : r)
            if (i < kPotSlots) part.push_back(i);
        potParts.push_back(part);
    }
    potRecipe = RecipeMatcher(kPotSlots, potParts);

    ingrInPot.clear();
    potIngreNum = potIngre ? potIngre->childCount() : 0;
    if (potIngreNum != kPotSlots) eng::Log("Pot needs " + std::to_string(kPotSlots) + " pictures");
    for (int i = 0; i < potIngreNum; ++i) ingrInPot.push_back(potIngre->GetChild(i)->gameObject());
    // The recipes decide the bowl's slots, not the scene: a scene with more pictures would hide
    // the thick-soup menus, one with fewer the yentafo sauce.
    ingrInBowl.clear();
    // The last child is not an ingredient picture and is left out of the count. Slots without a
    // picture get a null entry, so ingrInBowl has kBowlSlots entries even when bowlIngre is null,
    // and users test each entry.
    const int pictures = bowlIngre ? bowlIngre->childCount() - 1 : 0;
    if (pictures < kBowlSlots) eng::Log("Bowl needs " + std::to_string(kBowlSlots) + " pictures");
    bowlIngreNum = kBowlSlots;
    for (int i = 0; i < kBowlSlots; ++i)
        ingrInBowl.push_back(i < pictures ? bowlIngre->GetChild(i)->gameObject() : nullptr);
    potAdd.assign(static_cast<size_t>(kPotSlots), false);
    bowlAdd.assign(static_cast<size_t>(kBowlSlots), false);
}

// Maps one index range onto two scene groups: 4 is child 4 of baseIngreGroup, 13 is child 2 of
// pickableGroup. A negative or too large index, or a missing group or child, gives null.
InteractListener* NoodleIngre::Ingredient(int i) const {
    eng::Transform* group = i < kPotSlots ? baseIngreGroup : pickableGroup;
    const int child = i < kPotSlots ? i : i - kPotSlots;
    if (!group || i < 0 || i >= kIngredients || child >= group->childCount()) return nullptr;
    return group->GetChild(child)->gameObject()->GetComponent<InteractListener>();
}

int NoodleIngre::IngredientIndex(const std::string& code) const {
    auto it = std::find(allIngr.begin(), allIngr.end(), code);
    return it == allIngr.end() ? -1 : static_cast<int>(it - allIngr.begin());
}

void NoodleIngre::InitIngredient(const std::vector<int>& openSlot) {
    InitialData();
    eng::Ref<NoodleIngre> self(this);
    // Wraps a member function as a listener callback. The Ref is tested at call time, so a
    // callback that outlives the station does nothing.
    auto on = [self](auto fn) {
        return [self, fn](InteractListener* l) {
            if (NoodleIngre* s = self.get()) (s->*fn)(l);
        };
    };
    for (int i = 0; i < kIngredients; ++i) {
        InteractListener* l = Ingredient(i);
        if (!l) continue;
        const bool open = std::find(openSlot.begin(), openSlot.end(), i) != openSlot.end();
        if (!open) {
            if (baseIngreGroup && i < baseIngreGroup->childCount())
                if (auto* r = baseIngreGroup->GetChild(i)->gameObject()->GetComponent<eng::SpriteRenderer>())
                    if (static_cast<size_t>(i) < lockSprite.size()) r->sprite = lockSprite[static_cast<size_t>(i)];
            l->SetCollider(false);
            continue;
        }
        // The listener carries the ingredient's code from here on; AddIngredient and CheckIngre
        // turn it back into an index with IngredientIndex.
        l->selfText = allIngr[static_cast<size_t>(i)];
        // Shelf items never run out: each drags a topping or a soup and snaps back.
        if (i < kPotSlots) l->onTap = on(&NoodleIngre::AddIngredient);
        else station::BindEndlessSource(l);
        l->SetCollider(true);
    }
    // The basket is what is carried and placed.
    station::BindVessel(pot, {on(&NoodleIngre::TapPot), on(&NoodleIngre::PickPot), on(&NoodleIngre::RefuseItem), {}});
    if (scalder) {
        scalder->onMouseUp = on(&NoodleIngre::CancelPickPot);
        scalder->onPlace = on(&NoodleIngre::OnScalderPlace);
    }
    if (bowl) {
        station::BindDropTarget(bowl);
        bowl->onMouseUp = on(&NoodleIngre::CheckIngre);
        bowl->onMouseDown = on(&NoodleIngre::PickBowl);
        bowl->onPlace = on(&NoodleIngre::ClearBowl);
    }
}

void NoodleIngre::SetPickerActive(int index, bool isActive) {
    if (InteractListener* l = Ingredient(index)) l->SetCollider(isActive);
}

// Puts one pot ingredient in. A repeated tap returns before Restart, so it leaves the blanching
// progress alone, while a new ingredient sets it back: after three pot taps, adding another
// ingredient means all five are due again.
void NoodleIngre::AddIngredient(InteractListener* button) {
    if (!button) return;
    const int i = IngredientIndex(button->selfText);
    if (i < 0 || i >= kPotSlots || i >= static_cast<int>(potAdd.size())) return;
    // Still finished after the pour, since ClearPot does not touch the counter. The next order can
    // only start once ClearBowl has restarted it.
    if (blanch.Finished()) {
        eng::Log("Tap finished, can't add");
        return;
    }
    if (potAdd[static_cast<size_t>(i)]) return;
    potAdd[static_cast<size_t>(i)] = true;
    // Runs before the drop-in animation, because arranging kills the tweens of each picture it
    // places and would otherwise stop the new one's too.
    ArrangePot();
    AnimIngrediant(button, i < static_cast<int>(ingrInPot.size()) ? ingrInPot[static_cast<size_t>(i)] : nullptr);
    eng::Log("Add " + button->selfText + " into boil pot");
    blanch.Restart();
    ++addCount;
    PlaySfx("Choose");
}

void NoodleIngre::TapPot(InteractListener*) {
    // Comes before all the early returns, so a press that ended as a tap leaves no drag armed,
    // whatever the tap itself does.
    drag.Disarm();
    if (isBlockTap) {
        eng::Log("Tap blocked");
        return;
    }
    if (blanch.Finished()) {
        eng::Log("Already done");
        return;
    }
    // Each recipe's pot part has at least three ingredients and includes index 0, so a smaller
    // pot, or one without it, cannot be right yet. Such taps are not counted, and the player can
    // still add what is needed.
    if (addCount <= 2 || potAdd.empty() || !potAdd[0]) {
        eng::Log("Has nothing to tap!");
        return;
    }
    // The shake is only decoration: AnimPot skips it when one is already running, but the tap
    // below still counts.
    StartCoroutine(AnimPot());
    PlaySfx("Mix");
    if (blanch.Tap() != TapCounter::Result::Completed) return;
    // The outcome is settled here, while potAdd still holds the content; the pour only carries the
    // chosen code to the bowl.
    StartCoroutine(MoveScalderAnim(CheckProceed() ? kPrepare : LuckCode()));
}

std::string NoodleIngre::LuckCode() const { return RecipeMatcher::LuckRoll(luckRate) ? kSpecial : kFail; }

bool NoodleIngre::CheckProceed() const { return potRecipe.Find(potAdd) >= 0; }

void NoodleIngre::PickPot(InteractListener*) {
    // Lifting the basket while it pours would bin food that is already in the bowl.
    drag.Press(isAnim || isTransfer, addCount);
}

// Turns a press on the pot into a carried basket once the drag begins. Only the pictures are
// hidden; potAdd keeps the content, so CancelPickPot can show it again. The tap block set here is
// lifted by CancelPickPot, OnScalderPlace or ClearBowl.
void NoodleIngre::Update() {
    eng::Vec3 now;
    if (!drag.Begins(now)) return;
    GameplayComponent* gc = Stage();
    if (!scalder || !gc) return;
    isBlockTap = true;
    // The basket is carried at its own size.
    scalder->transform().SetPosition(now);
    gc->PickItem(scalder);
    HideEverything(ingrInPot);
}

void NoodleIngre::HideEverything(const std::vector<eng::GameObject*>& pics) {
    for (eng::GameObject* go : pics)
        if (go) go->SetActive(false);
}

void NoodleIngre::ShowPot() {
    for (size_t i = 0; i < ingrInPot.size(); ++i)
        if (ingrInPot[i]) ingrInPot[i]->SetActive(i < potAdd.size() && potAdd[i]);
}

// What is in the pot, in shelf order, spread over the pot's face as large as their number lets
// them be: one row up to three, two rows up to six, then three rows.
void NoodleIngre::ArrangePot() {
    if (!pot || !pot->selfSprite) return;
    const eng::SpriteRenderer& face = *pot->selfSprite;
    const eng::Vec2 size = face.DrawSize();
    const eng::Vec3 scale = face.transform().lossyScale(), centre = face.transform().position();
    // The sprite's size is in local units, so the world scale is applied; abs keeps the result
    // positive for a mirrored face. The factors leave a margin at the edges.
    const float w = size.x * std::abs(scale.x) * 0.94f, h = size.y * std::abs(scale.y) * 0.9f;
    std::vector<eng::GameObject*> shown;
    for (size_t i = 0; i < ingrInPot.size() && i < potAdd.size(); ++i)
        if (potAdd[i] && ingrInPot[i]) shown.push_back(ingrInPot[i]);
    const int n = static_cast<int>(shown.size());
    if (n == 0) return;
    const int rows = n <= 3 ? 1 : n <= 6 ? 2 : 3;
    // Division rounded up, so the rows can hold all n pictures: 5 pictures in 2 rows need 3
    // columns, 11 in 3 rows need 4.
    const int cols = (n + rows - 1) / rows;
    // Width and height limit each other, so a few pictures in a wide pot do not become overly
    // broad, nor those in narrow columns overly tall.
    const float cw = std::min(w / static_cast<float>(cols), h / static_cast<float>(rows) * 1.2f);
    const float ch = std::min(h / static_cast<float>(rows), cw * 1.6f);
    for (int k = 0; k < n; ++k) {
        const int row = k / cols, col = k % cols;
        const int inRow = std::min(cols, n - row * cols);  // a short last row stands in the middle
        // Offsets are counted from the middle of the row. With 5 pictures the first row has 3, at
        // -1, 0 and 1 cell widths, and the second has 2, at -0.5 and 0.5.
        const float x = centre.x + (static_cast<float>(col) - static_cast<float>(inRow - 1) * 0.5f) * cw;
        const float y = centre.y + (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row)) * ch;
        eng::GameObject* pic = shown[static_cast<size_t>(k)];
        // One still dropping in lands at its new place.
        eng::TweenKillAll(pic);
        eng::Transform& t = pic->transform();
        t.SetPosition({x, y, t.position().z});
        if (auto* r = shown[static_cast<size_t>(k)]->GetComponent<eng::SpriteRenderer>()) r->size = {cw * 0.94f, ch * 0.94f};
    }
}

// The basket was let go without being placed: its content is kept, the pictures come back from
// potAdd, and the basket returns to its spot.
void NoodleIngre::CancelPickPot(InteractListener* basket) {
    isBlockTap = false;
    ShowPot();
    if (!basket) return;
    basket->ReturnSelf();
    if (GameplayComponent* gc = Stage()) gc->ReleaseItem(basket);
}

// The basket was placed on a target, so its content is gone. The tap counter need not be reset
// here, as the next new ingredient restarts it.
void NoodleIngre::OnScalderPlace(InteractListener* basket) {
    isBlockTap = false;
    if (basket) basket->ReturnSelf();
    ClearPot();
}

void NoodleIngre::ClearPot() {
    std::fill(potAdd.begin(), potAdd.end(), false);
    HideEverything(ingrInPot);
    addCount = 0;
}

// The parameter is the pot that something was dropped on; the item to send back is the one the
// stage says is being carried.
void NoodleIngre::RefuseItem(InteractListener*) {
    GameplayComponent* gc = Stage();
    if (InteractListener* carried = gc ? gc->objPicking.get() : nullptr) carried->MouseUpAction();
}

// Handles whatever is released over the bowl. An empty bowl refuses everything, a closed one too,
// and an open one takes a soup, which closes it, or a topping not yet in it.
void NoodleIngre::CheckIngre(InteractListener* bowlSel) {
    GameplayComponent* gc = Stage();
    InteractListener* carried = gc ? gc->objPicking.get() : nullptr;
    if (!carried || !bowlSel) return;
    if (bowlSel->selfText == kEmptyBowl) {
        eng::Log("Bowl Empty");
        // Left over the bowl, the item would be pointed at it and dropped on it again and again.
        carried->MouseUpAction();
        return;
    }
    // Tested before the closed-bowl check, because PickBowl lets a closed bowl be carried;
    // released over itself, it is simply let go.
    if (carried == bowlSel) {
        gc->ReleaseItem(carried);
        return;
    }
    if (bowlSel->selfText != kPrepare) {
        eng::Log("Bowl already done");
        carried->MouseUpAction();
        return;
    }
    const std::string& code = carried->selfText;
    if (ItemCode::IsSoup(code)) {
        const int m = CheckMenu(IngredientIndex(code));
        if (m >= 0) {
            if (bowlDone && static_cast<size_t>(m) < foodSprite.size()) bowlDone->sprite = foodSprite[static_cast<size_t>(m)];
            bowlSel->selfText = allMenu[static_cast<size_t>(m)];
        } else {
            // The roll is stored before the picture is chosen from it. Calling LuckCode again for
            // the picture could roll differently and show a bowl that does not match its code.
            bowlSel->selfText = LuckCode();
            if (bowlDone) bowlDone->sprite = bowlSel->selfText == kSpecial ? noodleSpecial : noodleFail;
        }
        if (bowlDone) bowlDone->SetEnabled(true);
    } else {
        // An unknown code gives -1, which is below kPotSlots, so the range test below refuses it
        // together with the pot ingredients.
        const int i = IngredientIndex(code);
        // Only toppings are dragged; anything else (a plate, the basket, a cookie) goes back.
        if (i < kPotSlots || i >= bowlIngreNum) {
            eng::Log("Can't add " + code);
            carried->MouseUpAction();
            return;
        }
        if (bowlAdd[static_cast<size_t>(i)]) {
            eng::Log("Already add " + code);
            carried->MouseUpAction();
            return;
        }
        bowlAdd[static_cast<size_t>(i)] = true;
        if (eng::GameObject* pic = ingrInBowl[static_cast<size_t>(i)]) pic->SetActive(true);
    }
    StartCoroutine(AddAnim());
    gc->ReleaseItem(carried);
}

// Finds the menu whose pot part and toppings equal the bowl's and whose recipe contains this soup,
// or returns a negative number. Slots 0 to 17 are compared: a bowl of {0, 4, 6, 13} with soup 19
// is menu 0, while with soup 18 the predicate rejects it and the bowl fails.
int NoodleIngre::CheckMenu(int soup) {
    eng::Log("Check soup: " + std::to_string(soup));
    // The thick soup is never a slot of its own: the compared range ends before it.
    const int compared = bowlIngreNum - 1;
    return allRecipe.Find(bowlAdd, 0, compared, [&](int m) {
        const std::vector<bool>& r = allRecipe.Recipe(m);
        if (soup < 0 || static_cast<size_t>(soup) >= r.size() || !r[static_cast<size_t>(soup)]) return false;
        eng::Log("Check :" + allMenu[static_cast<size_t>(m)]);
        return true;
    });
}

// Both open and closed bowls can be lifted, only the empty one cannot; whether a plate takes the
// bowl is decided there by its code.
void NoodleIngre::PickBowl(InteractListener* bowlSel) {
    if (!bowlSel) return;
    if (bowlSel->selfText == kEmptyBowl) {
        eng::Log("Bowl empty!");
        return;
    }
    if (GameplayComponent* gc = Stage()) gc->PickItem(bowlSel);
}

// Makes the station ready for the next order once the bowl has been placed. Restart is what
// reopens the pot: without it AddIngredient and TapPot would keep refusing.
void NoodleIngre::ClearBowl(InteractListener* bowlSel) {
    if (!bowlSel) return;
    bowlSel->selfText = kEmptyBowl;
    std::fill(bowlAdd.begin(), bowlAdd.end(), false);
    HideEverything(ingrInBowl);
    blanch.Restart();
    isBlockTap = false;
    bowlSel->ReturnSelf();
    if (bowlDone) bowlDone->SetEnabled(false);
}

bool NoodleIngre::HasAnim(const std::string& key) const { return station::Running(animItems, key); }

void NoodleIngre::RemoveAnim(const std::string& key) {
    auto it = std::find(animItems.begin(), animItems.end(), key);
    if (it != animItems.end()) animItems.erase(it);
}

void NoodleIngre::AnimIngrediant(InteractListener* button, eng::GameObject* potPicture) {
    if (!button || HasAnim(button->gameObject()->name)) return;
    isAnim = true;
    // Several buttons can be animating at once, so the flag is worked out from the list: if one
    // ends while another is still listed, isAnim stays true and the basket cannot be lifted.
    StartCoroutine(station::IngredientIn(&animItems, button->gameObject(), scaleSpeed, [potPicture] { return potPicture; },
                                         [this] { isAnim = !animItems.empty(); }));
}

eng::Routine NoodleIngre::AnimPot() {
    if (HasAnim(kPotAnim) || !pot) co_return;
    isAnim = true;
    co_await station::Shake(&animItems, pot->gameObject(), kPotAnim, scaleSpeed);
    isAnim = !animItems.empty();
}

// Pours the pot into the bowl and then applies the chosen code. The code is taken by value, since
// the coroutine is still using it after the caller's temporary is gone.
eng::Routine NoodleIngre::MoveScalderAnim(std::string nextCode) {
    isTransfer = true;
    if (tableScalder) tableScalder->SetActive(false);
    HideEverything(ingrInPot);
    if (scalderAnim) {
        scalderAnim->gameObject()->SetActive(true);
        scalderAnim->SetTrigger("Reset");
    }
    // Until the wait ends the bowl keeps its empty code, so CheckIngre turns away toppings and
    // soups dropped during the pour.
    co_await eng::WaitSeconds(transferTime);
    if (scalderAnim) scalderAnim->gameObject()->SetActive(false);
    if (nextCode == kPrepare) {
        // Blanched ingredients have the same index in pot and bowl, so flags are copied slot by
        // slot. This also writes false for absent ones and hides their pictures.
        for (int i = 0; i < potIngreNum && i < bowlIngreNum; ++i) {
            const bool in = static_cast<size_t>(i) < potAdd.size() && potAdd[static_cast<size_t>(i)];
            bowlAdd[static_cast<size_t>(i)] = in;
            if (eng::GameObject* pic = ingrInBowl[static_cast<size_t>(i)]) pic->SetActive(in);
        }
    } else if (bowlDone) {
        bowlDone->sprite = nextCode == kSpecial ? noodleSpecial : noodleFail;
        bowlDone->SetEnabled(true);
    }
    if (bowl) bowl->selfText = nextCode;
    // Has to follow the copy above, because it wipes potAdd.
    ClearPot();
    if (tableScalder) tableScalder->SetActive(true);
    PlaySfx("Pick");
    isTransfer = false;
}

eng::Routine NoodleIngre::AddAnim() {
    PlaySfx("Choose");
    if (!bowl) co_return;
    const std::string key = kEmptyBowl;
    // Uses bowlPulse instead of animItems, so a pulsing bowl does not count towards isAnim and
    // does not hold up lifting the basket.
    co_await station::Pulse(&bowlPulse, bowl->gameObject(), key, scaleSpeed);
}

const eng::MethodTable* NoodleIngre::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(eng::Component::Methods())
                                          .Coroutine("AnimPot", &NoodleIngre::AnimPot)
                                          .Coroutine("AddAnim", &NoodleIngre::AddAnim);
    return &t;
}

// Lists the pointers into the scene, including the two picture lists; a newly added scene pointer
// belongs here as well.
void NoodleIngre::RemapCopy(const eng::CopyMap& m) {
    m(baseIngreGroup, pickableGroup, pot, scalder, tableScalder, scalderAnim, potIngre, ingrInPot, bowl, bowlIngre, ingrInBowl, bowlDone);
}
