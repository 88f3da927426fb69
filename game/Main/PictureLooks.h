#pragma once
// What the game's pictures look like while no art file exists under assets/: one placeholder look
// per resource path (a drawn shape and colour emoji), so a player tells ingredients, dishes,
// customers and their moods apart. Keyed by path, so every user of a path (order bubble, plate,
// recipe book) shows the same picture. Each stall's rows live beside its definition
// (game/<Stall>/<Stall>Looks.cpp), built from the shared pieces in LookKit.h.

// Gives every listed path its look; safe to call again, before or after the sprites are added.
void RegisterPictureLooks();
