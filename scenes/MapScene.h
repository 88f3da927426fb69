#pragma once
// The two map scenes: "MapScene" and the new player's "MapScene_Tutorial".
void RegisterScene_MapScene();
void RegisterScene_MapScene_Tutorial();
