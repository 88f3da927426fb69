#pragma once
// The character models of the creation and customisation screens ("MC/Male", "MC/Female") and
// their 35 slot pictures each under "<model>/icon". The models show the same part pictures as the
// loading screen's character ("MC/Male_UI/...", "MC/Female_UI/..."), so the two always agree.

void RegisterPlayerModels();
