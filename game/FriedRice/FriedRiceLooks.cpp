/*
 * Supplies the emoji pictures of the fried rice stall and registers them together with the stall's
 * definition. The 22 signs follow the ingredient order of FriedRiceDef and the eight plates its
 * menu order, so a change to either order there has to be repeated here.
 */
#include "game/FriedRice/FriedRiceLooks.h"

#include <string>

#include "game/Gameplay/StallDef.h"
#include "game/Main/LookKit.h"

using namespace looks;

namespace {

const Color kFriedRice{0.96f, 0.85f, 0.55f, 1};

const WokStallLooks& Table() {
    // Menu 1 has a colour of its own and two signs; the other seven plates share kFriedRice and
    // differ by their single sign.
    static const WokStallLooks t = {
        false,
        {Sign("\U0001FAD7"), Sign("\U0001F376"), Sign("\U0001F35A"), Sign("\U0001F96B"), Sign(kEgg),
         Sign("\U0001F36C"), Sign("\U0001F9C4"), SpringOnion(), Sign("\U0001F990"), Sign("\U0001F980"),
         Sign("\U0001F953"), Sign(kPig), Sign(kHen), Sign("\U0001F345"), Sign("\U0001F356"), Sign(kChili),
         Sign("\U0001FADB"), Sign("\U0001F955"), Sign("\U0001F32D"), Sign("\U0001F357"), Sign("\U0001F34D"),
         Sign("\U0001F347")},
        {{Shape::Ellipse, kFriedRice, {}, {"\U0001F34D"}}, {Shape::Ellipse, {0.95f, 0.6f, 0.45f, 1}, {}, {"\U0001F357", "\U0001F32D"}},
         {Shape::Ellipse, kFriedRice, {}, {"\U0001F356"}}, {Shape::Ellipse, kFriedRice, {}, {kHen}},
         {Shape::Ellipse, kFriedRice, {}, {kPig}}, {Shape::Ellipse, kFriedRice, {}, {"\U0001F953"}},
         {Shape::Ellipse, kFriedRice, {}, {"\U0001F990"}}, {Shape::Ellipse, kFriedRice, {}, {"\U0001F980"}}},
    };
    return t;
}

}  // namespace

void RegisterFriedRiceLooks() {
    const StallDef& def = FriedRiceDef();
    WokStallRows(def, Table());
}
