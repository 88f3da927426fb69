#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/MenuData.h"
#include "game/Main/StageData.h"

class LessonFramework;

// What every stall controller ("Game" + folder + "Main") shares: the stage set-up in three steps
// 0.1 s apart, the hand-over to the stage controller, the spawner and the heads-up display, the
// order generator with featured menus, the lessons' scripted orders, and the start of play or of
// the lesson. A stall hands its definition to the constructor and overrides the hooks it needs;
// it keeps its own static `main` and its references to its stations and lesson class.
class StallController : public eng::Component {
public:
    // Fixed per stall, from its definition.
    const StallDef& def;
    int stallIndex = 0;
    int baseCombo = 10;                  // seconds, handed to StartGame
    std::string playScene;               // "Game" + folder; also written in the lesson scene
    std::vector<StallStage> stageTable;  // by stage; later stages reuse the last line

    std::vector<std::string> allMenu;  // menu codes by menu index
    std::vector<int> defaultScore;
    std::vector<int> defaultCoin;
    std::vector<int> featuringMenu;
    int featuringCount = 0;
    int featRange = 3;
    bool spawnedFeaturing = false;
    std::vector<eng::SpritePtr> allSprite;  // order pictures by menu index
    std::vector<int> menuList;
    int menuCount = 0;
    std::string menuPath;  // folder + "/"
    bool isTutorial = false;  // scene: true in the lesson scene
    int stageID = -1;
    std::vector<int> ingreList;

    // The order generator handed to the spawner.
    MenuData CreateRequestMenu(int reqCount);
    virtual int GetFeaturingMenu();
    virtual MenuData CreateMenu(const std::vector<int>& menuIndex);
    // A lesson's customer with exactly these dishes at customer place slot.
    virtual void CreateFixRequest(int slot, const std::vector<int>& menuIndex);

    eng::Routine WaitSetup();
    eng::Routine SetUpStage();

    void Awake() override;
    void Start() override;
    const eng::MethodTable* Methods() const override;

protected:
    explicit StallController(const StallDef& stall);

    // The stage's line: plates, station ingredients, side items (set-up step 1).
    virtual void OpenStage(const StallStage& line) { (void)line; }
    // The listed menus as menu indices, for stalls whose table names something else.
    virtual std::vector<int> ExpandMenus(const std::vector<int>& listed) { return listed; }
    // The menu a featured entry stands for.
    virtual int FeaturedMenuIndex(int featured) const { return featured; }
    // The fourth upgrade slot (cooking speed), for stalls that have one.
    virtual void SetCookTime(float multiplier) { (void)multiplier; }
    // The stall's lesson class (its `tutorial`), which the lesson scene is handed over to.
    virtual LessonFramework* LessonClass() const { return nullptr; }
    // Hands the lesson scene over with the play area; by default LessonClass's StartTutorial.
    virtual void StartLesson(eng::Transform* playGroup);

    const StallStage& StageLine(int stage) const;
    bool OnMenuList(int menuIndex) const;
    StageData stageData;
    int objectiveMode = 0;

private:
    void SetUpStep1();
    void SetUpStep2();
};

// One stall's controller: its own static main and its lesson class (a Lesson, in the lesson scene
// only); the stall adds its stations under its own names. Base is the kit shape it builds on.
template <class Self, class Lesson = LessonFramework, class Base = StallController>
class StallMain : public Base {
public:
    static inline eng::Ref<Self> main;

    Lesson* tutorial = nullptr;  // scene: only in the lesson scene

    void Awake() override {
        main = static_cast<Self*>(this);
        Base::Awake();
    }
    void OnDestroy() override {
        if (main.get() == static_cast<Self*>(this)) main.Reset();
    }

protected:
    using Base::Base;
    LessonFramework* LessonClass() const override { return tutorial; }
};
