/*
 * Supplies the pad thai stall's pictures by handing its definition and one static look table to
 * WokStallRows.
 */
#include "game/PadThai/PadThaiLooks.h"

#include <string>

#include "game/Gameplay/StallDef.h"
#include "game/Main/LookKit.h"

using namespace looks;

namespace {

const Color kPadThai{0.93f, 0.62f, 0.35f, 1};
const Color kPancake{0.96f, 0.8f, 0.45f, 1};

const WokStallLooks& Table() {
    // Both lists go by position in PadThaiDef: fifteen ingredient signs, then six menu looks. The
    // last sign repeats kEgg because index 14 is the second egg. An ingredient inserted in the
    // definition needs a sign at the same place here.
    static const WokStallLooks t = {
        false,
        {Sign("\U0001FAD7"), Sign("\U0001F96B"), Sign("\U0001F33E"), Sign(kEgg), Sign("\U0001F35C"),
         Sign("\U0001F35D"), Sign("\U0001F95F"), Mussels(), Sign("\U0001F9AA"), Sign("\U0001F331"),
         Sign("\U0001F33F"), Sign("\U0001F990"), Sign("\U0001F95C"), SpringOnion(), Sign(kEgg)},
        {{Shape::Coil, kPadThai, kPadThai, {"\U0001F990"}}, {Shape::Ellipse, {0.98f, 0.85f, 0.35f, 1}, {}, {kEgg}},
         {Shape::Coil, {0.97f, 0.93f, 0.85f, 1}, kPadThai, {"\U0001F35D"}}, {Shape::Coil, kPadThai, kPadThai, {"\U0001F95F"}},
         {Shape::Ellipse, kPancake, {}, {"\U0001F41A"}}, {Shape::Ellipse, {0.9f, 0.7f, 0.35f, 1}, {}, {"\U0001F9AA", "\U0001F34B"}}},
    };
    return t;
}

}  // namespace

void RegisterPadThaiLooks() {
    const StallDef& def = PadThaiDef();
    WokStallRows(def, Table());
}
