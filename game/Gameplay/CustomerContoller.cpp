/*
 * Runs one customer place from arrival to departure. SetSpawnPoint wires the timer and touch
 * callbacks, then SetCharacter puts in a model with its order and starts the walk in. A dropped
 * item goes through GetItem to SetAccept, which marks the dish and reports to the stage. The visit
 * ends by a tap that collects the money or by the timer running out, and both lead to
 * MoveCustomerOut. reqMenu, matchingArr and menuStatus share one index per dish, and -1 in
 * menuStatus means still waiting.
 */
#include "game/Gameplay/CustomerContoller.h"

#include "engine/core/animator.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/Gameplay/CustomerAnim.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/RequestBoxControl.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/TimehandlerUI.h"
#include "game/Utility/UtilityScript.h"

void CustomerContoller::SetSpawnPoint(int slotNum, eng::Vec3 startPoint, eng::Transform* endPoint) {
    selfSlot = slotNum;
    spawnPoint = startPoint;
    exitPoint = endPoint;
    // Read once, before any customer arrives; SetCharacter later changes only its depth.
    if (selfModelGroup) standPoint = selfModelGroup->position();
    eng::Ref<CustomerContoller> self(this);
    if (reqBox && reqBox->timer) {
        reqBox->timer->SetTimeTicksCallback([self](float timeRemain) {
            if (self) self->CheckTime(timeRemain);
        });
        reqBox->timer->SetTimeOutCallback([self]() {
            if (self) self->WaitTimeout();
        });
    }
    if (itemGetter) {
        itemGetter->onStay = [self](InteractListener* l) { if (self) self->CheckItem(l); };
        itemGetter->onExit = [self](InteractListener* l) { if (self) self->RevertHilight(l); };
        itemGetter->onMouseUp = [self](InteractListener* l) { if (self) self->GetItem(l); };
        itemGetter->onTap = [self](InteractListener* l) { if (self) self->GetMoney(l); };
    }
}

void CustomerContoller::SetCharacter(const std::string& model, int waitTime, float waitRate, int selfIndex,
                                     const std::vector<std::string>& requestMenu,
                                     const std::vector<eng::SpritePtr>& requestSprite) {
    eng::GameObject* obj = eng::Resources::Instantiate(model, selfModelGroup);
    // Without a model the place stays as it was: no arrival is counted and no order is set.
    if (!obj) return;
    // Numbers the visits, so a MoveCustomerOut still walking the previous customer can tell that a
    // new one has come.
    ++arrivals;
    isLeaving = false;
    customerObj = obj;
    customerAnim = obj->GetComponent<CustomerAnim>();

    // Each index stands 0.7 further in depth: from a spawn depth of 2, index 3 stands at about
    // 4.1.
    standPoint.z = spawnPoint.z + static_cast<float>(selfIndex) * 0.7f;
    // The group goes to the standing place while the model starts at the spawn point;
    // MoveCustomerIn then walks the model to the group.
    if (selfModelGroup) selfModelGroup->SetPosition(standPoint);
    obj->transform().SetPosition({spawnPoint.x, spawnPoint.y, standPoint.z});
    obj->transform().SetLocalScale({1, 1, 1});

    reqMenu = requestMenu;
    menuCount = static_cast<int>(reqMenu.size());
    firstIndex = 0;
    matchingArr.assign(reqMenu.size(), false);
    menuStatus.assign(reqMenu.size(), -1);

    // One picture per dish, so the bubble shows every dish even when the generator gave fewer.
    std::vector<eng::SpritePtr> pictures = requestSprite;
    pictures.resize(reqMenu.size());
    if (reqBox) reqBox->SetRequest(pictures, waitTime, 1);

    acceptCount = 0;
    if (reqBox && reqBox->timer) {
        reqBox->timer->timeMultiply = waitRate;
        reqBox->timer->stop = true;
    }
    isPerfect = true;
    hasMenu = true;
    StartCoroutine(MoveCustomerIn());
}

// Collider and bubble switch together, so the place is off during both walks and on once the
// customer stands there.
void CustomerContoller::SetActive(bool isActive) {
    if (itemGetter)
        if (auto* col = itemGetter->gameObject()->GetComponent<eng::Collider2D>()) col->SetEnabled(isActive);
    if (reqBox) reqBox->SetActive(isActive);
}

// isBusy is raised at the start of MoveCustomerIn and lowered at the end of MoveCustomerOut, so
// this waits for the customer's whole visit, not just the walk.
eng::Routine CustomerContoller::WaitExit() {
    while (isBusy) co_await eng::EndOfFrame();
}

