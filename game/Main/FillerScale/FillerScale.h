#pragma once
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {
class SpriteRenderer;
}

// The long-lived screen fit: fits the scene's camera and the letterbox filler to the screen's
// aspect ratio (16:9 to 18:9) and gives the loading screen its width. Fitted after every load.
class FillerScale : public eng::Cloneable<FillerScale> {
public:
    static inline eng::Ref<FillerScale> instance;

private:
    float orthoSize = 0;

public:
    eng::SpriteRenderer* filler = nullptr;
    eng::Transform* fillerMask = nullptr;

private:
    float maskYscale = 1;
    eng::Vec2 baseSize;

public:
    eng::Vec2 minRatio{16, 9};
    eng::Vec2 maxRatio{18, 9};

private:
    float minFloat = 0;
    float maxFloat = 0;
    float nowFloat = 0;
    float fixRatio = 1;

public:
    void SetFiller();
    float GetXSize() const;

    void Start() override;
    const eng::MethodTable* Methods() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
