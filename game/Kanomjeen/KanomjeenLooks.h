#pragma once
// The khanom chin stall's placeholder pictures.
#include "engine/core/render.h"

void RegisterKanomjeenLooks();

// The look of a finished khanom chin plate of curry c: the same picture in the order bubble, on
// the plate and in the recipe book.
eng::PlaceholderLook KanomjeenMenuLook(int curry);
