#pragma once
// The scripted player for the som tum lessons: it steps through the dialogue, taps the guide it
// is asked to tap (over the wings, a button or the steamer when the lesson waits for that press),
// taps the ingredient buttons that are on, pounds the mortar while it is on, takes the salad or
// the done wing to plate 0, serves plate 0 and the sticky rice and collects the money. It also
// notes every salad the mortar made with the buttons that were on for it.
#include <set>
#include <string>
#include <vector>

#include "SomtumFixture.h"
#include "game/Somtum/Tutorial/SomtumTutorial.h"
#include "tests/game/Player/LessonPlayer.h"

namespace st {

class SomtumLessonPlayer : public player::LessonPlayer {
public:
    explicit SomtumLessonPlayer(eng::TestDriver& driver) : player::LessonPlayer(driver, SomtumDef().LessonScene()) {}

    static SomtumTutorial* Lesson() {
        GameSomtumMain* stall = GameSomtumMain::main.get();
        return stall ? static_cast<SomtumTutorial*>(stall->tutorial) : nullptr;
    }

    struct Salad {
        std::string code;
        std::set<int> opened;  // the buttons that were on while it was made
    };
    std::vector<Salad> salads;
    std::set<int> everOpened;

    // Plays until the lesson scene has been left, noting what the mortar does on the way.
    bool Run(float maxSeconds, const std::function<bool()>& stop = {}) {
        const float until = eng::Time::time() + maxSeconds;
        while (eng::Time::time() < until) {
            if (testglobals::ActiveScene() != scene) return true;
            if (stop && stop()) return true;
            Watch();
            Act();
        }
        ADD_FAILURE() << "the lesson stops after \"" << (said.empty() ? "" : said.front()) << "\"";
        return false;
    }

protected:
    LessonFramework* Current() const override { return GameSomtumMain::main ? Lesson() : nullptr; }

    static bool On(InteractListener* l) {
        auto* c = l ? l->GetComponent<eng::Collider2D>() : nullptr;
        return c && c->enabled() && l->gameObject()->activeInHierarchy();
    }

    void Watch() {
        GameSomtumMain* stall = GameSomtumMain::main.get();
        if (!stall || !stall->somtumMortar || !stall->somtumMortar->mortar) return;
        SomtumMortar* m = stall->somtumMortar;
        const auto& buttons = m->ingredientGroup;
        for (int i = 0; buttons && i < buttons->childCount(); ++i)
            if (On(buttons->GetChild(i)->gameObject()->GetComponent<InteractListener>())) {
                opening.insert(i);
                everOpened.insert(i);
            }
        const std::string code = m->mortar->selfText;
        if (code != lastMortar && code != SomtumMortar::kEmptyCode) {
            salads.push_back({code, opening});
            opening.clear();
        }
        lastMortar = code;
    }

    bool Hands(LessonFramework&) override {
        GameSomtumMain* stall = GameSomtumMain::main.get();
        if (!stall || !p.CarriesNothing()) return false;
        const StallDef& def = SomtumDef();
        SomtumMortar* m = stall->somtumMortar;
        SomtumRice* rice = stall->somtumRice;
        InteractListener* plate0 = stall->somtumDish->dishGroup->GetChild(0)->gameObject()->GetComponent<InteractListener>();
        const auto view = p.Look();
        for (const auto& v : view)
            if (v.money) {
                p.Tap(v.moneyAt);
                return true;
            }
        // The button the lesson shows, then any other that is on.
        for (bool cuedOnly : {true, false})
            for (int i = 0; i < m->ingredientGroup->childCount(); ++i)
                if (On(m->ingredientGroup->GetChild(i)->gameObject()->GetComponent<InteractListener>()) &&
                    !m->mortarAdd[static_cast<size_t>(i)] && (!cuedOnly || Cued(IngredientPos(i)))) {
                    p.Tap(IngredientPos(i));
                    return true;
                }
        if (On(m->mortar) && !m->isAnim) {
            if (m->tapCount < m->doneCount && m->CheckPoundable()) {
                p.Tap(kMortarPos);
                return true;
            }
            if (m->tapCount >= m->doneCount && plate0->selfText == "Dish" && On(plate0)) {
                p.Drag(kMortarPos, PlatePos(0));
                return true;
            }
        }
        for (int s = 0; s < kSlots; ++s) {
            StoveSlot* slot = stall->somtumStove->stoveSlot[static_cast<size_t>(s)];
            if (slot->state == "Done" && On(slot->selfListener) && plate0->selfText == "Dish" && On(plate0)) {
                p.Drag(SlotPos(s), PlatePos(0));
                return true;
            }
        }
        // Served where the order target takes it: the customer awaiting that very dish.
        const auto serveTo = [&](int menu) -> const player::PlaceView* {
            for (const auto& v : view)
                for (const auto& pic : v.awaited)
                    if (pic == def.OrderPicture(menu) && On(GameCustomer::instance->customer[static_cast<size_t>(v.place)]->itemGetter))
                        return &v;
            return nullptr;
        };
        if (rice->doneCount > 0 && !rice->isAnimRice && On(rice->contListener))
            if (const auto* v = serveTo(SomtumHands::kStickyRice)) {
                p.Drag(kBasketsPos, v->pos);
                return true;
            }
        for (size_t k = 0; k < def.menus.size(); ++k)
            if (plate0->selfText == def.menus[k].code && On(plate0))
                if (const auto* v = serveTo(static_cast<int>(k))) {
                    p.Drag(PlatePos(0), v->pos);
                    return true;
                }
        return false;
    }

private:
    std::set<int> opening;
    std::string lastMortar = SomtumMortar::kEmptyCode;
};

}  // namespace st
