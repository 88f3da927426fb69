#pragma once
#include "game/Gameplay/WokDish.h"

class BasilPan;

// The pad krapao plates: rice from the side-item source first, then the krapao from the wok.
// Codes "Dish|-|-", "Dish|Rice|-", "Dish|Rice|" + the krapao's name; child 0 of a plate shows
// the rice, child 1 the krapao.
class BasilDish : public eng::Cloneable<BasilDish, WokDish> {
public:
    eng::SpritePtr riceSprite;                // scene
    BasilPan* basilPan = nullptr;             // scene: names the krapao's picture
    std::vector<eng::SpritePtr> basilOnDish;  // "Basil/basilDish": the menus, then the failed and the lucky dish

    static std::string Empty() { return "Dish|-|-"; }
    static std::string RiceCode() { return "Rice"; }
    static std::string MenuCode(const std::string& word);
    std::string EmptyCode() const override { return Empty(); }

    void PlaceDish(InteractListener* dishSel) override;
    void ClearDish(InteractListener* dishSel) override;
    void Start() override;

private:
    void Accept(InteractListener* dishSel, InteractListener* carried, const std::string& newCode, int layer,
                eng::SpritePtr picture);

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

// The pad krapao stall's rice source's look: no fields, no behaviour.
class BasilRice : public eng::Cloneable<BasilRice> {};
