#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace eng {
class Image;
}

// The loading screen's character picture, built from part pictures chosen by number.
class PlayerModelControlUI : public eng::Component {
public:
    std::vector<eng::Image*> allSkin;
    std::string skinPath;
    int skinPart = 15;
    std::vector<eng::Image*> allHair;
    std::string hairPath;
    int hairPart = 2;
    std::vector<eng::Image*> allCloth;
    std::string clothPath;
    int clothPart = 8;
    eng::Image* apron = nullptr;
    std::string apronPath;
    int curSkin = 0, curHairStyle = 0, curHairColor = 0, curCloth = 0, curApron = 0;

    void SetSkinTo(int id);
    void SetHairStyleTo(int id);
    void SetHairColorTo(int id);
    void SetClothTo(int id);
    void SetApronTo(int id);

    void Start() override;
};
