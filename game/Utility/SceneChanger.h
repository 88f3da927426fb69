#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"

namespace eng {
class CanvasGroup;
class Image;
}

// A button that opens the scene named in the scene data, with an English picture.
class SceneChanger : public eng::Cloneable<SceneChanger> {
public:
    std::string gotoScene;
    eng::Image* selfImage = nullptr;
    eng::SpritePtr enSprite;
    std::vector<eng::CanvasGroup*> blockCanvas;  // panels put away before the scene changes

    void ChangeScene();

    void Start() override;
    const eng::MethodTable* Methods() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
