/*
 * Supplies the pictures of the tom yum stall: one constant table of signs and bowls, which
 * RegisterTomYumLooks passes to the shared wok rows along with the stall's definition.
 */
#include "game/TomYum/TomYumLooks.h"

#include <string>

#include "game/Gameplay/StallDef.h"
#include "game/Main/LookKit.h"

using namespace looks;

namespace {

const Color kSoup{0.95f, 0.45f, 0.18f, 1};
const Color kCreamySoup{0.98f, 0.65f, 0.4f, 1};
const Color kClearSoup{0.96f, 0.86f, 0.55f, 1};

const WokStallLooks& Table() {
    // Matched by position: 17 signs in the order of TomYumDef's ingredients, then 8 bowls in the
    // order of its menus. The two soups with milk, menus 5 and 7, get the creamy colour.
    static const WokStallLooks t = {
        true,
        {Sign("\U0001F95B"), Sign("\U0001F34B"), Sign("\U0001F33F"), Sign("\U0001F96B"), Sign("\U0001F331"),
         Sign("\U0001F969"), Sign(kChili), Sign("\U0001F414"), Sign("\U0001F344"), DriedChilli(),
         Sign("\U0001F41F"), Sign("\U0001F420"), Sign("\U0001F990"), Sign("\U0001F345"), Sign("\U0001F357"),
         Mussels(), Sign("\U0001F991")},
        {{Shape::Bowl, kCeramic, kSoup, {"\U0001F969"}}, {Shape::Bowl, kCeramic, kSoup, {"\U0001F414"}},
         {Shape::Bowl, kCeramic, kClearSoup, {"\U0001F344"}}, {Shape::Bowl, kCeramic, kSoup, {"\U0001F41F"}},
         {Shape::Bowl, kCeramic, kSoup, {"\U0001F420"}}, {Shape::Bowl, kCeramic, kCreamySoup, {"\U0001F990"}},
         {Shape::Bowl, kCeramic, kClearSoup, {"\U0001F357"}}, {Shape::Bowl, kCeramic, kCreamySoup, {"\U0001F991", "\U0001F9AA"}}},
    };
    return t;
}

}  // namespace

void RegisterTomYumLooks() {
    const StallDef& def = TomYumDef();
    WokStallRows(def, Table());
}
