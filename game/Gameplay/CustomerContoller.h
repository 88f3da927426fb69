#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/render.h"
#include "game/Gameplay/ItemCode.h"

class CustomerAnim;
class InteractListener;
class RequestBoxControl;

// One customer place: walks its customer in, takes the dishes dropped on it, lets the player
// collect the money and walks the customer out.
class CustomerContoller : public eng::Cloneable<CustomerContoller> {
public:
    eng::Transform* selfModelGroup = nullptr;  // scene: the standing point
    eng::ObjRef customerObj;                    // empty while the place is empty or its customer leaves
    eng::Ref<CustomerAnim> customerAnim;
    InteractListener* itemGetter = nullptr;  // scene
    RequestBoxControl* reqBox = nullptr;     // scene
    int selfSlot = 0;
    eng::Vec3 spawnPoint;
    eng::Vec3 standPoint;
    eng::Transform* exitPoint = nullptr;
    std::string cookieItem = std::string(ItemCode::kCookies);
    std::vector<std::string> reqMenu;
    std::vector<int> menuStatus;  // -1 awaited, 0 right, 1 wrong booked here, 3 special booked here
    std::vector<bool> matchingArr;
    int menuCount = 0;
    int firstIndex = 0;
    int acceptCount = 0;
    bool isPerfect = true;
    bool isBusy = false;
    bool hasMenu = false;

    void SetSpawnPoint(int slotNum, eng::Vec3 startPoint, eng::Transform* endPoint);
    // model: the path of a customer model template.
    void SetCharacter(const std::string& model, int waitTime, float waitRate, int selfIndex,
                      const std::vector<std::string>& requestMenu, const std::vector<eng::SpritePtr>& requestSprite);
    void SetActive(bool isActive);
    eng::Routine WaitExit();

    void CheckItem(InteractListener* itemObj);
    void RevertHilight(InteractListener* itemObj);
    void GetItem(InteractListener* itemObj);
    void GetMoney(InteractListener* itemObj);
    void CheckTime(float timeRemain);
    void WaitTimeout();
    int GetRequestIndex() const;
    void SetAccept(int sentIndex, bool isCorrect);

    eng::Routine MoveCustomerIn();
    eng::Routine MoveCustomerOut();

    const eng::MethodTable* Methods() const override;

private:
    bool isLeaving = false;  // MoveCustomerOut running for the current customer
    int arrivals = 0;        // counts customers sent here, so a leaving one can tell it was replaced

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
