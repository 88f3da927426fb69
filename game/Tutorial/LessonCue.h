#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {
class Image;
}
class ConversationBox;

// What a waiting step wants, shown on the thing it waits for: a ring beating round it and a hand
// that taps it, or that presses on the item taken and carries it to where it goes. It sits on the
// tutorial's canvas above the conversation box, lets every touch through, and keeps the hand
// whole on the screen whatever the screen's size.
class LessonCue : public eng::Cloneable<LessonCue> {
public:
    std::vector<eng::Image*> ring;  // four bars round the target, leaving it in sight
    eng::Image* hand = nullptr;
    bool drag = false;
    bool mark = false;  // the ring alone, on something to watch: no hand, nothing asked (not Showing)
    eng::ObjRef target;  // what the step waits on (a world collider or a UI rect)
    eng::ObjRef source;  // where a carried item is taken from

    // The cue of the tutorial whose box this is: built on the box's canvas the first time.
    static LessonCue* Of(ConversationBox* box);
    void Tap(eng::GameObject* on);
    void Drag(eng::GameObject* from, eng::GameObject* to);
    void Mark(eng::GameObject* on);
    void Hide();
    bool Showing() const;

    // Screen pixels, origin bottom-left.
    eng::Rect TargetRect() const;
    eng::Rect SourceRect() const;
    eng::Rect HandRect() const;
    // Where the hand's fingertip is drawn now, and where it is drawn at fraction k of a carry
    // (0 on the item taken, 1 on the target; a tap's is on the target whatever k).
    eng::Vec2 Fingertip() const;
    eng::Vec2 CarryTip(float k) const;
    // An object's place on the screen: its UI rect, its collider or its picture through the main
    // camera, or a small square at its position.
    static eng::Rect ScreenRectOf(eng::GameObject* go);
    // Moves a guide's pointer (a UI picture or a world sprite) so that it lies whole on the
    // screen; one already inside stays where it is.
    static void KeepOnScreen(eng::GameObject* pointer);
    // Draws the cue's canvas over another's (a box the player opened over the tutorial), or, with
    // none, back at its own place.
    void DrawOver(eng::GameObject* other);

    void Update() override;

private:
    void Show(eng::GameObject* from, eng::GameObject* to, bool ringOnly);
    void Place();
    eng::Rect HandAt(float k, float press) const;
    eng::Vec2 PointOn(const eng::Rect& r) const;
    static eng::Vec2 TipOf(const eng::Rect& hand);
    int ownOrder = 0;
    bool raised = false;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
