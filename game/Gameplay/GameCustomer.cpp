/*
 * Decides when a customer arrives, at which place and with which model, and ends the stage once
 * the last one has gone. Start collects the places and lists them all as free; Update counts time
 * and spawns through SpawnCustomer and SpawnNewCustomer, which take a slot out of freeIndex and a
 * model out of availType. SetFree and SetModelAvailable give them back separately. If no customer
 * may come when the time is up, hasWaitSpawn halts the counting and the next SetFree makes up for
 * it.
 */
#include "game/Gameplay/GameCustomer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/RequestBoxControl.h"
#include "game/Main/GlobalSettings.h"

void GameCustomer::Awake() { instance = this; }

void GameCustomer::Start() {
    customer.clear();
    freeIndex.clear();
    const eng::Vec3 start = spawnPoint ? spawnPoint->position() : eng::Vec3{};
    for (CustomerContoller* place : Places()) {
        const int slot = static_cast<int>(customer.size());
        customer.push_back(place);
        place->SetSpawnPoint(slot, start, exitPoint);
        freeIndex.push_back(slot);
        place->SetActive(false);
    }
    maxCustomer = static_cast<int>(customer.size());

    allModel.clear();
    availType.clear();
    const int models = std::min(modelCount, static_cast<int>(modelName.size()));
    for (int i = 0; i < models; ++i) {
        // Every name is added, even one without a template, so that an index into allModel stays
        // the model number. Only availType leaves the missing ones out.
        allModel.push_back("Customer/" + modelName[static_cast<size_t>(i)]);
        // A model without a template would leave its place taken by nobody.
        if (eng::Resources::HasTemplate(allModel.back())) availType.push_back(i);
        else eng::Log("Missing customer model: " + allModel.back());
    }
}

std::vector<CustomerContoller*> GameCustomer::Places() const {
    std::vector<CustomerContoller*> out;
    if (!customerGroup) return out;
    for (int i = 0; i < customerGroup->childCount(); ++i)
        if (auto* c = customerGroup->GetChild(i)->gameObject()->GetComponent<CustomerContoller>()) out.push_back(c);
    return out;
}

void GameCustomer::Update() {
    if (isTutorial || GlobalSettings::isPause || stopSpawn || hasWaitSpawn) return;
    spawnCounter += eng::Time::deltaTime();
    if (spawnCounter < static_cast<float>(spawnDelay)) return;
    // The test below means that fewer than customerCap places are taken. With three places and a
    // cap of two, one customer leaves two free and 3 - 2 < 2 lets another in; two customers leave
    // one free and 1 < 1 doesn't.
    const int free = static_cast<int>(freeIndex.size());
    // More places allowed than exist must still find a free one.
    if (free > 0 && maxCustomer - customerCap < free) SpawnCustomer();
    else hasWaitSpawn = true;
}

void GameCustomer::SetValue(int menu, int customerNum, int timer, float rate) {
    orderCap = menu;
    customerCap = customerNum;
    spawnDelay = timer;
    waitRate = rate;
}

// Multiplies the current rate, so calls add up: 0.5 and then 0.5 again leave a quarter. Customers
// already sent in keep the rate they were given.
void GameCustomer::SetRate(float multiplier) {
    if (isTutorial) waitRate = -1;
    else waitRate *= multiplier;
}

void GameCustomer::SetHeart(bool isShow) {
    for (CustomerContoller* place : Places())
        if (place->reqBox) place->reqBox->SetHeartMode(isShow);
}

void GameCustomer::SetFreeze() {
    isFreeze = true;
    for (CustomerContoller* place : Places())
        if (place->reqBox) place->reqBox->SetFreeze();
}

void GameCustomer::SetStop(bool isStop) { stopSpawn = isStop; }

void GameCustomer::SpawnCustomer() {
    if (isFreeze || freeIndex.empty() || !menuGenerate) return;
    // This is a position in freeIndex, not a slot number. The upper bound of Range is exclusive,
    // so an orderCap of 3 gives orders of one to three dishes.
    const int pos = eng::Random::Range(0, static_cast<int>(freeIndex.size()));
    const int count = eng::Random::Range(1, orderCap + 1);
    SpawnNewCustomer(pos, menuGenerate(count));
}

void GameCustomer::SpawnTutorialCustomer(int slotIndex, MenuData menuList) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(customer.size())) {
        eng::Log("No customer place " + std::to_string(slotIndex));
        return;
    }
    const int pos = FreePositionOf(slotIndex);
    if (pos >= 0) {
        SpawnNewCustomer(pos, menuList);
        return;
    }
    // The place's customer hasn't left yet: this one comes as soon as it has.
    pendingTutorial.push_back({slotIndex, std::move(menuList)});
}

