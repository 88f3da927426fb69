#pragma once
// The stall scene kit: what every stall's play and lesson scene holds, built from the stall's
// definition and a layout, and the one call that registers both scenes. A stall's own scene part
// adds its stations (and, in the lesson scene, its guides) through the hooks.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {
class Camera;
class SpriteRenderer;
}
class BGSetter;
class InteractListener;
class GameCustomer;
class GameUIControl;
class GameplayComponent;
class IngameRecipe;
class StallController;
class TutorialRef;
struct StallDef;
namespace lessonparts {
struct LessonLayout;
}

namespace stallscene {

// World positions of what every stall has; a stall changes what its counter needs.
struct StallLayout {
    eng::Vec2 binPos{6.4f, -3.9f};
    eng::Vec2 cookiePos{8.4f, -4.5f};
    eng::Vec2 firstPlace{-3.1f, 1.4f};  // customer place 0; the others follow to the right
    float placeStep = 3.6f;
    eng::Vec2 counterPos{0, -2.6f};
    eng::Vec2 signPos{7.6f, 2.9f};  // the stall's name, on the wall right of the customers
    eng::Vec2 PlacePos(int place) const { return {firstPlace.x + placeStep * static_cast<float>(place), firstPlace.y}; }
};

// What the kit built, for the stall's part to wire its stations and guides to.
struct StallScene {
    const StallDef* def = nullptr;
    eng::Camera* cam = nullptr;
    GameplayComponent* gc = nullptr;
    StallController* ctrl = nullptr;
    eng::Transform* play = nullptr;  // the controller's object: parent of the whole play area
    GameCustomer* customers = nullptr;
    GameUIControl* ui = nullptr;
    IngameRecipe* book = nullptr;
    BGSetter* backdrop = nullptr;
};

struct StallParts {
    // Adds the stall's controller to the play area's object.
    std::function<StallController*(eng::GameObject* play)> controller;
    // Builds the stations under scene.play.
    std::function<void(StallScene& scene)> stations;
    // Builds the lesson class with its guides and watched objects (lesson scene only).
    std::function<void(StallScene& scene)> lesson;
    // The stall's own pictures, labelled in the current language.
    std::function<void()> resources;
};

// The pictures every stall scene shares (bin, cookie jar, pointer, counter, backdrops, the
// stall's order and recipe-book pictures from its definition), in the current language.
void RegisterStallResources(const StallDef& def);

// Builds the stall scene into the scene being built.
StallScene BuildStallScene(const StallDef& def, const StallLayout& layout, const StallParts& parts, bool lesson);

// Registers the stall's play scene, and its lesson scene when it has a lesson.
void RegisterStallScenes(const StallDef& def, const StallLayout& layout, const StallParts& parts);

// Scene-building helpers the stall parts share.
eng::SpriteRenderer* Picture(eng::GameObject* go, const std::string& path, int order = 0);
eng::GameObject* At(const std::string& name, eng::Transform* parent, eng::Vec2 p, float z = 0);
InteractListener* Touchable(eng::GameObject* go, const std::string& code, eng::Vec2 size);
// A lesson guide at a customer's order bubble marks the bubble by its own box; its pointer goes
// under the bubble's bottom edge, right of the customer's head, so that it shows the dishes and
// the money without hiding them. `guide` is what the lesson parts' AddGuide returned.
void PointUnderBubble(eng::GameObject* guide);

// Canvas units per world unit on the stall scenes' screen (camera size 5.4, 720 canvas units high).
inline constexpr float kCanvasPerUnit = 720.0f / 10.8f;
// The lesson's conversation box where it stands before the first guide, at a world position: the
// opening lines speak of the stall, so it starts where the guides put it.
void PlaceLessonBox(const lessonparts::LessonLayout& layout, eng::Vec2 world);
// The item getter of customer place `place`, whose collider is on while its customer shows an
// order: the lessons watch it.
eng::GameObject* OrderGetter(const StallScene& scene, int place);
// A lesson guide at `at` (tap area `size`) whose box goes to boxAt; a guide at an order bubble
// points under it.
eng::GameObject* AddLessonGuide(TutorialRef* anchor, eng::Vec2 at, eng::Vec2 size, eng::Vec2 boxAt, bool atOrder = false);
// A Thai text through the Thai fix-up in Thai, the English one otherwise.
std::string Shown(const std::string& th, const std::string& en);

}  // namespace stallscene
