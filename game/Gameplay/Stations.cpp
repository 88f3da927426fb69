/*
 * Gives the stalls' stations their shared handling of presses, carried items, plates and
 * ingredient buttons. The Bind and Open functions put callbacks on InteractListeners; when these
 * run, they go through GameplayComponent::main, whose objPicking is the item being carried, to
 * pick, release or place it. The animation routines share a list of keys owned by the station: a
 * key is in the list while its animation counts as running, and Running looks it up. That list
 * must outlive the routines, which write to it after their waits.
 */
#include "game/Gameplay/Stations.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/tween.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/ItemCode.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/UtilityScript.h"
#include "engine/core/log.h"

namespace station {

// The stage controller is looked up at each event instead of being captured, so the callbacks do
// nothing once it is gone.
void BindDropTarget(InteractListener* target) {
    if (!target) return;
    target->onStay = [](InteractListener* l) {
        if (GameplayComponent* gc = GameplayComponent::main.get()) gc->PointingItem(l);
    };
    target->onExit = [](InteractListener* l) {
        if (GameplayComponent* gc = GameplayComponent::main.get()) gc->UnpointItem(l);
    };
}

// The point lies 5 units along the camera's ray through the pointer; with no main camera it is the
// origin.
eng::Vec3 PointerPoint() {
    eng::Camera* cam = eng::Camera::main();
    return cam ? cam->ScreenPointToRay(eng::Input::mousePosition()).GetPoint(5) : eng::Vec3{};
}

// Meant to be polled after Press, it returns true once per press, when the pointer has moved more
// than kThreshold from where it went down. at is meaningful only on true.
bool PressDrag::Begins(eng::Vec3& at) {
    if (!armed) return false;
    const bool lifting = !eng::Input::GetMouseButton(0);
    // The button is up and was not released in this frame, so the release was missed: the press is
    // dropped rather than turned into a late drag.
    if (lifting && !eng::Input::GetMouseButtonUp(0)) {
        armed = false;
        return false;
    }
    at = PointerPoint();
    // The distance is checked on the release frame too, so a quick flick that ends within one
    // frame still counts as a drag. A short move keeps the press armed while the button is held
    // and ends it on release.
    if (eng::Vec3::Distance(at, pressedAt) <= kThreshold) {
        if (lifting) armed = false;
        return false;
    }
    armed = false;
    return true;
}

// Only records the press; nothing is lifted until Begins reports a drag. A running animation, an
// item that cannot be picked or an addCount of 0 refuses it.
void PressDrag::Press(bool animating, int addCount) {
    GameplayComponent* gc = GameplayComponent::main.get();
    if (animating) {
        eng::Log("Has animating item!");
    } else if (!gc || !gc->CheckPickable() || addCount == 0) {
        eng::Log("Has nothing to pick");
    } else {
        pressedAt = PointerPoint();
        armed = true;
    }
}

// All checks come before the first change, so a refused lift leaves the item's place and scale
// alone.
bool LiftTo(InteractListener* item, const eng::Vec3& at, float carriedScale) {
    GameplayComponent* gc = GameplayComponent::main.get();
    if (!item || !gc || !gc->CheckPickable()) return false;
    item->transform().SetPosition(at);
    item->transform().SetLocalScale({carriedScale, carriedScale, carriedScale});
    gc->PickItem(item);
    return true;
}

// True only if own was the carried item and has been released. Another carried item gets its own
// mouse-up action instead, and the caller sees false.
bool PutBack(InteractListener* own) {
    GameplayComponent* gc = GameplayComponent::main.get();
    InteractListener* carried = gc ? gc->objPicking.get() : nullptr;
    if (!carried) return false;
    if (carried != own) {
        carried->MouseUpAction();
        return false;
    }
    gc->ReleaseItem(own);
    // Undoes the carriedScale set by LiftTo.
    own->transform().SetLocalScale({1, 1, 1});
    return true;
}

void PickIfFree(InteractListener* item) {
    GameplayComponent* gc = GameplayComponent::main.get();
    if (gc && item && gc->CheckPickable()) gc->PickItem(item);
}

// Over another item, the carried one's own onMouseUp decides. If that is ReleaseOver again, as for
// an endless source, the second call finds carried and under equal and releases it.
void ReleaseOver(InteractListener* under) {
    GameplayComponent* gc = GameplayComponent::main.get();
    InteractListener* carried = gc ? gc->objPicking.get() : nullptr;
    if (!carried) return;
    if (carried == under) gc->ReleaseItem(under);
    else if (carried->onMouseUp) carried->onMouseUp(carried);
}

bool Running(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

namespace {
// Erases one entry only: IngredientIn may add the same key several times, and each run takes back
// its own.
void Remove(std::vector<std::string>* keys, const std::string& key) {
    auto it = std::find(keys->begin(), keys->end(), key);
    if (it != keys->end()) keys->erase(it);
}
}  // namespace

// The sound plays on each call, but Pulse skips the animation while one with the plate's name is
// running.
eng::Routine PlateTook(std::vector<std::string>* keys, eng::GameObject* plate, float seconds) {
    if (SoundController::instance) SoundController::instance->PlaySfx("Choose");
    if (plate) co_await Pulse(keys, plate, plate->name, seconds);
}

void PickPlate(InteractListener* plate, const std::string& empty) {
    GameplayComponent* gc = GameplayComponent::main.get();
    if (!gc || !plate || !gc->CheckPickable()) return;
    if (plate->selfText != empty) gc->PickItem(plate);
    else eng::Log("Nothing to pick on dish");
}

// A second call with a key still in the list does nothing. The key is freed when the shrink
// begins, so with 0.1 s the target is busy for 0.1 s although the movement lasts 0.2 s.
eng::Routine Pulse(std::vector<std::string>* keys, eng::GameObject* target, std::string key, float seconds) {
    if (!keys || !target || Running(*keys, key)) co_return;
    keys->push_back(key);
    eng::TweenScaleTo(target, {1.05f, 1.05f, 1}, seconds);
    co_await eng::WaitSeconds(seconds);
    eng::TweenScaleTo(target, {1, 1, 1}, seconds);
    Remove(keys, key);
}

// Runs in two halves: the button grows, then it shrinks while the picture from dropped moves in.
// With 0.2 s the key is held for 0.4 s. Unlike Pulse it does not check for a running key, so quick
// taps overlap and Running stays true until the last one ends.
eng::Routine IngredientIn(std::vector<std::string>* keys, eng::GameObject* button, float seconds,
                          std::function<eng::GameObject*()> dropped, std::function<void()> settled) {
    if (!keys || !button) co_return;
    const std::string key = button->name;
    keys->push_back(key);
    // The button may be destroyed during the wait. The Ref shows that, and the copied name still
    // lets the key be removed.
    eng::Ref<eng::GameObject> held(button);
    eng::TweenScaleTo(button, {1.05f, 1.05f, 1}, seconds);
    co_await eng::WaitSeconds(seconds);
    if (held) eng::TweenScaleTo(button, {1, 1, 1}, seconds);
    if (eng::GameObject* pic = dropped ? dropped() : nullptr) {
        pic->SetActive(true);
        UtilityScript::TweenMoveFrom(pic, {0, 0.5f, 0}, seconds);
    }
    co_await eng::WaitSeconds(seconds);
    Remove(keys, key);
    // Called after the key is gone, so a check with Running inside settled no longer counts this
    // run.
    if (settled) settled();
}

// Without a target the wait still takes place and the key stays in the list for that time.
eng::Routine Shake(std::vector<std::string>* keys, eng::GameObject* target, std::string key, float seconds) {
    if (!keys || Running(*keys, key)) co_return;
    keys->push_back(key);
    if (target) eng::TweenShakeScale(target, {0.1f, 0.1f, 0.1f}, seconds);
    co_await eng::WaitSeconds(seconds);
    Remove(keys, key);
}

// The result has count entries whatever the group holds: asked for 4 from a group of 2, it ends in
// two nulls. A null group gives only nulls, and a negative count an empty list.
std::vector<eng::GameObject*> Children(eng::Transform* group, int count) {
    std::vector<eng::GameObject*> out(static_cast<size_t>(std::max(count, 0)), nullptr);
    for (int k = 0; group && k < count && k < group->childCount(); ++k) out[static_cast<size_t>(k)] = group->GetChild(k)->gameObject();
    return out;
}

// Keeps the positions of Children, with null for a missing child or one without a renderer.
std::vector<eng::SpriteRenderer*> Renderers(eng::Transform* group, int count) {
    std::vector<eng::SpriteRenderer*> out;
    for (eng::GameObject* go : Children(group, count)) out.push_back(go ? go->GetComponent<eng::SpriteRenderer>() : nullptr);
    return out;
}

// Rebuilds both lists in step with the children of items, so index k means the same ingredient in
// each; entries may be null. They are cleared first, so null items leave the shelf empty. An
// ingredient opens only if it is in openList and has a listener.
void IngredientShelf::Open(eng::Transform* items, eng::Transform* pics, const std::vector<eng::SpritePtr>& locked,
                           const std::vector<int>& openList, const std::function<void(InteractListener*)>& bind) {
    listeners.clear();
    pictures.clear();
    if (!items) return;
    for (int k = 0; k < items->childCount(); ++k) {
        eng::GameObject* item = items->GetChild(k)->gameObject();
        InteractListener* listener = item->GetComponent<InteractListener>();
        eng::GameObject* pic = pics && k < pics->childCount() ? pics->GetChild(k)->gameObject() : nullptr;
        listeners.push_back(listener);
        pictures.push_back(pic);
        const bool open = std::find(openList.begin(), openList.end(), k) != openList.end();
        // Set in both directions, so opening the shelf again with another list also turns back on
        // what was closed before.
        if (auto* col = item->GetComponent<eng::Collider2D>()) col->SetEnabled(open && listener);
        if (open && listener) {
            if (bind) bind(listener);
        } else if (pic && k < static_cast<int>(locked.size())) {
            if (auto* r = pic->GetComponent<eng::SpriteRenderer>()) r->sprite = locked[static_cast<size_t>(k)];
        }
    }
}

// Passes items as the pictures too, since here the button is its own picture. The lambda may
// capture by reference because Open calls it at once and does not keep it.
void IngredientShelf::OpenButtons(eng::Transform* items, const std::vector<eng::SpritePtr>& locked,
                                  const std::vector<eng::SpritePtr>& unlocked, const std::vector<int>& openList,
                                  const std::vector<std::string>& codes, const std::function<void(InteractListener*)>& tap) {
    Open(items, items, locked, openList, [&](InteractListener* button) {
        const int i = button->transform().GetSiblingIndex();
        // A child past the end of codes keeps its picture and text and gets no tap handler.
        if (i < 0 || static_cast<size_t>(i) >= codes.size()) return;
        const auto k = static_cast<size_t>(i);
        if (k < unlocked.size())
            if (auto* r = button->GetComponent<eng::SpriteRenderer>()) r->sprite = unlocked[k];
        button->selfText = codes[k];
        button->onTap = tap;
    });
}

// Replaces all four handlers, so one left empty in on clears what the vessel had. Hovering is
// handled by BindDropTarget.
void BindVessel(InteractListener* vessel, const VesselHandlers& on) {
    if (!vessel) return;
    BindDropTarget(vessel);
    vessel->onTap = on.onTap;
    vessel->onMouseDown = on.onMouseDown;
    vessel->onMouseUp = on.onMouseUp;
    vessel->onPlace = on.onPlace;
}

// Switches only the collider; the picture and the listener's handlers stay as they are.
void IngredientShelf::SetActive(eng::Transform* items, int id, bool isActive) const {
    if (!items || id < 0 || id >= items->childCount()) return;
    if (auto* col = items->GetChild(id)->gameObject()->GetComponent<eng::Collider2D>()) col->SetEnabled(isActive);
}

// The list from Open comes first, even where its entry is null; pics serves an index that the list
// does not reach, as before Open has run.
eng::GameObject* IngredientShelf::Picture(eng::Transform* pics, int index) const {
    if (index >= 0 && index < static_cast<int>(pictures.size())) return pictures[static_cast<size_t>(index)];
    if (pics && index >= 0 && index < pics->childCount()) return pics->GetChild(index)->gameObject();
    return nullptr;
}

void BindEndlessSource(InteractListener* source) {
    if (!source) return;
    BindDropTarget(source);
    source->onMouseDown = [](InteractListener* l) { PickIfFree(l); };
    source->onMouseUp = [](InteractListener* l) { ReleaseOver(l); };
    // After each placing the source is told to return, so the same object serves for the next
    // pick.
    source->onPlace = [](InteractListener* l) { l->ReturnSelf(); };
}


namespace {
// A closed plate takes no press.
InteractListener* OpenPlate(eng::GameObject* plate, eng::SpriteRenderer* picture, const std::vector<eng::SpritePtr>& looks,
                            bool open) {
    if (!plate) return nullptr;
    // looks holds the closed picture at 0 and the open one at 1; a shorter list leaves the plate's
    // picture alone.
    const size_t look = open ? 1 : 0;
    if (picture && look < looks.size()) picture->sprite = looks[look];
    if (open) return plate->GetComponent<InteractListener>();
    if (auto* col = plate->GetComponent<eng::BoxCollider2D>()) col->SetEnabled(false);
    return nullptr;
}
}  // namespace

// Opens the first plates and closes the rest: with count 5 and open 3, plates 0 to 2 are returned,
// while 3 and 4 get the closed look and lose their collider. A null marks an open plate without a
// listener, so index k in the result is still plate k.
std::vector<InteractListener*> OpenPlates(eng::Transform* plates, int count, int open, const std::vector<eng::SpritePtr>& looks,
                                          const std::string& empty, const PlateHandlers& on) {
    std::vector<InteractListener*> opened;
    if (!plates) return opened;
    for (int k = 0; k < count && k < plates->childCount(); ++k) {
        eng::GameObject* plate = plates->GetChild(k)->gameObject();
        InteractListener* l = OpenPlate(plate, plate->GetComponent<eng::SpriteRenderer>(), looks, k < open);
        if (k >= open) continue;
        opened.push_back(l);
        if (!l) continue;
        l->selfText = empty;
        BindDropTarget(l);
        l->onMouseUp = on.onMouseUp;
        l->onMouseDown = on.onMouseDown;
        l->onPlace = on.onPlace;
    }
    return opened;
}

void PlateRow::Bind(InteractListener* plate) const {
    if (!plate) return;
    // The handlers outlive this call and may outlive the row, so they capture a copy. Later
    // changes to the row do not reach plates already bound.
    const PlateRow row = *this;
    plate->selfText = empty;
    BindDropTarget(plate);
    plate->onMouseDown = [row](InteractListener* l) {
        if (l->selfText != row.empty) PickIfFree(l);
    };
    plate->onMouseUp = [row](InteractListener* l) {
        GameplayComponent* gc = GameplayComponent::main.get();
        InteractListener* carried = gc ? gc->objPicking.get() : nullptr;
        // Take is tried first; if the plate is full or does not accept the item, ReleaseOver deals
        // with it like any other drop. The plate's own release skips Take.
        if (carried && carried != l && row.Take(l, carried)) return;
        ReleaseOver(l);
    };
    plate->onPlace = [row](InteractListener* l) { row.Emptied(l); };
}

// Fills an empty plate with an accepted item: with prefix "a-" and code "b" its text becomes
// "a-b". On false, neither plate nor item has changed. A row without an accepts function takes
// nothing.
bool PlateRow::Take(InteractListener* plate, InteractListener* carried) const {
    if (!plate || !carried || plate->selfText != empty) return false;
    const std::string code = carried->selfText;
    if (!accepts || !accepts(code)) return false;
    plate->selfText = prefix + code;
    if (shown) shown(plate, code);
    if (GameplayComponent* gc = GameplayComponent::main.get()) gc->PlaceItem(carried);
    return true;
}

// Text and picture are cleared before the plate returns, so it comes back ready for the next Take.
void PlateRow::Emptied(InteractListener* plate) const {
    if (!plate) return;
    Clear(plate);
    plate->ReturnSelf();
}

// A carried plate is released directly; anything else runs its own mouse-up action.
void RefuseOnPlate(InteractListener* carried) {
    GameplayComponent* gc = GameplayComponent::main.get();
    if (!gc || !carried) return;
    if (ItemCode::IsPlate(carried->selfText)) gc->ReleaseItem(carried);
    else carried->MouseUpAction();
}

void PlateRow::Clear(InteractListener* plate) const {
    if (!plate) return;
    plate->selfText = empty;
    // An empty code stands for an empty plate, so the shown callback must handle "" as well as
    // dish codes.
    if (shown) shown(plate, "");
}

// Both lists hold bare pointers to scene objects. In a cloned scene they have to be mapped to the
// copies, or the shelf would go on acting on the originals.
void IngredientShelf::RemapCopy(const eng::CopyMap& m) { m(listeners, pictures); }

}  // namespace station
