#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/Main/MenuData.h"

class CustomerContoller;

// The customer spawner of a stall scene: owns the customer places and models and decides when
// the next customer comes.
class GameCustomer : public eng::Cloneable<GameCustomer> {
public:
    using MenuGenerator = std::function<MenuData(int reqCount)>;

    static inline eng::Ref<GameCustomer> instance;

    eng::Transform* customerGroup = nullptr;  // scene: one child per place, each with a CustomerContoller
    std::vector<CustomerContoller*> customer;  // index = place number
    std::vector<std::string> allModel;         // model template paths, by model number
    eng::Transform* spawnPoint = nullptr;      // scene
    eng::Transform* exitPoint = nullptr;       // scene
    bool isTutorial = false;
    int maxCustomer = 3;
    int zCount = 0;
    std::vector<int> freeIndex;
    int orderCap = 3;
    int customerCap = 3;
    int spawnDelay = 10;
    float waitRate = 1;
    float spawnCounter = 0;
    bool hasWaitSpawn = false;
    bool stopSpawn = true;
    MenuGenerator menuGenerate;
    std::vector<std::string> modelName = {"India_0",  "India_1",  "Korea_0",   "Malaysia_0", "Spain_0",
                                          "USA_0",    "USA_1",    "USA_2",     "Vietnam_0",  "China_0",
                                          "Japan_0",  "Private_0", "Private_1", "Thai_0"};
    int modelCount = 14;
    std::vector<int> availType;
    std::vector<int> baseTime = std::vector<int>(14, 100);
    std::vector<float> baseMultiplier = {1.9f, 1.9f, 2.1f, 2.0f, 2.0f, 1.9f, 1.9f,
                                         1.9f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f};
    bool isFreeze = false;

    void SetValue(int menu, int customer, int timer, float rate);
    void SetRate(float multiplier);
    void SetHeart(bool isShow);
    void SetFreeze();
    void SetStop(bool isStop);
    void SpawnCustomer();
    // A lesson's customer with exactly this order. When the place is still being vacated the
    // customer is kept and sent the moment the place is free.
    void SpawnTutorialCustomer(int slotIndex, MenuData menuList);
    void SetFree(int index);
    void SetModelAvailable(int id);
    eng::Routine WaitForLastCustomer(int index);

    // Lesson customers waiting for their place to be vacated.
    bool HasPendingTutorialCustomer() const { return !pendingTutorial.empty(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    const eng::MethodTable* Methods() const override;

private:
    void SpawnNewCustomer(int freePos, const MenuData& menuList);
    int FreePositionOf(int slot) const;
    std::vector<CustomerContoller*> Places() const;

    struct PendingCustomer {
        int slot;
        MenuData menu;
    };
    std::vector<PendingCustomer> pendingTutorial;
    bool endRequested = false;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
