#pragma once
// The three plates of a wok stall between its vessel and its customers. A single-item plate takes
// one finished dish whose vessel code is on its list of accepted codes ("Dish|" + that code); the
// pad krapao plate (BasilDish) takes rice first, then the krapao.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"

class InteractListener;

class WokDish : public eng::Component {
public:
    eng::Transform* dishGroup = nullptr;     // scene: its first dishCount children are the plates
    std::vector<eng::SpritePtr> dishSprite;  // scene: [0] closed, [1] open
    int dishCount = 3;
    std::vector<eng::SpriteRenderer*> allDish;
    float scaleSpeed = 0.1f;

    void SetDish(int num);
    virtual void PlaceDish(InteractListener* dishSel) = 0;
    void SelectDish(InteractListener* dishSel);
    virtual void ClearDish(InteractListener* dishSel) = 0;
    eng::Routine AddAnim(eng::GameObject* dish);

    InteractListener* Plate(int i) const;
    virtual std::string EmptyCode() const = 0;

    void Start() override;

protected:
    void Gather();
    std::vector<std::string> animItems;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

// Tom yum, pad thai and fried rice: one dish per plate.
class WokSingleDish : public WokDish {
public:
    std::vector<eng::SpritePtr> foodSprite;  // scene: the picture of each accepted code
    std::vector<std::string> listenItem;     // scene: the vessel codes a plate accepts

    // What a customer orders: the plate of a finished menu word.
    static std::string MenuCode(const std::string& word);
    static std::string Empty() { return "Dish"; }
    std::string EmptyCode() const override { return Empty(); }

    void PlaceDish(InteractListener* dishSel) override;
    void ClearDish(InteractListener* dishSel) override;
    void Start() override;
};
