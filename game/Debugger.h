#pragma once
#include <string>

#include "engine/core/object.h"

namespace eng {
class Text;
}

// On-screen log, kept across scenes; the first one wins.
class Debugger : public eng::Cloneable<Debugger> {
public:
    static inline eng::Ref<Debugger> instance;

    eng::Text* debugText = nullptr;

    void Log(const std::string& text);

    void Awake() override;
    void Start() override;
    const eng::MethodTable* Methods() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
