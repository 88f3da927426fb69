#pragma once
// The congee stall's placeholder pictures.
#include "engine/core/render.h"

void RegisterPorridgeLooks();

// The look of a finished congee cup of menu `menu`: the same in the order bubble, in the cup and
// in the recipe book.
eng::PlaceholderLook PorridgeMenuLook(int menu);
