#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"

namespace eng {
class Image;
}

// The clock badge beside a vessel: style 0 cooking, 1 done (counting down to burnt), -1 hidden.
class ClockHandler : public eng::Cloneable<ClockHandler> {
public:
    eng::Image* selfImg = nullptr;
    eng::Image* selfFill = nullptr;  // its fill amount is the remaining share of the time
    std::vector<eng::SpritePtr> iconStyle;
    std::vector<eng::SpritePtr> fillStyle;

    void SetSyle(int style);
    void SetFill(float percentage);

    const eng::MethodTable* Methods() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
