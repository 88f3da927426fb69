#pragma once
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/render.h"

namespace eng {
class Animator;
class Button;
class Image;
class Text;
}  // namespace eng

// One place on the map's strip: its name plate and building, the sign of the stall standing
// there, the buy plate of a free place and the opening animation of a purchase.
class MapPlace : public eng::Cloneable<MapPlace> {
public:
    using SelectCallback = std::function<void(int id, int sID)>;

    eng::Image* namePlate = nullptr;
    eng::Image* placeImg = nullptr;
    eng::GameObject* storePlate = nullptr;  // hidden in the template
    eng::Text* storeName = nullptr;
    int selfIndex = -1;
    int refID = -1;
    eng::Button* placeButton = nullptr;
    eng::Animator* buyPlateAnim = nullptr;  // bool "isShow"; its object starts inactive
    bool hasShown = false;
    bool isLocked = false;
    eng::GameObject* animObj = nullptr;
    eng::Image* animName = nullptr;
    eng::Image* animPlace = nullptr;
    SelectCallback callback;

    // Never hides the sign nor frees the place again: a place only ever gets built.
    void Init(int id, eng::SpritePtr name, eng::SpritePtr place, const std::string& store, SelectCallback func);
    void ShowBuyPlate(bool isShow);
    void OnSelect();

    const eng::MethodTable* Methods() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
