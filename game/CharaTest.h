#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace eng {
class Animator;
}

// Test scene helper: plays one animation, or the reactions, on every customer model at once.
class CharaTest : public eng::Cloneable<CharaTest> {
public:
    eng::Transform* charaGroup = nullptr;  // scene: parent of the models
    int charaCount = 9;
    std::vector<eng::Animator*> charaAmim;

    void ChangeAnimTo(std::string animName);
    void TestEmotion();

    void Start() override;
    const eng::MethodTable* Methods() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
