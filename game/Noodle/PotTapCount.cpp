#include "game/Noodle/PotTapCount.h"

#include <algorithm>
#include <string>

#include "engine/core/resources.h"
#include "game/Noodle/NoodleIngre.h"

std::string PotTapCount::Picture(int n) { return "Noodle/PotCount/" + std::to_string(n); }

void PotTapCount::Update() {
    if (!station || !badge) return;
    // An emptied pot keeps its count until the next ingredient: it shows none.
    const int n = station->addCount > 0 ? std::clamp(station->blanch.tapCount, 0, station->blanch.doneCount) : 0;
    if (n == shown) return;
    shown = n;
    badge->sprite = eng::Resources::LoadSprite(Picture(n));
    badge->gameObject()->SetActive(n > 0);
}

void PotTapCount::RemapCopy(const eng::CopyMap& m) {
    m(station, badge);
}
