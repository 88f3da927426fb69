/*
 * Opens a stage by passing its data to the plates, side items and vessel, skipping those the stall
 * lacks.
 */
#include "game/Gameplay/WokStallMain.h"

#include "game/Gameplay/WokDish.h"
#include "game/Gameplay/WokVessel.h"
#include "game/Omlet/OmletPickable.h"

void WokStallMain::OpenStage(const StallStage& line) {
    if (WokDish* plates = Plates()) plates->SetDish(3);
    if (OmletPickable* sides = SideItems()) sides->SetItemEnable(line.sideItems);
    if (WokVessel* vessel = Vessel()) vessel->InitIngredient(line.ingreList);
}
