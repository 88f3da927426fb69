#pragma once
#include "engine/core/math.h"

namespace eng::sdl {

// What one pointer (the mouse, or one finger) shows the game for one pump of window events. A
// quick flick can bring its press, its motion and even its release in one pump; the game must
// still see the press where the finger came down, or a drag that starts near an object's edge
// misses it. So after a press, a motion of the same pump shows in the next pump, and a release
// one pump later still, with the place it was let go.
class PointerPump {
public:
    Vec2 pos;  // where the game sees the pointer this pump
    bool held = false;

    // At the start of each pump: what was held back from the last one.
    void BeginPump() {
        downThisPump_ = false;
        if (upPending_) {
            held = false;
            upPending_ = false;
        }
        if (moved_) pos = latest_;
        moved_ = false;
    }
    void Down(Vec2 at) {
        pos = latest_ = at;
        held = true;
        downThisPump_ = true;
        upPending_ = moved_ = false;
    }
    void Motion(Vec2 at) {
        latest_ = at;
        if (downThisPump_) moved_ = true;
        else pos = at;
    }
    void Up(Vec2 at) {
        latest_ = at;
        if (downThisPump_) {
            upPending_ = moved_ = true;
        } else {
            pos = at;
            held = false;
        }
    }

private:
    Vec2 latest_;
    bool downThisPump_ = false, upPending_ = false, moved_ = false;
};

}  // namespace eng::sdl
