#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/render.h"

// The touch side of every object of a stall that can be pressed, tapped, dragged or dropped on.
// Engine press, tap and contact events become calls of the callbacks its owner sets; onMouseUp
// and onPlace are run by the stage controller only.
class InteractListener : public eng::Component {
public:
    using ActionCallback = std::function<void(InteractListener* itemObj)>;

    ActionCallback onStay;       // contact goes on (every step while touching)
    ActionCallback onExit;       // contact ended
    ActionCallback onMouseDown;  // pressed
    ActionCallback onMouseUp;    // a drop (see GameplayComponent) or MouseUpAction
    ActionCallback onTap;        // pressed and released on itself
    ActionCallback onPlace;      // this carried item was accepted somewhere
    std::string selfText = "";   // the item code, fields joined by "|"
    eng::Collider2D* selfCollider = nullptr;  // the collider on this object, found at the first frame
    eng::SpriteRenderer* selfSprite = nullptr;  // the object's picture (scene data)
    eng::Vec3 originPos;         // home position, taken at the first frame

    // Hands the drop to this listener's own handler: how a refused item is sent home.
    void MouseUpAction();
    void ReturnSelf();
    void SetCollider(bool isEnabled);

    void Awake() override;
    void Start() override;
    void OnTriggerStay2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;
    void OnMouseDown() override;
    void OnMouseUpAsButton() override;
    // A copy keeps the item code and the picture (when it lies under the copied object), never
    // the callbacks: they belong to the original's owner.
    std::shared_ptr<eng::Component> Clone() const override;
    size_t footprint() const override { return sizeof(InteractListener); }

private:
    std::vector<int> spritePath;  // child indices from a copied object down to its picture
    bool hasSpritePath = false;
};