namespace {
// A walking customer is drawn behind the standing ones and their bubbles, still in front of the
// counter and the street, so it never covers an order on its way past.
constexpr int kWalkingBehind = 4;
// The shift is relative, so the parts of a model keep their order among themselves: 10 and 12
// become 6 and 8, and then 10 and 12 again.
void SetWalking(eng::GameObject* model, bool walking) {
    if (!model) return;
    for (auto* r : model->GetComponentsInChildren<eng::SpriteRenderer>(true))
        r->sortingOrder += walking ? -kWalkingBehind : kWalkingBehind;
}
}  // namespace

eng::Routine CustomerContoller::MoveCustomerIn() {
    // Local copies, because the members may belong to another customer by the time a wait ends.
    eng::ObjRef model = customerObj;
    eng::Ref<CustomerAnim> anim = customerAnim;
    isBusy = true;
    SetActive(false);
    co_await eng::WaitSeconds(0.1f);
    if (anim) anim->SetWalkBool(true);
    SetWalking(model.get(), true);
    if (model) co_await UtilityScript::MoveTo(model.get(), selfModelGroup, 0.2f, true);
    // If this customer left or was replaced during the walk, the place must not be opened on its
    // behalf.
    if (!model || customerObj != model) co_return;
    SetWalking(model.get(), false);
    if (anim) {
        anim->SetWalkBool(false);
        anim->PlayOrder();
    }
    SetActive(true);
}

eng::Routine CustomerContoller::MoveCustomerOut() {
    isLeaving = true;
    hasMenu = false;
    SetActive(false);
    eng::ObjRef model = customerObj;
    eng::Ref<CustomerAnim> anim = customerAnim;
    const int leavingArrival = arrivals;
    // Cleared before the first wait. GetMoney and WaitTimeout both refuse without a customerObj,
    // so a visit can't be ended twice.
    customerObj.Reset();
    // Off the place, so the next customer's depth change doesn't drag it along.
    if (model) model->transform().SetParent(exitPoint);
    co_await eng::WaitSeconds(0.1f);
    if (anim && anim->selfAnim) anim->selfAnim->SetTrigger("finish");
    if (anim) anim->SetWalkBool(true);
    SetWalking(model.get(), true);
    // The slot is given back before the walk out, so a new customer may arrive while this model is
    // still on its way.
    if (GameCustomer::instance) GameCustomer::instance->SetFree(selfSlot);
    if (model && exitPoint) co_await UtilityScript::MoveTo(model.get(), exitPoint, 0.5f, true);
    if (model) eng::Destroy(model.get());
    // If arrival 5 came while arrival 4 was walking out, the numbers differ and the place stays
    // busy for the newcomer.
    if (arrivals == leavingArrival) isBusy = false;
}

// With a wait of 40, the customer turns angry at 20 seconds left, as exactly 50 per cent already
// counts. More time calms the customer, but isPerfect stays false for the rest of the visit. A
// missing or zero wait time reads as 0 per cent.
void CustomerContoller::CheckTime(float timeRemain) {
    const float full = reqBox ? reqBox->waitTime : 0.f;
    const float percent = full > 0 ? timeRemain / full * 100.f : 0.f;
    if (percent > 50) {
        if (customerAnim) customerAnim->SetAngryBool(false);
    } else {
        isPerfect = false;
        if (customerAnim) customerAnim->SetAngryBool(true);
    }
    if (reqBox) reqBox->OnTimeTicks(timeRemain);
}

// Takes the first waiting dish with the carried item's code, so of two equal dishes the first is
// served, then the second. -1 stands both for nothing carried and for no match.
int CustomerContoller::GetRequestIndex() const {
    GameplayComponent* gp = GameplayComponent::main.get();
    InteractListener* carried = gp ? gp->objPicking.get() : nullptr;
    if (!carried) return -1;
    for (size_t i = 0; i < reqMenu.size(); ++i)
        if (reqMenu[i] == carried->selfText && menuStatus[i] == -1) return static_cast<int>(i);
    return -1;
}

void CustomerContoller::CheckItem(InteractListener*) {
    GameplayComponent* gp = GameplayComponent::main.get();
    if (!gp) return;
    gp->PointingItem(itemGetter);
    InteractListener* carried = gp->objPicking.get();
    if (!carried || GetRequestIndex() < 0) return;
    // Lights all waiting dishes with this code, although a drop serves only the first of them.
    for (size_t i = 0; i < reqMenu.size(); ++i)
        matchingArr[i] = menuStatus[i] == -1 && reqMenu[i] == carried->selfText;
    if (reqBox) reqBox->SetHighLight(matchingArr);
}

void CustomerContoller::RevertHilight(InteractListener*) {
    if (GameplayComponent* gp = GameplayComponent::main.get()) gp->UnpointItem(itemGetter);
    matchingArr.assign(matchingArr.size(), false);
    // Sized by the box's own dish list rather than by the order.
    if (reqBox) reqBox->SetHighLight(std::vector<bool>(reqBox->requestDish.size(), false));
}