// Slots return to freeIndex in the order customers leave, so a slot number can't serve as its
// index. With {2, 0} free, slot 0 is at position 1, and a taken slot gives -1.
int GameCustomer::FreePositionOf(int slot) const {
    auto it = std::find(freeIndex.begin(), freeIndex.end(), slot);
    return it == freeIndex.end() ? -1 : static_cast<int>(it - freeIndex.begin());
}

void GameCustomer::SpawnNewCustomer(int freePos, const MenuData& menuList) {
    // Reset ahead of the checks, so an arrival refused here also waits a full spawnDelay before
    // the next try.
    spawnCounter = 0;
    if (stopSpawn) return;
    // An order without dishes could never be served or paid.
    if (freePos < 0 || freePos >= static_cast<int>(freeIndex.size()) || availType.empty() ||
        menuList.menuName.empty())
        return;
    const int slot = freeIndex[static_cast<size_t>(freePos)];
    freeIndex.erase(freeIndex.begin() + freePos);
    // Runs through 0 to 10 and starts over, giving successive customers different index values.
    zCount = zCount >= 10 ? 0 : zCount + 1;
    const int pick = eng::Random::Range(0, static_cast<int>(availType.size()));
    const int model = availType[static_cast<size_t>(pick)];
    // The model stays out of the draw until SetModelAvailable returns it, so two customers present
    // together don't look the same.
    availType.erase(availType.begin() + pick);
    const size_t m = static_cast<size_t>(model);
    const int patience = m < baseTime.size() ? baseTime[m] : 100;
    const float factor = m < baseMultiplier.size() ? baseMultiplier[m] : 2.0f;
    customer[static_cast<size_t>(slot)]->SetCharacter(allModel[m], patience, factor * waitRate, zCount,
                                                      menuList.menuName, menuList.menuSprite);
}

// A slot that is already free is ignored, or two customers could be sent to one place. A freed
// slot goes first to a waiting lesson customer, then to an arrival held back by Update, and only
// then counts towards an empty stall.
void GameCustomer::SetFree(int index) {
    if (index < 0 || index >= static_cast<int>(customer.size()) || FreePositionOf(index) >= 0) return;
    freeIndex.push_back(index);

    for (auto it = pendingTutorial.begin(); it != pendingTutorial.end(); ++it) {
        if (it->slot != index) continue;
        // Moved out before the erase, which destroys the entry it came from.
        const MenuData menu = std::move(it->menu);
        pendingTutorial.erase(it);
        if (stopSpawn) break;  // held back like any other arrival
        SpawnNewCustomer(FreePositionOf(index), menu);
        return;
    }

    if (hasWaitSpawn) {
        hasWaitSpawn = false;
        // After the play time the waiting arrival is dropped, and the stage may still end below.
        if (!stopSpawn) {
            SpawnCustomer();
            return;
        }
    }
    // With every place empty the next customer comes at once instead of after spawnDelay. Once
    // spawning has stopped, the same state means that the last customer is gone, and endRequested
    // keeps the result from being started twice.
    if (static_cast<int>(freeIndex.size()) == maxCustomer) {
        if (!stopSpawn) SpawnCustomer();
        else if (!isTutorial && !endRequested) {
            // Lessons end by changing scene, never with a stage result.
            endRequested = true;
            StartCoroutine(WaitForLastCustomer(index));
        }
    }
}

// The result waits until the last customer's WaitExit is done. The gameplay object is looked up
// after that wait, so none is used if it has gone meanwhile. A score equal to the goal counts as
// reached.
eng::Routine GameCustomer::WaitForLastCustomer(int index) {
    if (index >= 0 && index < static_cast<int>(customer.size()) && customer[static_cast<size_t>(index)])
        co_await customer[static_cast<size_t>(index)]->WaitExit();
    if (GameplayComponent* gp = GameplayComponent::main.get())
        gp->CalculateResult(gp->GetObjectiveScore() >= gp->goalPoint);
}

// An id that is already listed is not added again, since a double entry could be drawn for two
// customers at once.
void GameCustomer::SetModelAvailable(int id) {
    if (id < 0 || id >= static_cast<int>(allModel.size())) return;
    if (std::find(availType.begin(), availType.end(), id) != availType.end()) return;
    availType.push_back(id);
}

const eng::MethodTable* GameCustomer::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("SpawnCustomer", &GameCustomer::SpawnCustomer)
                                          .Method("SetStop", &GameCustomer::SetStop)
                                          .Method("SetHeart", &GameCustomer::SetHeart)
                                          .Method("SetFreeze", &GameCustomer::SetFreeze)
                                          .Method("SetFree", &GameCustomer::SetFree)
                                          .Method("SetModelAvailable", &GameCustomer::SetModelAvailable);
    return &t;
}

// Only the scene pointers need remapping; freeIndex and pendingTutorial refer to places by slot
// number.
void GameCustomer::RemapCopy(const eng::CopyMap& m) {
    m(customerGroup, customer, spawnPoint, exitPoint);
}
