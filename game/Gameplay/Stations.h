#pragma once
// Station pieces every stall builds its counter from: a touchable object bound as a drop
// target of the stage controller, the one press-then-drag rule, an ingredient shelf (open or
// locked per stage) and the button-fed vessel it feeds with its ingredient animation, an endless
// source of side items, cups or trays, the stage's plates and a row of plates that take a
// vessel's code, and the tap feedback (a pulse or a shake, one at a time per key).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"

class InteractListener;

namespace station {

// A listener callback that runs a method of its stall component while that component lives
// (listeners can outlast the component within a frame of a scene change).
template <class T>
std::function<void(InteractListener*)> Call(T* owner, void (T::*method)(InteractListener*)) {
    eng::Ref<T> self(owner);
    return [self, method](InteractListener* l) {
        if (T* o = self.get()) (o->*method)(l);
    };
}

// The point 5 units along the main camera's ray through the pointer: where a press-then-drag
// station measures how far the finger has moved. The origin without a camera.
eng::Vec3 PointerPoint();

// The one drag rule of every press-then-drag station (wok, pot, mortar, bowls, blanching
// basket): a press arms it, and it is lifted once the finger is further than kThreshold from
// where it pressed, however few frames that took; a finger lifted in the frame it got there
// still lifts it, so the drop lands in the next frame. A press let go before that was a tap
// and disarms, so that nothing lifts the station later with no finger down.
struct PressDrag {
    static constexpr float kThreshold = 0.5f;  // world units
    bool armed = false;
    eng::Vec3 pressedAt;

    // The press that arms it: not while the station animates, nor when it holds nothing or
    // something else is carried (each said in the log).
    void Press(bool animating, int addCount);
    // Each frame: true when the drag begins now (disarmed), with the point to carry it to.
    bool Begins(eng::Vec3& at);
    void Disarm() { armed = false; }
};
// Lifts a station's own item to at, scaled for carrying; false (and nothing moved) when
// something else is carried already.
bool LiftTo(InteractListener* item, const eng::Vec3& at, float carriedScale = 0.7f);
// A station's refusal of what is dropped on it: its own carried item goes back home at full
// size (true); anything else carried goes back through its own release (false).
bool PutBack(InteractListener* own);

// The pointer marker's contact points the object for the stage controller's drop; leaving
// unpoints it.
void BindDropTarget(InteractListener* target);

// Lifts an item when nothing is carried; what else lies under a lifted finger goes back through
// the carried item's own release (the stage controller calls this on every listener the finger
// leaves over).
void PickIfFree(InteractListener* item);
void ReleaseOver(InteractListener* under);

// Tap feedback, keyed by what it moves in the owner's list of running animations, so that a
// key animates once at a time. Run them on the owner (StartCoroutine), which keeps `keys`.
bool Running(const std::vector<std::string>& keys, const std::string& key);
// Scale to (1.05, 1.05, 1) and back, over `seconds` each.
eng::Routine Pulse(std::vector<std::string>* keys, eng::GameObject* target, std::string key, float seconds);
// A plate that has taken something: "Choose" and a pulse keyed by the plate's name.
eng::Routine PlateTook(std::vector<std::string>* keys, eng::GameObject* plate, float seconds);
// A press on a plate lifts it unless it is empty (or something is carried already).
void PickPlate(InteractListener* plate, const std::string& empty);
// A shake of the scale by 0.1 over `seconds`.
eng::Routine Shake(std::vector<std::string>* keys, eng::GameObject* target, std::string key, float seconds);

// An ingredient tapped into a vessel: the button swells and settles over `seconds` each, keyed
// by its name in keys while it runs; as it settles, the picture that dropped() gives (nullptr
// when the vessel no longer shows it, say emptied meanwhile) is shown and drops 0.5 into the
// vessel; settled() runs once the key is gone (the vessel's own animation flag, what follows).
eng::Routine IngredientIn(std::vector<std::string>* keys, eng::GameObject* button, float seconds,
                          std::function<eng::GameObject*()> dropped, std::function<void()> settled);

// Child k of group for k < count (nullptr where it has none): a vessel's buttons or its
// pictures inside, by ingredient.
std::vector<eng::GameObject*> Children(eng::Transform* group, int count);
std::vector<eng::SpriteRenderer*> Renderers(eng::Transform* group, int count);

// A row of ingredient items: child k of items is ingredient k, child k of pictures its picture.
// The stage's open list switches each one's collider and shows the locked picture of the others.
struct IngredientShelf {
    std::vector<InteractListener*> listeners;
    std::vector<eng::GameObject*> pictures;

    // bind is called on every open item.
    void Open(eng::Transform* items, eng::Transform* pics, const std::vector<eng::SpritePtr>& locked,
              const std::vector<int>& openList, const std::function<void(InteractListener*)>& bind);
    // The buttons of a button-fed vessel: open button k takes codes[k] as its code and
    // unlocked[k] as its picture (where there is one), and a tap on it feeds the vessel.
    void OpenButtons(eng::Transform* items, const std::vector<eng::SpritePtr>& locked, const std::vector<eng::SpritePtr>& unlocked,
                     const std::vector<int>& openList, const std::vector<std::string>& codes,
                     const std::function<void(InteractListener*)>& tap);
    void SetActive(eng::Transform* items, int id, bool isActive) const;
    eng::GameObject* Picture(eng::Transform* pics, int index) const;
    void RemapCopy(const eng::CopyMap& m);  // of the component that holds it
};

// A button-fed vessel: a drop target that a tap works, a press drags, that refuses what is
// dropped on it and is emptied once placed (unset handlers ignore their event).
struct VesselHandlers {
    std::function<void(InteractListener*)> onTap, onMouseDown, onMouseUp, onPlace;
};
void BindVessel(InteractListener* vessel, const VesselHandlers& on);

// An endless source: pressing it lifts a copy of what it holds; whatever becomes of the item,
// the source still holds it. Placed or refused, the item goes home.
void BindEndlessSource(InteractListener* source);

// A stage's row of plates: child k of `plates` (k < count) is plate k, with its own picture; the
// first `open` show looks[1], carry the code `empty` and are drop targets with the stall's
// handlers; the others show looks[0] and take no press. The open plates' listeners by index.
struct PlateHandlers {
    std::function<void(InteractListener*)> onMouseUp, onMouseDown, onPlace;
};
std::vector<InteractListener*> OpenPlates(eng::Transform* plates, int count, int open, const std::vector<eng::SpritePtr>& looks,
                                          const std::string& empty, const PlateHandlers& on);

// Plates that take a vessel's code: a plate whose code is `empty` takes a carried item whose
// code `accepts` allows, with `prefix` before it ("Dish|"), and the carried item is placed
// (emptied by its own handler). Taken plates lift; placed ones (served, binned) are empty again.
struct PlateRow {
    std::string empty = "Dish";
    std::string prefix = "Dish|";
    std::function<bool(const std::string& code)> accepts;
    std::function<void(InteractListener* plate, const std::string& code)> shown;  // the plate's picture

    void Bind(InteractListener* plate) const;
    // A drop on plate: true when the plate took it.
    bool Take(InteractListener* plate, InteractListener* carried) const;
    void Clear(InteractListener* plate) const;
    // A placed plate (served, binned): empty again and back in its place.
    void Emptied(InteractListener* plate) const;
};

// A plate's refusal of what was dropped on it: a carried plate goes straight home, anything else
// through its own release.
void RefuseOnPlate(InteractListener* carried);

}  // namespace station
