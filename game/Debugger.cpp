/*
 * Keeps one on-screen log across scenes: Start publishes the object and preserves it, and a later
 * copy's Awake finds it and destroys its own object.
 */
#include "game/Debugger.h"

#include "engine/core/ui_graphic.h"

void Debugger::Awake() {
    if (instance) eng::Destroy(gameObject());
}

void Debugger::Start() {
    instance = this;
    eng::DontDestroyOnLoad(gameObject());
}

void Debugger::Log(const std::string& text) {
    if (debugText) debugText->text += text + "\n";
}

const eng::MethodTable* Debugger::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods()).Method("Log", &Debugger::Log);
    return &t;
}

void Debugger::RemapCopy(const eng::CopyMap& m) {
    m(debugText);
}
