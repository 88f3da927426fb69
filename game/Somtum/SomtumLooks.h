#pragma once
// The som tum stall's placeholder pictures.

void RegisterSomtumLooks();
