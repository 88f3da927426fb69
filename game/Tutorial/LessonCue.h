#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {
class Image;
}
class ConversationBox;

// What a waiting step wants, shown on the thing it waits for: a ring beating round it and a hand
// that taps it, or that carries from where the item lies to where it goes. It sits on the
// tutorial's canvas above the conversation box, lets every touch through, and keeps the hand
// whole on the screen whatever the screen's size.
class LessonCue : public eng::Component {
public:
    std::vector<eng::Image*> ring;  // four bars round the target, leaving it in sight
    eng::Image* hand = nullptr;
    bool drag = false;
    eng::ObjRef target;  // what the step waits on (a world collider or a UI rect)
    eng::ObjRef source;  // where a carried item is taken from

    // The cue of the tutorial whose box this is: built on the box's canvas the first time.
    static LessonCue* Of(ConversationBox* box);
    void Tap(eng::GameObject* on);
    void Drag(eng::GameObject* from, eng::GameObject* to);
    void Hide();
    bool Showing() const;

    // Screen pixels, origin bottom-left.
    eng::Rect TargetRect() const;
    eng::Rect SourceRect() const;
    eng::Rect HandRect() const;
    // Where the hand's finger points, in screen pixels.
    eng::Vec2 Fingertip() const;
    // An object's place on the screen: its UI rect, its collider through the main camera, or a
    // small square at its position.
    static eng::Rect ScreenRectOf(eng::GameObject* go);
    // Moves a guide's pointer (a UI picture or a world sprite) so that it lies whole on the
    // screen; one already inside stays where it is.
    static void KeepOnScreen(eng::GameObject* pointer);

    void Update() override;

private:
    void Place();
};
