/*
 * SetUp wipes the globals and preferences, registers both selection scenes and boots a small scene
 * that builds the long-lived objects. A test then edits the profile through `pd` and calls Open,
 * which loads a selection scene directly on the driver and finds its StageManager. The helpers for
 * points, panels and labels look into that loaded scene, so they come after Open. Saved data is
 * checked separately, by reading the file back from disk.
 */
#pragma once
// The selection scenes on the test driver: the long-lived objects first (so the profile can be
// set before a scene reads it), then "SelectScene" or "SelectScene_Tutorial" as the game builds them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "tests/game/TestGlobals.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Main/PlayerForm.h"
#include "game/Stage/SelectTutorial.h"
#include "game/Stage/StageDetail.h"
#include "game/Stage/StageManager.h"
#include "game/Stage/StageSelector.h"
#include "game/Stage/StageUpgrade.h"
#include "game/Stage/StageUpgradeSlot.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Utility/DataControl.h"
#include "game/Utility/MessageBoxHandler.h"
#include "game/Utility/UtilityScript.h"
#include "scenes/PersistentRoot.h"
#include "scenes/SceneKit.h"
#include "scenes/parts/SelectScreen.h"

// Declared outside the namespace because they are global functions; inside select_test these would
// name different ones and fail to link.
void RegisterScene_SelectScene();
void RegisterScene_SelectScene_Tutorial();

namespace select_test {

using testglobals::ResetGlobals;

inline const std::string kPanel = "SelectCanvas/StagePanel";
inline const std::string kUpgrade = "SelectCanvas/UpgradePanel";
inline const std::string kRows = "SelectCanvas/UpgradePanel/Window/Slots";
// The window of the confirm box, not a button: tests add the child they want to these paths.
inline const std::string kConfirm = "SelectCanvas/UpgradePanel/ConfirmBox/Window";


struct SelectTest : ::testing::Test {
    void SetUp() override {
        ResetGlobals();
        eng::Prefs::Get().DeleteAll();
        RegisterScene_SelectScene();
        RegisterScene_SelectScene_Tutorial();
        eng::World::RegisterScene("SelectBoot", [](eng::Scene&) {
            scenekit::AddCamera();
            BuildPersistentRoot();
        });
        ASSERT_TRUE(d.LoadScene("SelectBoot"));
        d.Frames(2);
        ASSERT_TRUE(GameSystem::instance);
        pd = PlayerData::instance.get();
        ASSERT_NE(pd, nullptr);
        box = GameSystem::instance->messageBox.get();
        pd->baseTutorial = 2;
        // Stall 0 stands on place 0 by default. Changes to this or to the tutorial step belong
        // between SetUp and Open, before the screen fills.
        pd->GetStageInfo(0).placeID = 0;
    }
    void TearDown() override { ResetGlobals(); }

    // Loads a selection scene and runs its first frame (the screen fills then).
    void Open(const std::string& scene = "SelectScene") {
        ASSERT_TRUE(d.LoadScene(scene));
        d.Frames(2);
        eng::GameObject* go = d.Find("StageManager");
        ASSERT_NE(go, nullptr);
        sm = go->GetComponent<StageManager>();
        ASSERT_NE(sm, nullptr);
        // Drops the sounds of loading, and the next line does the same for the log, so later
        // checks see only what the test set off.
        d.TakeSounds();
        mark = d.LogMark();
    }

    std::string PointPath(int i) const { return "StagePoints/Stage" + std::to_string(i); }
    // Has no null check: the scene must be open and the point must exist.
    eng::Collider2D* PointCol(int i) const { return d.Find(PointPath(i))->GetComponent<eng::Collider2D>(); }
    // Read from the collider, the part that receives the tap, and not from how the point looks.
    bool Playable(int i) const { return PointCol(i)->enabled(); }
    void TapPoint(int i) {
        // The position comes from the screen's own layout code, so the tap follows if the points
        // are moved there.
        d.TapAt(selectscreen::StagePointPos(i));
        d.Frames(6);
    }
    bool PanelShown() const { return sm->stageDetail->selfCanvas->alpha == 1 && sm->stageDetail->selfCanvas->interactable; }
    // A panel in mid-fade is neither shown nor hidden, so a test should ask for the state it wants
    // and not negate the other.
    bool PanelHidden() const { return sm->stageDetail->selfCanvas->alpha == 0 && !sm->stageDetail->selfCanvas->interactable; }

    std::string Label(const std::string& path) const {
        eng::GameObject* go = d.Find(path);
        auto* t = go ? go->GetComponent<eng::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    bool Logged(const std::string& line) const {
        for (const auto& l : d.LogSince(mark))
            if (l == line) return true;
        return false;
    }
    // The record in the save file, read back from disk.
    PlayerForm OnDisk() const {
        // Writes may still be waiting in the disk writer; without the flush the file could be
        // missing or hold an older record.
        eng::DiskWriter::Get().Flush();
        std::ifstream in(DataControl<PlayerForm>::PathOf("Kaloma.klx"), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto r = DeserializePlayerForm(bytes);
        // An unreadable file fails the test here, but EXPECT doesn't stop it, so a default record
        // is returned for the caller to go on with.
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : PlayerForm();
    }
    void SetStars(int stall, const std::vector<int>& stars) {
        auto& list = *pd->GetStageInfo(stall).clearStars;
        // The list keeps its length: on one of four entries, {3, 2} gives 3, 2, 0, 0, and stars
        // beyond the end are ignored. This changes the profile in memory and saves nothing.
        for (size_t i = 0; i < list.size(); ++i) list[i] = i < stars.size() ? stars[i] : 0;
    }

    eng::TestDriver d;
    PlayerData* pd = nullptr;
    MessageBoxHandler* box = nullptr;
    // Null until Open, and found anew each time a scene is opened.
    StageManager* sm = nullptr;
    size_t mark = 0;
};

}  // namespace select_test
