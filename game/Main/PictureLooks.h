#pragma once
// What the game's pictures look like while no art file exists under assets/: one placeholder look
// per resource path (a drawn shape and colour emoji), so a player tells ingredients, dishes,
// customers and their moods apart. Keyed by path, so every user of a path (order bubble, plate,
// recipe book) shows the same picture. Each stall keeps its rows in its own function.
#include <string>

#include "engine/core/render.h"

// Gives every listed path its look; safe to call again, before or after the sprites are added.
void RegisterPictureLooks();

// The look of a finished khanom chin plate of curry c: the same picture in the order bubble, on
// the plate and in the recipe book.
eng::PlaceholderLook KanomjeenMenuLook(int curry);

// The look of a finished congee cup of menu `menu`: the same in the order bubble, in the cup and
// in the recipe book.
eng::PlaceholderLook PorridgeMenuLook(int menu);

// The look of rad na menu m (by menu index), wherever the dish shows.
eng::PlaceholderLook RadnaMenuLook(int menu);
