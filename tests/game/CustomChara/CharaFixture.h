#pragma once
// The creation and customisation scenes on the long-lived objects, with stand-ins for the map.
#include <string>

#include "engine/core/prefs.h"
#include "engine/core/render.h"
#include "engine/core/ui.h"
#include "game/CustomChara/CharacterSetup.h"
#include "game/CustomChara/CustomSlot.h"
#include "game/CustomChara/PlayerCustomizer.h"
#include "game/CustomChara/PlayerModelControl.h"
#include "game/CustomChara/PlayerModelControlUI.h"
#include "game/Utility/UtilityScript.h"
#include "tests/game/Main/ShellTestUtil.h"

namespace chara_test {

inline std::string PathOf(const eng::SpritePtr& s) { return s ? s->path : std::string(); }

struct CharaTest : shell_test::ShellTest {
    void SetUp() override {
        ShellTest::SetUp();
        RegisterMapStandIns();
    }
    static void RegisterMapStandIns() {
        for (const char* n : {"MapScene", "MapScene_Tutorial"}) shell_test::RegisterFixture(n);
    }

    // The shell with a profile read from (or first written to) the data folder.
    void StartWithProfile() {
        StartShell();
        pd = PlayerData::instance.get();
        pd->CheckSave();
    }

    // The same data folder in a new process: nothing kept but the files.
    void FreshRun() {
        eng::World::Get().Reset();
        eng::EventSystem::ResetState();
        shell_test::ResetGlobals();
        ASSERT_TRUE(eng::Prefs::Get().Open(d.dataFolder() / "prefs.txt"));
        StartShell();
        pd = PlayerData::instance.get();
        ASSERT_TRUE(pd->CheckSave());
    }

    bool Goto(const std::string& scene) {
        gs->GotoScene(scene);
        return UntilScene(scene);
    }

    // Into the customisation scene, past its set-up.
    PlayerCustomizer* EnterCustomize() {
        if (!Goto("CustomizeScene")) return nullptr;
        auto* pc = d.Find("PlayerCustomizer")->GetComponent<PlayerCustomizer>();
        const bool ready = d.RunUntil([&] { return pc->selfCanvas->interactable; }, 5);
        return ready ? pc : nullptr;
    }

    void Press(const std::string& path) {
        auto* go = d.Find(path);
        ASSERT_NE(go, nullptr) << path;
        auto* b = go->GetComponent<eng::Button>();
        ASSERT_NE(b, nullptr) << path;
        ASSERT_TRUE(b->IsInteractable()) << path;
        ASSERT_TRUE(d.TapOn(path)) << path;
    }

    bool Interactable(const std::string& path) const {
        auto* go = d.Find(path);
        auto* b = go ? go->GetComponent<eng::Button>() : nullptr;
        return b && b->IsInteractable();
    }

    PlayerData* pd = nullptr;
};

}  // namespace chara_test
