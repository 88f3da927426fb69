#include "game/Noodle/PotTapCount.h"

#include <algorithm>
#include <string>

#include "engine/core/resources.h"
#include "game/Noodle/NoodleIngre.h"

std::string PotTapCount::Picture(int n) { return "Noodle/PotCount/" + std::to_string(n); }

void PotTapCount::Update() {
    if (!station || !badge) return;
    const int n = std::clamp(station->blanch.tapCount, 0, station->blanch.doneCount);
    if (n == shown) return;
    shown = n;
    badge->sprite = eng::Resources::LoadSprite(Picture(n));
    badge->gameObject()->SetActive(n > 0);
}