// The cases are tried in order: a cookie adds time and uses up no dish, a match serves its own
// dish, and a wrong menu dish or a special item is charged to the first waiting one. Anything else
// changes neither status nor count.
void CustomerContoller::GetItem(InteractListener*) {
    GameplayComponent* gp = GameplayComponent::main.get();
    InteractListener* carried = gp ? gp->objPicking.get() : nullptr;
    if (!carried || !hasMenu || firstIndex < 0 || firstIndex >= static_cast<int>(menuStatus.size())) return;
    const std::string code = carried->selfText;
    if (code == cookieItem) {
        if (reqBox) reqBox->FillTime(50);
        gp->UseCookies();
        return;
    }
    const int index = GetRequestIndex();
    if (index >= 0) {
        // The status must be written before SetAccept, which looks for the next -1 to move
        // firstIndex on. Here 0 marks a match, 1 a wrong dish and 3 a special item; GetMoney later
        // hands these to the stage.
        menuStatus[static_cast<size_t>(index)] = 0;
        SetAccept(index, true);
    } else if (gp->CheckHasMenu()) {
        menuStatus[static_cast<size_t>(firstIndex)] = 1;
        SetAccept(firstIndex, false);
    } else if (gp->ContainsSpecial(code)) {
        menuStatus[static_cast<size_t>(firstIndex)] = 3;
        SetAccept(firstIndex, true);
    } else {
        eng::Log("Can't send this Item!");
        carried->MouseUpAction();
    }
}

// Wrong dishes count towards acceptCount too, so an order can finish with mistakes in it.
void CustomerContoller::SetAccept(int sentIndex, bool isCorrect) {
    ++acceptCount;
    const bool isDone = acceptCount == menuCount;
    if (isDone) {
        if (reqBox) reqBox->SetFinish();
        // With hasMenu off, GetItem takes no more drops and GetMoney may collect.
        hasMenu = false;
    } else if (sentIndex == firstIndex) {
        // In an order of three, serving index 1 first leaves firstIndex at 0; serving index 0 next
        // moves it to 2, past the dish already served.
        for (size_t i = 0; i < menuStatus.size(); ++i)
            if (menuStatus[i] == -1) {
                firstIndex = static_cast<int>(i);
                break;
            }
    }
    eng::Log(std::string("isCorrect: ") + (isCorrect ? "True" : "False"));
    if (customerAnim) customerAnim->SetAccept(isCorrect);
    if (isCorrect) {
        if (reqBox) {
            reqBox->SetSent(sentIndex);
            reqBox->FillTime(40);
        }
    } else {
        isPerfect = false;
        if (reqBox) reqBox->SetSentWrong(sentIndex);
    }
    // Reported last, when statuses, firstIndex and the box already show the result.
    if (GameplayComponent* gp = GameplayComponent::main.get()) gp->SentItem(this, isCorrect, isDone);
}

// A tap pays only when all dishes are answered and the customer is still there; an earlier or
// repeated tap is just logged.
void CustomerContoller::GetMoney(InteractListener*) {
    if (hasMenu || isLeaving || !customerObj || acceptCount < menuCount) {
        eng::Log("No money to collect yet");
        return;
    }
    if (GameplayComponent* gp = GameplayComponent::main.get()) gp->GetMoney(reqMenu, menuStatus);
    StartCoroutine(MoveCustomerOut());
}

void CustomerContoller::WaitTimeout() {
    if (isLeaving || !customerObj) return;
    // The stage is told while customerObj is still set, since MoveCustomerOut clears it.
    if (GameplayComponent* gp = GameplayComponent::main.get()) gp->CustomerTimeout(this);
    const bool male = customerAnim && customerAnim->isMale;
    if (SoundController::instance) SoundController::instance->PlaySfx(male ? "TimeoutM" : "TimeoutF");
    StartCoroutine(MoveCustomerOut());
}

const eng::MethodTable* CustomerContoller::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("SetActive", &CustomerContoller::SetActive)
                                          .Coroutine("WaitExit", &CustomerContoller::WaitExit)
                                          .Coroutine("MoveCustomerIn", &CustomerContoller::MoveCustomerIn)
                                          .Coroutine("MoveCustomerOut", &CustomerContoller::MoveCustomerOut);
    return &t;
}

// Only pointers and references go through the map; the order's lists and counters are plain
// values.
void CustomerContoller::RemapCopy(const eng::CopyMap& m) {
    m(selfModelGroup, customerObj, customerAnim, itemGetter, reqBox, exitPoint);
}
