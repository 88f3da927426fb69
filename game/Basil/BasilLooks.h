#pragma once
// The pad krapao stall's placeholder pictures.

void RegisterBasilLooks();
