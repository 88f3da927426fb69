#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace eng {
class SpriteRenderer;
}

// The character model of the customisation screen, built from part pictures chosen by number.
// The template's own pictures stand for look 0.
class PlayerModelControl : public eng::Component {
public:
    std::vector<eng::SpriteRenderer*> allSkin;
    std::string skinPath;
    int skinPart = 15;
    std::vector<eng::SpriteRenderer*> allHair;
    std::string hairPath;
    int hairPart = 2;
    std::vector<eng::SpriteRenderer*> allCloth;
    std::string clothPath;
    int clothPart = 8;
    eng::SpriteRenderer* apron = nullptr;
    std::string apronPath;
    int curSkin = 0, curHairStyle = 0, curHairColor = 0, curCloth = 0, curApron = 0;

    void SetSkinTo(int id);
    void SetHairStyleTo(int id);
    void SetHairColorTo(int id);
    void SetClothTo(int id);
    void SetApronTo(int id);
    // Turns the model into interface images (for a canvas). The part lists are emptied: the
    // setters have nothing left to change afterwards.
    void ConvertToUI();

    void Start() override;
};
