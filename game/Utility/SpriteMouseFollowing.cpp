/*
 * Each frame the object is put 5 units along the camera's ray through the pointer, and without a
 * camera it stays where it is. All sprite changes, hiding included, go through SetSpriteWithColor,
 * which ignores them when there is no renderer.
 */
#include "game/Utility/SpriteMouseFollowing.h"

#include "engine/core/input.h"

// The latest marker to wake takes over the shared reference.
void SpriteMouseFollowing::Awake() { instant = this; }

void SpriteMouseFollowing::Update() {
    if (!camtarget) return;
    const eng::Ray ray = camtarget->ScreenPointToRay(eng::Input::mousePosition());
    transform().SetPosition(ray.GetPoint(5));
}

// White shows the sprite in its own colours and also undoes the clear colour left by HideSprite.
void SpriteMouseFollowing::SetSprite(eng::SpritePtr objSprite) { SetSpriteWithColor(std::move(objSprite), {1, 1, 1, 1}); }

void SpriteMouseFollowing::SetSpriteWithColor(eng::SpritePtr objSprite, eng::Color col) {
    if (!image) return;
    image->sprite = std::move(objSprite);
    image->color = col;
}

// The default pointer in clear colour: invisible, but still there for contacts.
void SpriteMouseFollowing::HideSprite() { SetSpriteWithColor(defaultPointer, {0, 0, 0, 0}); }

const eng::MethodTable* SpriteMouseFollowing::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods()).Method("HideSprite", &SpriteMouseFollowing::HideSprite);
    return &t;
}

void SpriteMouseFollowing::RemapCopy(const eng::CopyMap& m) {
    m(camtarget, image);
}
