#pragma once
// A player for the stall lessons, made of presses and drags on eng::TestDriver: it reads each
// line as it is typed out and taps past it, and taps the guide it is asked to tap. What a lesson
// step asks of the stall (an ingredient, a dish served, the money) is the stall's part: each stall
// derives its lesson player and writes Hands.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Tutorial/LessonFramework.h"
#include "tests/game/Player/ConversationPlayer.h"
#include "tests/game/Player/ScriptedPlayer.h"
#include "tests/game/TestGlobals.h"

namespace player {


class LessonPlayer {
public:
    LessonPlayer(eng::TestDriver& driver, std::string lessonScene)
        : d(driver), p(driver), scene(std::move(lessonScene)) {}
    virtual ~LessonPlayer() = default;

    eng::TestDriver& d;
    ScriptedPlayer p;
    std::string scene;  // the lesson scene: playing ends when it has been left
    int lines = 0;      // lines said, counted once per say step
    std::vector<std::string> said;

    // One action, or a frame when there is nothing to do.
    void Act() {
        LessonFramework* lesson = Current();
        if (!lesson) {
            d.Frame();
            return;
        }
        if (lesson->conver != said) {
            said = lesson->conver;
            for (const auto& l : said) lines += l == "[WAIT]" ? 0 : 1;
        }
        ConversationBox* box = lesson->converBox;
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
        if (!Hands(*lesson)) d.Frame();
    }

    // Plays until the lesson scene has been left or stop holds.
    bool Play(float maxSeconds, const std::function<bool()>& stop = {}) {
        const float until = eng::Time::time() + maxSeconds;
        while (eng::Time::time() < until) {
            if (testglobals::ActiveScene() != scene) return true;
            if (stop && stop()) return true;
            Act();
        }
        return false;
    }

protected:
    // The scene's lesson class, once the scene has one.
    virtual LessonFramework* Current() const = 0;
    // The stall's part of a step: one action, or false when there is nothing to do.
    virtual bool Hands(LessonFramework& lesson) = 0;
};

}  // namespace player
