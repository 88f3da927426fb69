#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"

namespace eng {
class Image;
}

// A menu button that opens and closes its menu, with help pages behind it.
class MenuToggle : public eng::Cloneable<MenuToggle> {
public:
    eng::Image* menuToggle = nullptr;
    std::vector<eng::SpritePtr> menuSprite;  // [0] closed, [1] open
    eng::GameObject* menuContent = nullptr;
    eng::GameObject* helpContent = nullptr;
    std::vector<eng::GameObject*> helpPages;

    void ToggleMenu();
    void SetToggle(bool setShow);
    void ShowHelp();
    void SetHelpPage(int page);

    const eng::MethodTable* Methods() const override;

private:
    bool isShow = false;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
