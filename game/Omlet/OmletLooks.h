#pragma once
// The omelette stall's placeholder pictures.

void RegisterOmletLooks();
