#pragma once
// A player for the stall lessons, made of presses and drags on eng::TestDriver: it reads each
// line as it is typed out and taps past it, and taps the guide it is asked to tap. What a lesson
// step asks of the stall (an ingredient, a dish served, the money) is the stall's part: each stall
// derives its lesson player and writes Hands.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/render.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Tutorial/LessonCue.h"
#include "game/Tutorial/LessonFramework.h"
#include "tests/game/Player/ConversationPlayer.h"
#include "tests/game/Player/ScriptedPlayer.h"
#include "tests/game/TestGlobals.h"

namespace player {


class LessonPlayer {
public:
    LessonPlayer(eng::TestDriver& driver, std::string lessonScene)
        : d(driver), p(driver), scene(std::move(lessonScene)) {
        p.beforeAct = [this](eng::Vec2 from, eng::Vec2 to, bool drag) { ExpectShown(from, to, drag); };
    }
    virtual ~LessonPlayer() = default;

    eng::TestDriver& d;
    ScriptedPlayer p;
    std::string scene;  // the lesson scene: playing ends when it has been left
    int lines = 0;      // lines said, counted once per say step
    std::vector<std::string> said;
    std::vector<std::vector<std::string>> conversations;  // each conversation as it began
    ConversationPlayer* reader = nullptr;  // when set, reads each line through it (and its checks)
    std::set<std::string> unshown;  // what was done without being shown, each reported once

    // Before a tap or a drag in the world: the lesson shows it on screen, on what is touched,
    // as a tap or as a carry from where the item is taken.
    void ExpectShown(eng::Vec2 from, eng::Vec2 to, bool drag) {
        LessonFramework* lesson = Current();
        if (!lesson) return;
        std::string why;
        const LessonCue* cue = lesson->cue;
        const eng::Vec2 size{static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())};
        if (!cue || !cue->Showing()) why = "nothing shows it";
        else if (cue->drag != drag) why = cue->drag ? "a carry is shown" : "a tap is shown";
        else if (!Near(cue->TargetRect(), Screen(to))) why = "the cue stands elsewhere";
        else if (drag && !Near(cue->SourceRect(), Screen(from))) why = "the carry starts elsewhere";
        else if (const eng::Vec2 f = cue->Fingertip(); !drag && !Near(cue->TargetRect(), f, 0))
            why = "the hand points beside it, at " + std::to_string(f.x) + "," + std::to_string(f.y);
        else {
            const eng::Rect h = cue->HandRect();
            if (h.x < 0 || h.y < 0 || h.x + h.w > size.x || h.y + h.h > size.y) why = "the hand is off the screen at " + std::to_string(h.x) + "," + std::to_string(h.y) + " " + std::to_string(h.w) + "x" + std::to_string(h.h);
        }
        if (why.empty()) return;
        std::string line;
        for (const auto& l : lesson->conver)
            if (l != "[WAIT]") line = l;
        const std::string what = std::string(drag ? "drag" : "tap") + " after \"" + line + "\": " + why;
        if (unshown.insert(what).second) ADD_FAILURE() << what;
    }
    // A press on a UI control where a person sees it, once the lesson shows it there.
    bool TapUi(const std::string& path) {
        eng::GameObject* go = d.Find(path);
        if (!go) return false;
        const eng::Vec2 at = eng::RectOf(go)->screenRect().Center();
        if (eng::Camera* cam = eng::Camera::main()) {
            const eng::Vec3 w = cam->ScreenToWorldPoint({at.x, at.y, 0});
            ExpectShown({w.x, w.y}, {w.x, w.y}, false);
        }
        return d.TapOn(path);
    }
    static eng::Vec2 Screen(eng::Vec2 world) {
        eng::Camera* cam = eng::Camera::main();
        const eng::Vec3 s = cam ? cam->WorldToScreenPoint({world.x, world.y, 0}) : eng::Vec3{world.x, world.y, 0};
        return {s.x, s.y};
    }

    // One action, or a frame when there is nothing to do.
    void Act() {
        LessonFramework* lesson = Current();
        if (!lesson) {
            d.Frame();
            return;
        }
        if (lesson->conver != said) {
            said = lesson->conver;
            conversations.push_back(said);
            for (const auto& l : said) lines += l == "[WAIT]" ? 0 : 1;
        }
        ConversationBox* box = lesson->converBox;
        if (lesson->blocker && lesson->blocker->activeSelf() && reader) {
            if (!reader->TapPast(box)) d.Frame();
            return;
        }
        if (lesson->blocker && lesson->blocker->activeSelf()) {
            // A line is typed out, then tapped past where it points, or beside the box.
            if (!box->isPlaying && !box->isReady && box->stepBtn->interactable) {
                if (lesson->targetGuide && lesson->targetGuide->activeInHierarchy()) {
                    const eng::Vec3 g = lesson->targetGuide->transform().position();
                    d.TapAt({g.x, g.y});
                } else {
                    d.PressScreen(BesideTheBox(box));
                    d.Frame();
                    d.Release();
                    d.Frame();
                }
            } else {
                d.Frame();
            }
            return;
        }
        if (lesson->isWaiting && lesson->targetGuide) {
            const eng::Vec3 g = lesson->targetGuide->transform().position();
            p.Tap({g.x, g.y});
            return;
        }
        // Nothing is done that the lesson does not show.
        if (!lesson->cue || !lesson->cue->Showing() || !Hands(*lesson)) d.Frame();
    }

    // Whether the lesson's cue stands on this world point.
    bool Cued(eng::Vec2 world) const {
        LessonFramework* lesson = Current();
        return lesson && lesson->cue && lesson->cue->Showing() && Near(lesson->cue->TargetRect(), Screen(world));
    }
    static bool Near(const eng::Rect& r, eng::Vec2 at, float m = 8) {
        return at.x >= r.x - m && at.x <= r.x + r.w + m && at.y >= r.y - m && at.y <= r.y + r.h + m;
    }

    // Plays until the lesson scene has been left or stop holds.
    bool Play(float maxSeconds, const std::function<bool()>& stop = {}) {
        const float until = eng::Time::time() + maxSeconds;
        while (eng::Time::time() < until) {
            if (testglobals::ActiveScene() != scene) return true;
            if (stop && stop()) return true;
            Act();
        }
        ADD_FAILURE() << "the lesson stops after \"" << (said.empty() ? "" : said.front()) << "\"";
        return false;
    }

protected:
    // The scene's lesson class, once the scene has one.
    virtual LessonFramework* Current() const = 0;
    // The stall's part of a step: one action, or false when there is nothing to do.
    virtual bool Hands(LessonFramework& lesson) = 0;
};

}  // namespace player
