#pragma once
// The pad thai stall's placeholder pictures.

void RegisterPadThaiLooks();
