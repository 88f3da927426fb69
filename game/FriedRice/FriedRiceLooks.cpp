#include "game/FriedRice/FriedRiceLooks.h"

#include <string>

#include "game/Gameplay/StallDef.h"
#include "game/Main/LookKit.h"

using namespace looks;

namespace {

const Color kFriedRice{0.96f, 0.85f, 0.55f, 1};

const WokStallLooks& Table() {
    static const WokStallLooks t = {
        false,
        {"\U0001FAD7", "\U0001F376", "\U0001F35A", "\U0001F96B", kEgg, "\U0001F36C", "\U0001F9C4", "\U0001F9C5",
         "\U0001F990", "\U0001F980", "\U0001F32D", "\U0001F953", "\U0001F357", "\U0001F345", "\U0001F356", kChili,
         "\U0001FADB", "\U0001F955", "\U0001F32D", "\U0001F357", "\U0001F34D", "\U0001F347"},
        {{Shape::Ellipse, kFriedRice, {}, {"\U0001F34D"}}, {Shape::Ellipse, {0.95f, 0.6f, 0.45f, 1}, {}, {"\U0001F357", "\U0001F32D"}},
         {Shape::Ellipse, kFriedRice, {}, {"\U0001F356"}}, {Shape::Ellipse, kFriedRice, {}, {"\U0001F357"}},
         {Shape::Ellipse, kFriedRice, {}, {"\U0001F953"}}, {Shape::Ellipse, kFriedRice, {}, {"\U0001F32D"}},
         {Shape::Ellipse, kFriedRice, {}, {"\U0001F990"}}, {Shape::Ellipse, kFriedRice, {}, {"\U0001F980"}}},
    };
    return t;
}

}  // namespace

void RegisterFriedRiceLooks() {
    const StallDef& def = FriedRiceDef();
    WokStallRows(def, Table());}
