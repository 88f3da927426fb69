#pragma once
// The tom yum stall's placeholder pictures.

void RegisterTomYumLooks();
