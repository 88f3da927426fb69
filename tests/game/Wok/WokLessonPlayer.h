#pragma once
// The scripted player for the four wok stalls' lessons: it steps through the lines, taps the guide
// it is asked to tap, taps the one ingredient button that is on, stirs the vessel once the lesson
// lets it be touched, carries the done dish to plate 0 (at pad krapao after the rice), serves
// plate 0 and collects the money. It notes what the lesson opened and what each dish was cooked
// from, for the checks of the lesson tables.
#include <set>
#include <string>
#include <vector>

#include "WokFixture.h"
#include "game/Gameplay/WokTutorial.h"
#include "game/Omlet/OmletPickable.h"
#include "tests/game/Player/LessonPlayer.h"

namespace wok {

// A dish the lesson had cooked: the vessel's code once done, and what was in it.
struct CookedDish {
    std::string code;
    std::vector<int> ingredients;  // in index order
};

inline WokTutorial* CurrentWokLesson() {
    if (auto* c = GameTomYumMain::main.get()) return dynamic_cast<WokTutorial*>(c->tutorial);
    if (auto* c = GamePadThaiMain::main.get()) return dynamic_cast<WokTutorial*>(c->tutorial);
    if (auto* c = GameFriedRiceMain::main.get()) return dynamic_cast<WokTutorial*>(c->tutorial);
    if (auto* c = GameBasilMain::main.get()) return dynamic_cast<WokTutorial*>(c->tutorial);
    return nullptr;
}

class WokLessonPlayer : public player::LessonPlayer {
public:
    WokLessonPlayer(eng::TestDriver& driver, const StallDef& stall) : LessonPlayer(driver, stall.LessonScene()), def(stall) {}

    const StallDef& def;
    std::set<int> opened;             // every ingredient button the lesson switched on
    std::vector<CookedDish> cooked;
    std::vector<std::string> served;  // plate 0's codes as they went to the customer

protected:
    LessonFramework* Current() const override { return CurrentWokLesson(); }

    static bool On(InteractListener* l) {
        auto* col = l ? l->GetComponent<eng::Collider2D>() : nullptr;
        return col && col->enabled();
    }

    bool Hands(LessonFramework&) override {
        WokVessel* v = Vessel();
        WokDish* dishes = Plates();
        if (!v || !dishes || !p.CarriesNothing()) return false;
        // Not before the stage has opened the vessel's buttons.
        if (v->panAdd.size() < static_cast<size_t>(v->ingredientGroup->childCount())) return false;
        Note(v);
        const int n = v->ingredientGroup->childCount();
        // The button the lesson shows (as often as it stays on), then any other that is on.
        for (bool cuedOnly : {true, false})
            for (int i = 0; i < n; ++i) {
                InteractListener* b = v->ingredientGroup->GetChild(i)->gameObject()->GetComponent<InteractListener>();
                if (On(b)) opened.insert(i);
                const bool wanted = cuedOnly ? Cued(wokscene::ButtonPos(def, i)) : !v->panAdd[static_cast<size_t>(i)];
                if (On(b) && wanted) {
                    if (cuedOnly) ExpectLineNames(i);
                    p.Tap(wokscene::ButtonPos(def, i));
                    return true;
                }
            }
        const auto view = p.Look();
        if (view.size() > 2 && view[2].money) {
            // The hand on the money itself, not somewhere on the customer who shows it.
            WokTutorial* lesson = CurrentWokLesson();
            CustomerContoller* c = GameCustomer::instance ? GameCustomer::instance->customer[2] : nullptr;
            if (lesson && lesson->cue && c && c->reqBox && lesson->cue->target.get() != c->reqBox->moneyGroup &&
                unshown.insert("money").second)
                ADD_FAILURE() << "the money's cue stands on " << (lesson->cue->target ? lesson->cue->target->name : std::string("nothing"));
            p.Tap(view[2].moneyAt);
            return true;
        }
        InteractListener* plate0 = dishes->Plate(0);
        const bool basil = IsBasil(def);
        const std::string empty = basil ? BasilDish::Empty() : WokSingleDish::Empty();
        const std::string riceOnly = basil ? ItemCode{"Dish", BasilDish::RiceCode(), "-"}.Text() : "";
        const bool cookedOnPlate = plate0->selfText != empty && plate0->selfText != riceOnly;
        if (cookedOnPlate && view.size() > 2 && !view[2].awaited.empty()) {
            served.push_back(plate0->selfText);
            p.Drag(wokscene::PlatePos(0), view[2].pos);
            return true;
        }
        if (basil && plate0->selfText == empty && SideOn()) {
            p.Drag(wokscene::kRicePos, wokscene::PlatePos(0));
            return true;
        }
        if (!On(v->frypan)) return false;
        if (v->state == VesselState::Done && plate0->selfText == (basil ? riceOnly : empty)) {
            p.Drag(VesselAt(), wokscene::PlatePos(0));
            return true;
        }
        if (v->state == VesselState::Empty && v->addCount > 0) {
            p.Tap(VesselAt());
            return true;
        }
        return false;
    }

private:
    // The English line that asks for ingredient i calls it what its button's label does (the last
    // word of the label, give or take an ending: "chilli" is said "chilies", "snow peas" "Snow pea").
    void ExpectLineNames(int i) {
        WokTutorial* lesson = CurrentWokLesson();
        if (GlobalSettings::lang != "EN" || !lesson || lesson->conver.empty() || i >= static_cast<int>(def.ingredients.size())) return;
        std::string label = def.ingredients[static_cast<size_t>(i)].en, line = lesson->conver.front();
        for (std::string* t : {&label, &line})
            for (char& ch : *t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // A label of two things ("fish sauce & lime") may be asked for by either.
        bool named = false;
        for (size_t from = 0; from <= label.size();) {
            const size_t amp = std::min(label.find(" & ", from), label.size());
            const std::string name = label.substr(from, amp - from);
            const std::string word = name.substr(name.rfind(' ') == std::string::npos ? 0 : name.rfind(' ') + 1);
            const std::string stem = word.substr(0, std::max<size_t>(2, std::min<size_t>(4, word.size() - 1)));
            named = named || line.find(stem) != std::string::npos;
            from = amp + 3;
        }
        if (!named && unshown.insert("label " + label).second)
            ADD_FAILURE() << "the button labelled \"" << label << "\" is asked for as \"" << lesson->conver.front() << "\"";
    }
    bool SideOn() const {
        auto* c = GameBasilMain::main.get();
        if (!c || !c->pickable || !c->pickable->pickableGroup || c->pickable->pickableGroup->childCount() == 0) return false;
        return On(c->pickable->pickableGroup->GetChild(0)->gameObject()->GetComponent<InteractListener>());
    }
    // Each dish once, as it turns done.
    void Note(WokVessel* v) {
        const bool done = v->state == VesselState::Done;
        if (done && !wasDone) {
            CookedDish c{v->frypan->selfText, {}};
            for (size_t i = 0; i < v->panAdd.size(); ++i)
                if (v->panAdd[i]) c.ingredients.push_back(static_cast<int>(i));
            cooked.push_back(std::move(c));
        }
        wasDone = done;
    }
    bool wasDone = false;
};

}  // namespace wok
