// Every component class the game's scenes and object templates hold, each copied by Instantiate
// on an object that holds it (one in sight where there is one): the copy keeps every component in
// order and the look of the original, and none of its references is left pointing into the
// original. A class that fails is named in a table of every class found.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/draw_list.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "engine/core/ui_graphic.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Main/GameSystem.h"
#include "game/Main/LoadBlockControl.h"
#include "game/Main/PlayerData.h"
#include "scenes/PersistentRoot.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "tests/game/CopyCheck.h"
#include "tests/game/TestGlobals.h"

namespace {

using testglobals::ActiveScene;

// Each object of the scene and of the kept objects, inactive ones too.
std::vector<eng::GameObject*> AllObjects() {
    std::vector<eng::GameObject*> out;
    std::function<void(eng::GameObject&)> walk = [&](eng::GameObject& go) {
        out.push_back(&go);
        for (const auto& ch : go.transform().children()) walk(*ch);
    };
    for (eng::Scene* s : {eng::World::Get().activeScene(), &eng::World::Get().persistentScene()})
        for (const auto& root : s->roots()) walk(*root);
    return out;
}

std::set<const eng::GameObject*> SubtreeOf(const eng::GameObject& root) {
    std::set<const eng::GameObject*> out{&root};
    for (const auto& ch : root.transform().children()) out.merge(SubtreeOf(*ch));
    return out;
}

// What a person sees of a subtree: each picture (its sprite and colour) and text it draws, in
// drawing order. Not where: a layout group may put a copy elsewhere beside its original.
std::vector<std::string> LookOf(const eng::GameObject& root) {
    const auto in = SubtreeOf(root);
    auto colour = [](const eng::Color& c) {
        return " " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
    };
    std::vector<std::string> out;
    for (const eng::UiDrawItem& it : eng::BuildUiDrawList()) {
        if (!in.count(it.object)) continue;
        const auto* text = dynamic_cast<const eng::Text*>(it.graphic);
        out.push_back((text ? "text " + text->text : "image " + (it.sprite ? it.sprite->path : "")) + colour(it.color));
    }
    for (const eng::WorldDrawItem& it : eng::BuildWorldDrawList())
        if (in.count(it.object) && it.renderer) out.push_back("sprite " + (it.sprite ? it.sprite->path : "") + colour(it.color));
    return out;
}

// What a copy of original got wrong, or empty.
std::string CopyFaults(const eng::GameObject& original) {
    const std::vector<std::string> look = LookOf(original);
    // Beside the original, so that it stands under the same canvas and camera.
    const eng::GameObject* copy = eng::Instantiate(&original, original.transform().parent());
    if (!copy) return " no copy;";
    std::string faults;
    if (copycheck::ClassesOf(*copy) != copycheck::ClassesOf(original)) faults += " components differ;";
    if (LookOf(*copy) != look) faults += " looks different;";
    // Addresses a reference into the original could hold: its objects, transforms, components.
    std::set<std::uintptr_t> inOriginal;
    std::function<void(const eng::GameObject&)> add = [&](const eng::GameObject& go) {
        inOriginal.insert(reinterpret_cast<std::uintptr_t>(&go));
        inOriginal.insert(reinterpret_cast<std::uintptr_t>(&go.transform()));
        for (const auto& c : go.components()) {
            inOriginal.insert(reinterpret_cast<std::uintptr_t>(c.get()));
            inOriginal.insert(reinterpret_cast<std::uintptr_t>(dynamic_cast<const void*>(c.get())));
        }
        for (const auto& ch : go.transform().children()) add(*ch);
    };
    add(original);
    // Each copied component's own words (pointers and Refs held directly, and what a small
    // callback captured) that the copy took over as they were and that point into the original.
    auto bytesOf = [](const eng::Component& c) { return static_cast<const unsigned char*>(dynamic_cast<const void*>(&c)); };
    std::function<void(const eng::GameObject&, const eng::GameObject&)> scan = [&](const eng::GameObject& go,
                                                                                 const eng::GameObject& from) {
        for (size_t i = 0; i < go.components().size() && i < from.components().size(); ++i) {
            const eng::Component& c = *go.components()[i];
            const eng::Component& o = *from.components()[i];
            for (size_t at = 0; at + sizeof(std::uintptr_t) <= c.footprint(); at += alignof(std::uintptr_t)) {
                std::uintptr_t word, was;
                std::memcpy(&word, bytesOf(c) + at, sizeof word);
                std::memcpy(&was, bytesOf(o) + at, sizeof was);
                if (word == was && inOriginal.count(word)) {
                    faults += " " + c.TypeName() + " on " + go.name + " points into the original;";
                    break;
                }
            }
        }
        const auto& kids = go.transform().children();
        for (size_t i = 0; i < kids.size() && i < from.transform().children().size(); ++i)
            scan(*kids[i], *from.transform().children()[i]);
    };
    scan(*copy, original);
    eng::Destroy(const_cast<eng::GameObject*>(copy));
    return faults;
}

class EveryClassCopies : public ::testing::Test {
protected:
    void SetUp() override {
        testglobals::ResetGlobals();
        eng::Prefs::Get().DeleteAll();
        eng::Prefs::Get().SetString("Lang", "TH");  // a player who has chosen
        RegisterAllScenes();
        eng::World::RegisterScene("CopyBoot", [](eng::Scene&) {
            scenekit::AddCamera();
            BuildPersistentRoot();
        });
    }
    void TearDown() override { testglobals::ResetGlobals(); }
    eng::TestDriver d;
};

TEST_F(EveryClassCopies, EveryComponentClassOfTheScenesKeepsItsCopy) {
    std::map<std::string, std::string> faultsOf;  // by class: the object copied and what went wrong
    std::set<std::string> seenActive;  // classes copied on an object in sight, whose look counts
    auto copyEachNewClass = [&](const std::string& where) {
        for (eng::GameObject* go : AllObjects())
            for (size_t i = 0; i < go->components().size(); ++i) {
                const std::string cls = go->components()[i]->TypeName();
                const bool active = go->activeInHierarchy();
                if (faultsOf.count(cls) && (seenActive.count(cls) || !active)) continue;
                faultsOf[cls] = where + "/" + go->name + ":" + CopyFaults(*go);
                if (active) seenActive.insert(cls);
            }
    };
    ASSERT_TRUE(d.LoadScene("CopyBoot"));
    d.Frames(2);
    ASSERT_TRUE(GameSystem::instance && PlayerData::instance);
    PlayerData::instance->baseTutorial = 2;
    PlayerData::instance->GetStageInfo(0).placeID = 0;
    PlayerData::instance->playerName = "Somchai";
    for (const std::string& path : eng::Resources::TemplatePaths()) eng::Resources::Instantiate(path);
    copyEachNewClass("templates");
    for (const std::string& name : eng::World::SceneNames()) {
        if (name == "CopyBoot") continue;
        GameSystem::instance->GotoScene(name);
        EXPECT_TRUE(d.RunUntil([&] { return ActiveScene() == name && LoadBlockControl::instance->blockStyle == -1; }, 12))
            << name;
        d.Seconds(2.0f);
        copyEachNewClass(name);
    }
    std::string table, faulty;
    for (const auto& [cls, what] : faultsOf) {
        table += "\n  " + cls + "  " + what;
        if (what.back() == ';') faulty += "\n  " + cls + "  " + what;
    }
    EXPECT_TRUE(faulty.empty()) << "copied wrongly:" << faulty << "\nevery class found, with the object copied:" << table;
}

}  // namespace
