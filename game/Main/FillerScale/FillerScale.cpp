/*
 * Keeps one screen-fitting object alive across scenes and adapts camera, filler and mask to the
 * aspect ratio. Start records the unscaled sizes, and SetFiller derives each fit from them, so
 * repeated fits of the filler don't add up.
 */
#include "game/Main/FillerScale/FillerScale.h"

#include "engine/core/render.h"
#include "game/Main/LoadBlockControl.h"

void FillerScale::Start() {
    if (instance) {
        // A second copy arriving with a scene removes itself and leaves the first one in charge.
        eng::Destroy(gameObject());
        return;
    }
    eng::DontDestroyOnLoad(gameObject());
    instance = this;
    minFloat = minRatio.x / minRatio.y;
    maxFloat = maxRatio.x / maxRatio.y;
    if (filler) baseSize = filler->DrawSize();
    if (fillerMask) maskYscale = fillerMask->localScale().y;
    SetFiller();
}

void FillerScale::SetFiller() {
    eng::Camera* cam = eng::Camera::main();
    // Read afresh on each call because every scene brings its own camera; the fit expects that
    // camera at its unfitted size.
    if (cam) orthoSize = cam->orthographicSize;
    const float a = static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());
    nowFloat = a;
    fixRatio = 1;
    if (a < minFloat) {
        // Narrow screens: the view grows taller so the full 16:9 width stays visible.
        fixRatio = a / minFloat;
        // On a 4:3 screen fixRatio is 1.333 / 1.778 = 0.75, so an orthographic size of 5 becomes
        // 6.67.
        if (filler) filler->size = {baseSize.x, baseSize.y / fixRatio};
        if (fillerMask) fillerMask->SetLocalScale({1, maskYscale * fixRatio, 1});
        if (cam) cam->orthographicSize = orthoSize / fixRatio;
    } else if (a > maxFloat) {
        fixRatio = a / maxFloat;
        // At 20:9 fixRatio is 2.222 / 2 = 1.111, which makes the filler about 1.67 times its base
        // width.
        if (filler) filler->size = {(a + fixRatio) * baseSize.x * 0.5f, baseSize.y};
        if (fillerMask) fillerMask->SetLocalScale({1, maskYscale, 1});
        if (cam) cam->orthographicSize = orthoSize;
    }
    if (LoadBlockControl::instance) LoadBlockControl::instance->SetLoadSize(GetXSize());
}

float FillerScale::GetXSize() const { return fillerMask ? fillerMask->localScale().x * 2048.f : 0.f; }

const eng::MethodTable* FillerScale::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods()).Method("SetFiller", &FillerScale::SetFiller);
    return &t;
}

void FillerScale::RemapCopy(const eng::CopyMap& m) {
    m(filler, fillerMask);
}
