#pragma once
#include "engine/core/object.h"

namespace eng {
class ScrollRect;
}

// The login scene: looks for the profile, then offers the guest button.
class LoginManager : public eng::Cloneable<LoginManager> {
public:
    eng::GameObject* btnGroup = nullptr;
    eng::GameObject* policyWindow = nullptr;
    eng::ScrollRect* policyScroll = nullptr;
    bool hasSave = false;

    void LoginGuest();
    void ShowLoginBtn();
    void DeleteSave();
    void ShowPolicy(bool isShow);

    void Start() override;
    const eng::MethodTable* Methods() const override;

private:
    eng::Routine IntitalSave();

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
