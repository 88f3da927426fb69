#pragma once
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/Tutorial/LessonFramework.h"

class KanomjeenPicker;
class InteractListener;

// The lesson's guides and the objects it watches, by name; the scene builds them in this order.
enum class KanomjeenGuide { Order, Noodles, GreenCurry, Vegetables, Egg, Chilies, Serve, Money, Curries, Toppings, Pause };
enum class KanomjeenRef { OrderGetter, Unused, Hud, PausePanel, Book, BookClose, Resume, Recipe, Count };

// The khanom chin lesson (stage 0): a green curry order made on plate 0 one shelf item at a
// time, served and paid, then the pause button and the recipe book.
//
// Plate 0 stays touchable while the dish is made. Should the dish be lost before the customer
// has it (binned in a scene that leaves the bin on), the lesson goes back to the rice noodles
// and walks the player through the dish again instead of waiting for a serve that can't come.
class KanomjeenTutorial : public eng::Cloneable<KanomjeenTutorial, LessonFramework> {
public:
    KanomjeenPicker* picker = nullptr;
    InteractListener* dishListener = nullptr;  // plate 0

    // Ends when plate 0 shows waitText; shelf item ingre is on meanwhile.
    eng::Routine WaitForDishUpdate(std::string waitText, int ingre);
    // Ends when the finished plate has been taken by the customer.
    eng::Routine WaitForServe();
    // Ends when the player has closed the recipe book and the pause panel.
    eng::Routine WaitForShopfront();

    const eng::MethodTable* Methods() const override;

protected:
    void OnStartTutorial(eng::Transform* playGroup) override;
    const LessonBook& Lessons() const override;

private:
    bool LessonDishLost() const;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
