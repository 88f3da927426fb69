/*
 * Each layer in bgobject gets a copy parented to it, so Update only moves the layer and the copy
 * rides along. Awake fixes the layer count in allobj and saves the listed speeds before adding a
 * random share to the working ones. ChangeSpeed multiplies the working speeds and schedules
 * ReSpeed, which puts the listed speeds back without the random share.
 */
#include "game/Utility/ParallaxBG.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/Main/GlobalSettings.h"

void ParallaxBG::Awake() {
    if (!bgobject.empty()) return;  // a copy's layers and their copies came with it
    eng::Transform& self = transform();
    // A speed for each layer the scene lists; layers beyond the list are left out.
    allobj = std::min(self.childCount(), static_cast<int>(bgObjectSpeed.size()));
    // Collected before the loop below, since that loop adds and reparents objects while it runs.
    std::vector<eng::GameObject*> layers;
    for (int i = 0; i < allobj; ++i) layers.push_back(self.children()[static_cast<std::size_t>(i)].get());
    oribgObjectSpeed = bgObjectSpeed;
    for (int i = 0; i < allobj; ++i) {
        eng::GameObject* layer = layers[static_cast<std::size_t>(i)];
        bgobject.emplace_back(layer);
        eng::GameObject* copy = eng::Instantiate(layer, &self);
        if (copy) {
            // Placed first, then parented with its world position kept, so the gap of one
            // screenWidth becomes the copy's offset from its layer.
            copy->transform().SetPosition(layer->transform().position() + eng::Vec3(screenWidth, 0, 0));
            copy->transform().SetParent(&layer->transform(), true);
        }
        bgobject2.emplace_back(copy);
        const float r = static_cast<float>(eng::Random::Range(0, 5));
        float& speed = bgObjectSpeed[static_cast<std::size_t>(i)];
        // With speed 2, r 3 and speedScale 0.1 this gives 2 + 2 * 3 * 0.1 = 2.6; a speedScale of 0
        // leaves the listed speed as it is.
        speed = speed + speed * r * speedScale;
    }
}

void ParallaxBG::Update() {
    // A zero time scale stops every layer; ignoreTimeScale only lifts the isPause check below.
    if (eng::Time::timeScale() == 0) return;
    if (GlobalSettings::isPause && !ignoreTimeScale) return;
    const float dt = eng::Time::deltaTime();
    for (int i = 0; i < allobj; ++i) {
        eng::GameObject* layer = bgobject[static_cast<std::size_t>(i)].get();
        if (!layer) continue;
        const float speed = bgObjectSpeed[static_cast<std::size_t>(i)];
        eng::Vec3 p = layer->transform().localPosition();
        p.x = p.x + speed * dt * -73.f;
        // At -screenWidth the copy stands where the layer began, so jumping back to 0 shows the
        // same picture.
        if (speed > 0 && p.x <= -screenWidth) p.x = 0;
        else if (speed <= 0 && p.x >= screenWidth) p.x = -2.f * screenWidth;
        layer->transform().SetLocalPosition(p);
    }
}

void ParallaxBG::ChangeSpeed(float multiplier, float time) {
    // Calls made before ReSpeed runs build on each other: two calls with 2 give four times the
    // speed.
    for (int i = 0; i < allobj; ++i) bgObjectSpeed[static_cast<std::size_t>(i)] *= multiplier;
    Invoke("ReSpeed", time);
}

void ParallaxBG::ReSpeed() {
    for (int i = 0; i < allobj; ++i) bgObjectSpeed[static_cast<std::size_t>(i)] = oribgObjectSpeed[static_cast<std::size_t>(i)];
}

const eng::MethodTable* ParallaxBG::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods()).Method("ReSpeed", &ParallaxBG::ReSpeed);
    return &t;
}

void ParallaxBG::RemapCopy(const eng::CopyMap& m) {
    m(bgobject, bgobject2);
}
