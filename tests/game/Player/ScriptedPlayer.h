#pragma once
// A player made of presses and drags on eng::TestDriver, for playing a stall stage end to end.
// It looks at the screen the way a person does (the customers' order bubbles, their patience
// bars and money icons) and leaves the cooking to a stall's hands: each stall writes a StallHands
// that knows its recipes and where its stations are, and hands it to Play.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/render.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/RequestBoxControl.h"

namespace player {

// One customer place as the screen shows it.
struct PlaceView {
    int place = 0;
    eng::Vec2 pos;                      // where to drop a dish
    eng::Vec2 moneyAt;                  // where the money icon is drawn
    bool ordering = false;              // the bubble shows dishes still to come
    std::vector<std::string> awaited;   // the pictures of the dishes still awaited, left to right
    float patience = 1;                 // the patience bar, 0 to 1
    bool money = false;                 // the money icon shows
};

class ScriptedPlayer;

// A stall's part: one action towards the orders on screen, or false when there is nothing to do.
struct StallHands {
    virtual ~StallHands() = default;
    virtual bool Act(ScriptedPlayer& p, const std::vector<PlaceView>& places) = 0;
};

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(eng::TestDriver& driver) : d(driver) {}

    eng::TestDriver& d;
    int taps = 0, drags = 0;
    // Told of every tap (from and to alike) and drag before it is made.
    std::function<void(eng::Vec2 from, eng::Vec2 to, bool drag)> beforeAct;

    std::vector<PlaceView> Look() const {
        std::vector<PlaceView> out;
        GameCustomer* spawner = GameCustomer::instance.get();
        if (!spawner) return out;
        for (size_t i = 0; i < spawner->customer.size(); ++i) {
            CustomerContoller* c = spawner->customer[i];
            PlaceView v;
            v.place = static_cast<int>(i);
            if (c->itemGetter) {
                const eng::Vec3 p = c->itemGetter->transform().position();
                v.pos = {p.x, p.y};
            }
            RequestBoxControl* box = c->reqBox;
            const bool shown = box && box->gameObject()->activeInHierarchy();
            if (shown) {
                v.money = box->moneyGroup && box->moneyGroup->activeInHierarchy();
                if (v.money) {
                    const eng::Vec3 m = box->moneyGroup->transform().position();
                    v.moneyAt = {m.x, m.y};
                }
                v.ordering = box->requestGroup && box->requestGroup->gameObject()->activeInHierarchy();
                if (v.ordering)
                    for (size_t k = 0; k < box->requestDish.size() && k < box->requestMenu.size(); ++k) {
                        eng::SpriteRenderer* r = box->requestMenu[k];
                        if (!box->requestDish[k]->activeSelf() || !r || !r->sprite) continue;
                        if (r->sprite == box->correctSprite || r->sprite == box->wrongSprite) continue;
                        v.awaited.push_back(r->sprite->path);
                    }
                if (box->timerFill && box->fillHeight > 0) v.patience = box->timerFill->size.y / box->fillHeight;
            }
            out.push_back(v);
        }
        return out;
    }

    void Tap(eng::Vec2 at) {
        ++taps;
        if (beforeAct) beforeAct(at, at, false);
        d.TapAt(at);
    }
    // Lifts what lies at from and lets go over to; the drop lands in the frame after.
    void Drag(eng::Vec2 from, eng::Vec2 to) {
        ++drags;
        if (beforeAct) beforeAct(from, to, true);
        d.DragWorld(from, to, 8);
        d.Frame();
    }
    bool CarriesNothing() const {
        GameplayComponent* gc = GameplayComponent::main.get();
        return gc && !gc->objPicking;
    }

    // Plays until the stage has ended (or maxSeconds of play): money first, then the stall's hands.
    bool Play(StallHands& hands, float maxSeconds) {
        const float until = eng::Time::time() + maxSeconds;
        while (eng::Time::time() < until) {
            GameplayComponent* gc = GameplayComponent::main.get();
            if (!gc) return false;
            if (gc->hasEnded) return true;
            const std::vector<PlaceView> view = Look();
            bool acted = false;
            for (const PlaceView& v : view)
                if (v.money) {
                    Tap(v.moneyAt);
                    acted = true;
                    break;
                }
            if (!acted) acted = hands.Act(*this, view);
            if (!acted) d.Frame();
        }
        GameplayComponent* gc = GameplayComponent::main.get();
        return gc && gc->hasEnded;
    }

    // The places that wait for a dish, the least patient first.
    static std::vector<const PlaceView*> ByUrgency(const std::vector<PlaceView>& places) {
        std::vector<const PlaceView*> out;
        for (const PlaceView& v : places)
            if (v.ordering && !v.awaited.empty()) out.push_back(&v);
        std::stable_sort(out.begin(), out.end(), [](const PlaceView* a, const PlaceView* b) { return a->patience < b->patience; });
        return out;
    }
};

}  // namespace player
