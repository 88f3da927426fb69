#pragma once
#include <vector>

#include "engine/core/object.h"

// Shrinks the listed objects uniformly on screens narrower than 16:9.
class ScaleRatio : public eng::Cloneable<ScaleRatio> {
public:
    std::vector<eng::ObjRef> objScaleTrans;

    void Start() override;
    void Update() override;

private:
    void Apply();

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
