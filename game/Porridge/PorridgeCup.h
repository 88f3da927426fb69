#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"

class InteractListener;

// One cup. Its first ingredient is a base (rice, congee or soup); plain rice alone is already a
// dish; a congee takes one meat, then its three toppings; rice and soup take the rest in any
// order. The finished cup itself is served, and a customer or the bin empties it again.
class PorridgeCup : public eng::Cloneable<PorridgeCup> {
public:
    // The cup states (`curMenu`).
    static constexpr int kEmpty = -1;
    static constexpr int kRiceBase = 0;    // fish boiled rice on the way
    static constexpr int kCongeeBase = 1;  // waiting for its meat
    static constexpr int kCongeeMeat = 2;
    static constexpr int kSoupBase = 3;    // pork blood pudding soup on the way

    // Tray numbers, which are also the tray items' codes.
    enum Tray {
        Rice, Radish, Ginger, Coriander, GourdLeaves, Fish, Chicken, Shrimp, MincedPork, BloodPudding, Egg,
        PorkOrgans, Congee, Soup, TrayCount
    };

    eng::Transform* insideCup = nullptr;       // scene: child n is the picture of tray item n, one more at the end
    std::vector<eng::GameObject*> ingreInCup;  // taken at the first frame
    int ingreCount = 13;
    eng::SpriteRenderer* cupDone = nullptr;    // scene: the finished dish, hidden until then
    std::vector<eng::SpritePtr> foodDone;      // scene: finished pictures by menu index
    InteractListener* cup = nullptr;           // scene: the cup's own listener, lifted and served
    int curMenu = kEmpty;
    std::vector<int> listenIngre;  // what the cup takes next
    std::vector<bool> addIngre;    // tray item n is in the cup
    float scaleSpeed = 0.1f;

    void InitialSelf();
    void SetListenMenu(int type);
    void AddIngredient(InteractListener* thisCup);
    void PickCup(InteractListener* thisCup);
    void SetDone(int menuID);
    void CleanCup(InteractListener* thisCup);
    bool CheckAddIngre(int index) const;
    eng::Routine AddAnim(eng::GameObject* target);

    // The codes a cup carries: "Cup|-" while empty or unfinished, "Cup|" + the dish otherwise.
    static std::string EmptyCode();
    static std::string CupCode(const std::string& dish);
    // What state `type` takes next (the accept list when it is entered).
    static std::vector<int> AcceptList(int type);

    void Start() override;

private:
    void ShowIngredient(int n, bool shown);
    // The dish is done: its picture, and its menu code on the cup.
    void Finish(int menu);
    void Take(int n);

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
