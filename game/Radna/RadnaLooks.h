#pragma once
// The rad na stall's placeholder pictures.
#include "engine/core/render.h"

void RegisterRadnaLooks();

// The look of rad na menu m (by menu index), wherever the dish shows.
eng::PlaceholderLook RadnaMenuLook(int menu);
