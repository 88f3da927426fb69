#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace eng {
class Image;
}

// A label that reads out the picture shown beside it, in the player's language: the rules
// pages are pictures whose words must be read in either language.
class PictureWords : public eng::Cloneable<PictureWords> {
public:
    struct Words {
        std::string path;  // of the picture
        std::string th, en;
    };
    eng::Image* picture = nullptr;
    std::vector<Words> words;

    void Update() override;

private:
    const void* shown = nullptr;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
