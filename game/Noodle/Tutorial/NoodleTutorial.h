#pragma once
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/Tutorial/LessonFramework.h"

class InteractListener;
class NoodleIngre;

// The noodle lessons (stages 0 to 5): one customer at place 2 per dish, the pot ingredients one
// at a time, five taps, the toppings, the soup, plating, serving and the money.
//
// The serve waits end when the customer has the dish, not on any change of plate 0: should the
// dish be lost on the way, the lesson walks the player through it again (the framework's
// WaitForServe).
class NoodleTutorial : public eng::Cloneable<NoodleTutorial, LessonFramework> {
public:
    NoodleIngre* ingre = nullptr;
    InteractListener* dish = nullptr;  // plate 0

    // Ingredient index on until it is in: the pot's flag up to 10, the bowl's above.
    eng::Routine WaitForIngreUpdate(int index);
    // Soup index on until the bowl is closed.
    eng::Routine WaitForSoupUpdate(int index);
    // The pot on until its content has been poured into the bowl.
    eng::Routine WaitForPotTap();

    const eng::MethodTable* Methods() const override;

protected:
    void OnStartTutorial(eng::Transform* playGroup) override;
    void OnLessonReady() override;
    const LessonBook& Lessons() const override;

private:
    void CueIngredient(int index);

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
