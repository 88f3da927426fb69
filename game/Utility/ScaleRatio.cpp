/*
 * Sets each listed object's scale to the screen's aspect divided by 16:9, at start and again every
 * frame: 4:3 gives 1.3333 / 1.7778 = 0.75.
 */
#include "game/Utility/ScaleRatio.h"

#include "engine/core/render.h"

void ScaleRatio::Start() { Apply(); }
void ScaleRatio::Update() { Apply(); }

void ScaleRatio::Apply() {
    const float a = static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());
    if (a > 1.7777778f) return;
    const float s = a / 1.7777778f;
    for (auto& obj : objScaleTrans)
        if (obj) obj->transform().SetLocalScale({s, s, s});
}

void ScaleRatio::RemapCopy(const eng::CopyMap& m) {
    m(objScaleTrans);
}
