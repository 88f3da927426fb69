/*
 * Forwards engine input and contact events to callbacks set from outside, skipping those not set,
 * and can move the object back to a remembered position. A copy cannot use the original's picture
 * pointer, so Clone stores the child path to the picture and the copy's Awake walks it to find its
 * own.
 */
#include "game/Gameplay/InteractListener.h"

#include <algorithm>

namespace {
// Child indices from root down to target, or false when target is not under root.
bool PathTo(const eng::Transform* root, const eng::Transform* target, std::vector<int>& out) {
    // Indices are gathered from target upward and then reversed: child 0 of root's child 2 gives
    // {0, 2}, written out as {2, 0}. When target is root itself, the path is empty and still
    // counts as found.
    std::vector<int> rev;
    for (const eng::Transform* t = target; t; t = t->parent()) {
        if (t == root) {
            out.assign(rev.rbegin(), rev.rend());
            return true;
        }
        rev.push_back(t->GetSiblingIndex());
    }
    return false;
}
}  // namespace

void InteractListener::Awake() {
    if (hasSpritePath && !selfSprite) {
        eng::Transform* t = &transform();
        for (int i : spritePath) {
            if (!t || i < 0 || i >= t->childCount()) {
                t = nullptr;
                break;
            }
            t = t->GetChild(i);
        }
        if (t) selfSprite = t->gameObject()->GetComponent<eng::SpriteRenderer>();
    }
}

void InteractListener::Start() {
    selfCollider = GetComponent<eng::Collider2D>();
    originPos = transform().position();
}

void InteractListener::MouseUpAction() {
    if (onMouseUp) onMouseUp(this);
}

void InteractListener::ReturnSelf() { transform().SetPosition(originPos); }

void InteractListener::SetCollider(bool isEnabled) {
    // Looked up here too, so a call before Start still finds the collider.
    if (!selfCollider) selfCollider = GetComponent<eng::Collider2D>();
    if (selfCollider) selfCollider->SetEnabled(isEnabled);
}

void InteractListener::OnTriggerStay2D(eng::Collider2D*) {
    if (onStay) onStay(this);
}

void InteractListener::OnTriggerExit2D(eng::Collider2D*) {
    if (onExit) onExit(this);
}

void InteractListener::OnMouseDown() {
    if (onMouseDown) onMouseDown(this);
}

void InteractListener::OnMouseUpAsButton() {
    if (onTap) onTap(this);
}

std::shared_ptr<eng::Component> InteractListener::Clone() const {
    auto copy = std::make_shared<InteractListener>();
    copy->selfText = selfText;
    copy->originPos = originPos;
    if (selfSprite && gameObject())
        copy->hasSpritePath = PathTo(&transform(), &selfSprite->transform(), copy->spritePath);
    return copy;
}
