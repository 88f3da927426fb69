#pragma once
// The fried rice stall's placeholder pictures.

void RegisterFriedRiceLooks();
