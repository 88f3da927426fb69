#pragma once
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace eng {
class CanvasGroup;
}
class MessageBoxHandler;
class LoadBlockControl;

// The scene system: every scene change after start-up, behind the loading screen.
class GameSystem : public eng::Cloneable<GameSystem> {
public:
    static inline eng::Ref<GameSystem> instance;

    eng::CanvasGroup* selfCanvas = nullptr;  // the input-blocking overlay on this object
    eng::Ref<MessageBoxHandler> messageBox;
    eng::Ref<LoadBlockControl> blockControl;
    std::string loadString = "กำลังโหลด";
    std::string savingString = "กำลังบันทึก";
    eng::RoutineHandle loadRoutine;
    std::shared_ptr<eng::AsyncLoad> curLoadOperand;

    void GotoScene(std::string gameScene);
    void ReloadScene();
    void ChangeLanguage(std::string lang);
    void SetLoadText();
    void ShowSaving();
    bool CheckLoading() const;
    void SetBlock(bool isBlock);

    void Awake() override;
    void Start() override;
    const eng::MethodTable* Methods() const override;

    // The registered scene system, or the one above obj (before its first frame).
    static GameSystem* Find(const eng::GameObject* obj);

private:
    eng::Routine LoadAsync(std::string gameScene);
    // Overlay blocking is the last request, held up while the box or the loading screen shows.
    void ApplyBlock();
    void EndLoad(bool hideScreen);
    bool blockWanted = false;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
