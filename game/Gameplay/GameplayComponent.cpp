/*
 * Runs one stage of a stall scene, from the opening wait to the stored result. Set-up calls fill
 * in the objective, star ladder and upgraded prices, and StartGame then starts a coroutine that
 * unblocks the screen and lets customers in. During play, listener callbacks put an item in
 * objPicking and a drop target in objPointing; once no touch is left, Update lets the target
 * answer first and sends home an item that is still carried. Served items feed score, combo,
 * hearts and dishes. CalculateResult ends the stage once, and hasEnded then shuts out later
 * results and pauses.
 */
#include "game/Gameplay/GameplayComponent.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <string>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/render.h"
#include "engine/core/ui_rect.h"
#include "engine/core/world.h"
#include "game/Gameplay/ComboCounter.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/ItemCode.h"
#include "game/Gameplay/RequestBoxControl.h"
#include "game/Main/GameData.h"
#include "game/Main/GameUIControl.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/SpriteMouseFollowing.h"
#include "game/Utility/TimehandlerUI.h"
#include "game/Utility/UtilityScript.h"

namespace {
// Sound is optional: without a SoundController the call does nothing.
void PlaySfx(const std::string& key) {
    if (SoundController::instance) SoundController::instance->PlaySfx(key);
}

// Missing player data or a slot past the end of tempBooster counts as a booster that is off. Slot
// 0 raises coins, 1 raises score, 2 lengthens the play time and 3 the combo time.
bool Booster(int i) {
    PlayerData* pd = PlayerData::instance.get();
    return pd && i < static_cast<int>(pd->tempBooster.size()) && pd->tempBooster[i];
}

// The cookie is invisible in its jar and white while carried.
void SetCookieShown(InteractListener* item, bool shown) {
    if (item && item->selfSprite) item->selfSprite->color = shown ? eng::Color::White() : eng::Color::Clear();
}

// Walks the whole subtree, so the parts of an item change layer together with it.
void SetLayerTree(eng::GameObject* go, int layer) {
    go->layer = layer;
    for (auto& ch : go->transform().children()) SetLayerTree(ch.get(), layer);
}

// Seven significant digits hide the noise of widening a float to double: 1.15f prints as 1.15.
std::string FloatText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}
}  // namespace

// ---------- rounding ----------

int GameplayComponent::MultiplyUp(int value, float factor) {
    // The product is stored as a float before ceil sees it. 10 * 1.1f is slightly above 11 in
    // double and would round up to 12; as a float it is exactly 11.
    const float product = static_cast<float>(value) * factor;
    return static_cast<int>(std::ceil(product));
}

int GameplayComponent::MultiplyHalfEven(int value, float factor) {
    const float product = static_cast<float>(value) * factor;
    // Ties go to the even neighbour whatever rounding mode the process was left in.
    const float down = std::floor(product);
    const float frac = product - down;
    float r = down;
    // 2.5 has the even 2 below it and stays 2, while 3.5 has the odd 3 below it and becomes 4.
    if (frac > 0.5f || (frac == 0.5f && std::fmod(down, 2.0f) != 0.0f)) r = down + 1.0f;
    return static_cast<int>(r);
}

// ---------- life cycle ----------

void GameplayComponent::Awake() { main = this; }

// Only the current holder clears main, so the late destruction of an old controller leaves a newer
// one's reference alone.
void GameplayComponent::OnDestroy() {
    if (main == this) main.Reset();
}

// The screen starts blocked with its buttons off; the opening coroutines lift both.
void GameplayComponent::Start() {
    SetDisplayInteractable(false);
    eng::Input::SetMultiTouchEnabled(false);
    // This overwrites any earlier ladder, so SetStarPoint has to run after Start to take effect.
    starScore = {0, 1, 2};
    SetBlocker(true);
}

const eng::MethodTable* GameplayComponent::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("SetPause", &GameplayComponent::SetPause)
                                          .Method("BurnCallback", &GameplayComponent::BurnCallback)
                                          .Method("UseCookies", &GameplayComponent::UseCookies)
                                          .Method("DisposeItem", &GameplayComponent::DisposeItem)
                                          .Method("OnTimeOut", &GameplayComponent::OnTimeOut)
                                          .Coroutine("StartgameRoutine", &GameplayComponent::StartgameRoutine)
                                          .Coroutine("StartTutorialRoutine", &GameplayComponent::StartTutorialRoutine);
    return &t;
}

// ---------- carrying ----------

bool GameplayComponent::CheckPickable() const { return !objPicking; }

// The collider goes off while the item is carried, so that the item does not cover the drop target
// under the finger.
void GameplayComponent::Raise(InteractListener* item) {
    if (!item) return;
    SetLayerTree(item->gameObject(), topLayer);
    for (auto* r : item->GetComponentsInChildren<eng::SpriteRenderer>(true)) r->sortingOrder = topSorting;
    item->SetCollider(false);
}

// Resets to layer 0 and sorting order 0, not to values saved by Raise, so these are the resting
// values of an item that has been carried.
void GameplayComponent::Lower(InteractListener* item) {
    if (!item) return;
    SetLayerTree(item->gameObject(), 0);
    for (auto* r : item->GetComponentsInChildren<eng::SpriteRenderer>(true)) r->sortingOrder = 0;
    item->SetCollider(true);
}

// A pick is ignored while something is carried; otherwise the first item would be forgotten while
// still raised and without its collider.
void GameplayComponent::PickItem(InteractListener* itemPick) {
    if (objPicking || !itemPick) return;
    PlaySfx("Pick");
    objPicking = itemPick;
    Raise(itemPick);
}

// Lowers whatever is carried but fires onPlace on the argument; SentItem and DisposeItem pass the
// carried item, so there the two are the same. The hands are emptied first, so onPlace may already
// pick something up again.
void GameplayComponent::PlaceItem(InteractListener* itemPick) {
    Lower(objPicking.get());
    objPicking.Reset();
    if (itemPick && itemPick->onPlace) itemPick->onPlace(itemPick);
}

void GameplayComponent::ReleaseItem(InteractListener* itemObj) {
    // The carried item always goes home with the release, so it is never left lying under the
    // finger with its collider back on; a different argument is sent home too.
    InteractListener* carried = objPicking.get();
    if (carried) {
        Lower(carried);
        carried->ReturnSelf();
    }
    if (itemObj && itemObj != carried) itemObj->ReturnSelf();
    objPicking.Reset();
}

// The carried item cannot be its own target. A target needs a non-empty selfText, because Update
// decides by curPointing whether there is one.
void GameplayComponent::PointingItem(InteractListener* itemObj) {
    if (!itemObj || itemObj == objPicking.get()) return;
    curPointing = itemObj->selfText;
    objPointing = itemObj;
}

// The argument is ignored: there is only one pointed target, and it is cleared whichever item is
// passed.
void GameplayComponent::UnpointItem(InteractListener*) {
    curPointing = "";
    objPointing.Reset();
}

// The marker's contact trails a quick flick by a frame or two, so what lies under the finger
// as it lifts is the target, as its contact would have pointed it.
void GameplayComponent::PointUnderFinger() {
    InteractListener* carried = objPicking.get();
    if (!carried) return;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    const eng::Vec2 at = cam->ScreenToWorldPoint(eng::Input::mousePosition()).xy();
    // Contact has caught up: the pointed target is under the finger.
    if (InteractListener* was = objPointing.get(); was && was->selfCollider && was->selfCollider->OverlapPoint(at)) return;
    InteractListener* under = nullptr;
    if (eng::Collider2D* front = eng::Physics2D::ColliderAt(at)) under = front->GetComponent<InteractListener>();
    // The front collider may have no listener, take no drops or be the carried item itself. In
    // that case the first overlapping collider that does take drops is used instead.
    if (!under || !under->onStay || under == carried) {
        under = nullptr;
        for (eng::Collider2D* c : eng::Collider2D::All()) {
            if (!c || !c->usable() || !c->OverlapPoint(at)) continue;
            InteractListener* l = c->GetComponent<InteractListener>();
            if (l && l != carried && l->onStay) {
                under = l;
                break;
            }
        }
    }
    if (!under || under == objPointing.get()) return;
    // The old target is left before the new one is entered. An onExit that calls UnpointItem
    // clears whatever is pointed, so the reverse order would wipe the new target.
    if (InteractListener* was = objPointing.get(); was && was->onExit) was->onExit(was);
    under->onStay(under);
}

bool GameplayComponent::ContainsWild(const std::string& code) const { return ItemCode::Contains(code, wildMenu); }

bool GameplayComponent::ContainsSpecial(const std::string& code) const { return ItemCode::Contains(code, specialMenu); }

// Needs an exact match, and the first one wins. The index is also used for allScore and allCoin,
// so those lists must keep the order of allMenu.
int GameplayComponent::MenuIndex(const std::string& code) const {
    for (size_t i = 0; i < allMenu.size(); ++i)
        if (allMenu[i] == code) return static_cast<int>(i);
    return -1;
}

// Passes on an exact menu match or a code that contains the wild code; the special code is not
// tested here.
bool GameplayComponent::CheckHasMenu() const {
    if (!objPicking) return false;
    const std::string& code = objPicking->selfText;
    return ContainsWild(code) || MenuIndex(code) >= 0;
}

void GameplayComponent::Update() {
    if (isBlocked) return;
    touchCount = eng::Input::touchCount();
    // This holds on every frame without a touch, not just at the release. UnpointItem clears the
    // target, so the next such frame does not repeat the drop.
    if (touchCount == 0) {
        PointUnderFinger();
        if (curPointing != "") {
            // Both are kept in locals because the callbacks may empty objPointing and objPicking;
            // the carried one is compared afterwards to see whether the target took it.
            InteractListener* target = objPointing.get();
            InteractListener* carried = objPicking.get();
            if (target) {
                if (target->onMouseUp) target->onMouseUp(target);
                if (target->onExit) target->onExit(target);
            }
            UnpointItem(target);
            // A target that neither took nor refused it leaves it in the air otherwise.
            if (carried && objPicking.get() == carried) ReleaseItem(carried);
        } else if (InteractListener* item = objPicking.get()) {
            // Released over no target, the item decides for itself; for the cookie this ends in
            // RefuseItem, which sends it back to the jar.
            if (item->onMouseUp) item->onMouseUp(item);
        }
    }
    // Read afresh, since the drop above may have emptied the hands in this very frame.
    if (InteractListener* item = objPicking.get()) {
        if (eng::Camera* cam = eng::Camera::main()) {
            const eng::Ray ray = cam->ScreenPointToRay(eng::Input::mousePosition());
            // Uses the same distance of 5 as ShowPointer, with posDiff then shifting the item away
            // from the marker.
            eng::Vec3 p = ray.origin + ray.direction * 5.0f;
            p.x += posDiff.x;
            p.y += posDiff.y;
            item->transform().SetPosition(p);
        }
        ShowPointer();
    } else {
        if (pointer) pointer->gameObject()->SetActive(false);
        // With empty hands nothing may stay pointed. A target without an onExit is cleared
        // directly.
        if (InteractListener* target = objPointing.get()) {
            if (target->onExit) target->onExit(target);
            else UnpointItem(target);
        }
    }
}

// ---------- set-up ----------

void GameplayComponent::SetPlayTime(int playTime) {
    if (!ui || !ui->timer) return;
    // Booster 2 turns a play time of 60 into 75.
    ui->timer->SetTime(playTime + (Booster(2) ? 15 : 0));
    ui->timer->SetTimeOutCallback([this] { OnTimeOut(); });
}

void GameplayComponent::SetGoal(int style, int points, const std::vector<bool>& restrict) {
    stageStyle = style;
    goalPoint = points;
    // The restrictions are read by position, and a short list leaves the rest off: {true} forbids
    // burning only.
    noBurn = restrict.size() > 0 && restrict[0];
    noFalseDish = restrict.size() > 1 && restrict[1];
    noCustomerRun = restrict.size() > 2 && restrict[2];
    if (ui) ui->SetRuleActive({noBurn, noFalseDish, noCustomerRun});
}

void GameplayComponent::SetStarPoint(const std::vector<int>& val) {
    starScore = val;
    // CalculateResult reads the second and third steps, so the ladder is brought to three entries.
    // A short one repeats its last value, {100, 200} becoming {100, 200, 200}, and an empty one
    // becomes zeros.
    starScore.resize(3, starScore.empty() ? 0 : starScore.back());
    if (ui) ui->SetLadder(starScore);
}

// The prices are multiplied in place, so this runs once per stage and after the menu lists are
// filled; a second call would compound the factors. A score of 25 at 1.1f is 27.5 and becomes 28.
void GameplayComponent::SetUpgrades(float scoreUp, float coinUp) {
    allMenuNum = static_cast<int>(allMenu.size());
    for (int& s : allScore) s = MultiplyUp(s, scoreUp);
    for (int& c : allCoin) c = MultiplyUp(c, coinUp);
    failScore = MultiplyUp(failScore, scoreUp);
    specialScore = MultiplyUp(specialScore, scoreUp);
    failCoin = MultiplyUp(failCoin, coinUp);
    specialCoin = MultiplyUp(specialCoin, coinUp);
    // The boosters are only noted here. They act on the totals at the end of the stage, so the
    // running score and money on display do not include them.
    isBoostScore = Booster(1);
    isBoostCoin = Booster(0);
    moneyMulityply = PlayerData::instance
                         ? GameData::GetPlaceMoneyMultiply(PlayerData::instance->GetStageInfo(GlobalSettings::stageSel).placeID)
                         : 1.0f;
    CheckCodes();
}

// An empty wild or special code would match every item, and a menu code containing one of them
// would be taken for a wrong or special dish: worth a line when a scene is set up that way.
void GameplayComponent::CheckCodes() const {
    if (wildMenu.empty()) eng::Log("wildMenu not set: no item counts as a wrong dish");
    if (specialMenu.empty()) eng::Log("specialMenu not set: no item counts as a special dish");
    for (const std::string& m : allMenu)
        if (ContainsWild(m) || ContainsSpecial(m)) eng::Log("Menu code holds the wild or special code: " + m);
}

void GameplayComponent::StartGame(int baseCombo) {
    comboTime = baseCombo + (Booster(3) ? 3 : 0);
    if (ui && ui->comboCounter) ui->comboCounter->SetComboTime(static_cast<float>(comboTime));
    const int owned = PlayerData::instance ? PlayerData::instance->cookies : 0;
    // At most 30 cookies enter the jar: a player who owns 45 sees 30.
    SetCookies(std::min(owned, 30));
    if (curCookies > 0 && cookiesItem) {
        cookiesItem->onStay = [this](InteractListener* l) { PointingItem(l); };
        cookiesItem->onExit = [this](InteractListener* l) { UnpointItem(l); };
        cookiesItem->onMouseDown = [this](InteractListener* l) { PickCookies(l); };
        cookiesItem->onMouseUp = [this](InteractListener* l) { RefuseItem(l); };
    }
    StartCoroutine(StartgameRoutine());
}

// The marker is placed before it is shown, so its first contact is where the finger is and not
// where it was hidden.
void GameplayComponent::ShowPointer() {
    if (!pointer) return;
    eng::GameObject* go = pointer->gameObject();
    // Update calls this on every frame of a carry, but only a hidden marker needs placing.
    if (go->activeSelf()) return;
    eng::Camera* cam = pointer->camtarget ? pointer->camtarget : eng::Camera::main();
    if (cam) go->transform().SetPosition(cam->ScreenPointToRay(eng::Input::mousePosition()).GetPoint(5));
    go->SetActive(true);
}

// ShowPointer may convert the finger position through the marker's own camera, so that camera
// needs the size of the main one for both to agree on the spot.
void GameplayComponent::CopyPointerCameraSize() {
    eng::Camera* cam = eng::Camera::main();
    if (pointer && pointer->camtarget && cam) pointer->camtarget->orthographicSize = cam->orthographicSize;
}

void GameplayComponent::SetBlocker(bool on) {
    if (blocker) blocker->SetActive(on);
}

void GameplayComponent::SetDisplayInteractable(bool on) {
    if (ui && ui->selfCanvas) ui->selfCanvas->interactable = on;
}

eng::Routine GameplayComponent::StartgameRoutine() {
    CopyPointerCameraSize();
    SetBlocker(true);
    co_await eng::WaitSeconds(2.9f);
    if (ui) co_await ui->StageInitial();
    SetBlocker(false);
    // The timer is released only after the opening, and playStarted is set along with it because
    // SetPause uses that flag to decide whether a resume may run the timer.
    if (ui && ui->timer) ui->timer->stop = false;
    playStarted = true;
    SetDisplayInteractable(true);
    if (GameCustomer* gc = GameCustomer::instance.get()) {
        // A GameCustomer begins with stopSpawn set, so the stop is lifted before the first
        // customer is requested.
        gc->SetStop(false);
        gc->SpawnCustomer();
    }
}

// A lesson's opening starts neither the timer nor the spawner. playStarted stays false, so the
// timer also stays stopped after a pause.
eng::Routine GameplayComponent::StartTutorialRoutine() {
    CopyPointerCameraSize();
    co_await eng::WaitSeconds(2.9f);
    SetBlocker(true);
    if (ui) {
        ui->SetStageOpen();
        co_await ui->StageInitial();
    }
    SetBlocker(false);
    SetDisplayInteractable(true);
}

// ---------- play ----------

int GameplayComponent::ComboCount() const {
    // Without a counter the count is 1, which AddScore turns into no bonus.
    return (ui && ui->comboCounter) ? ui->comboCounter->GetComboCount() : 1;
}

void GameplayComponent::SentItem(CustomerContoller* toCustomer, bool isCorrect, bool isDone) {
    InteractListener* item = objPicking.get();
    if (!item) return;
    const std::string& code = item->selfText;
    int v = 0;
    if (isCorrect) {
        // The combo grows before the points are added, so the bonus in AddScore already reflects
        // this dish.
        if (ui && ui->comboCounter) ui->comboCounter->AddCombo();
        // A stage menu code scores as itself; the special value is for codes outside the menu.
        const int idx = MenuIndex(code);
        if (idx >= 0 && idx < static_cast<int>(allScore.size())) v = allScore[idx];
        else if (ContainsSpecial(code)) v = specialScore;
        else eng::Log("No score for: " + code);
        if (stageStyle == 2) {
            dish += 1;
            if (ui) ui->UpdateGoal(dish);
        }
    } else {
        v = failScore;
        if (ui && ui->comboCounter) ui->comboCounter->ResetCombo();
        if (noFalseDish) CalculateResult(false);
    }
    // Percentage of the customer's waiting time on the box timer; it stays at 100 when there is no
    // customer, box or timer, which gives full points. With curtime 12 and waitTime 40 it is 30,
    // and a score of 25 is halved to 12.
    float p = 100.0f;
    bool perfect = false;
    if (toCustomer) {
        perfect = toCustomer->isPerfect;
        RequestBoxControl* box = toCustomer->reqBox;
        if (box && box->timer && box->waitTime > 0) p = box->timer->curtime / box->waitTime * 100.0f;
    }
    if (p >= 50.0f) {
        AddScore(v);
        // A heart takes all three: at least 50 percent on the timer, a completed order and a
        // perfect customer.
        if (isDone && perfect) AddHeart(1);
    } else {
        AddScore(v / 2);
    }
    // Placed last because code refers to text inside the item, and onPlace is free to alter the
    // item.
    PlaceItem(item);
}

void GameplayComponent::AddScore(int val) {
    if (val >= 1) {
        const int c = ComboCount();
        const float f = static_cast<float>(val);
        // Each combo step past the first adds one percent, rounded down: 155 at combo 4 is 159.65
        // and gives 159. Penalties are negative and skip this.
        val = static_cast<int>(std::floor(f + f * 0.01f * static_cast<float>(c - 1)));
    }
    // The score stops at zero: a penalty of 100 on 60 points leaves 0.
    score = std::max(0, score + val);
    if (ui) {
        ui->SetScore(score);
        if (stageStyle == 0) ui->UpdateGoal(score);
    }
}

void GameplayComponent::AddHeart(int val) {
    heart += val;
    if (ui) {
        ui->SetHeart(heart);
        if (stageStyle == 1) ui->UpdateGoal(heart);
    }
}

void GameplayComponent::GetMoney(const std::vector<std::string>& reqMenu, const std::vector<int>& menuStat) {
    // Starting at 1 means that an order of wrong dishes still pays something when failCoin is 0.
    int total = 1;
    for (size_t i = 0; i < menuStat.size(); ++i) {
        // Status 0 pays the coin of the requested menu, 3 the special coin, and any other value
        // the fail coin. A requested code that is not in the menu adds nothing.
        if (menuStat[i] == 0) {
            const int idx = i < reqMenu.size() ? MenuIndex(reqMenu[i]) : -1;
            if (idx >= 0 && idx < static_cast<int>(allCoin.size())) total += allCoin[idx];
        } else if (menuStat[i] == 3) {
            total += specialCoin;
        } else {
            total += failCoin;
        }
    }
    eng::Log("moneyTotal: " + std::to_string(total));
    eng::Log("moneyMulityply: " + FloatText(moneyMulityply));
    // A total of 3 at factor 1.5 is 4.5 and pays 4; a total of 25 is 37.5 and pays 38.
    const int n = MultiplyHalfEven(total, moneyMulityply);
    eng::Log("Nowtotal: " + std::to_string(n));
    AddMoney(n);
}

void GameplayComponent::AddMoney(int val) {
    PlaySfx("Collect");
    money += val;
    if (ui) ui->SetMoney(money);
}

void GameplayComponent::CustomerTimeout(CustomerContoller*) {
    // The penalty comes first, so a stage lost here stores the reduced score.
    AddScore(-100);
    if (noCustomerRun) CalculateResult(false);
}

void GameplayComponent::BurnCallback() {
    if (noBurn) CalculateResult(false);
}

void GameplayComponent::DisposeItem() {
    eng::Log("Dispose!");
    // With empty hands nothing is discarded and no points are lost.
    if (InteractListener* item = objPicking.get()) {
        PlaceItem(item);
        AddScore(-100);
        PlaySfx("Discard");
    }
}

// ---------- cookie jar ----------

void GameplayComponent::SetCookies(int num) {
    eng::Log("Enter SetCookies");
    curCookies = num;
    if (ui) ui->UpdateCookies(curCookies);
    // At zero the cookie object is switched off, so nothing can be picked from an empty jar.
    if (cookiesItem) cookiesItem->gameObject()->SetActive(curCookies > 0);
}

void GameplayComponent::PickCookies(InteractListener* target) {
    // The hands are checked before the cookie is made visible; otherwise it would show in the jar
    // while PickItem turned it down.
    if (!target || target != cookiesItem || !CheckPickable()) return;
    SetCookieShown(target, true);
    PickItem(target);
}

// The argument is ignored, and what is carried decides. The cookie turns invisible again on its
// way to the jar, while other items follow their own release action.
void GameplayComponent::RefuseItem(InteractListener*) {
    InteractListener* carried = objPicking.get();
    if (!carried) return;
    if (carried == cookiesItem) {
        SetCookieShown(cookiesItem, false);
        ReleaseItem(cookiesItem);
    } else {
        carried->MouseUpAction();
    }
}

void GameplayComponent::UseCookies() {
    SetCookieShown(cookiesItem, false);
    // The cookie goes home before the count drops, since SetCookies switches its object off at
    // zero.
    ReleaseItem(cookiesItem);
    SetCookies(std::max(0, curCookies - 1));
    // The player's own store is lowered separately, because the jar may hold only part of it.
    if (PlayerData::instance) PlayerData::instance->UseCookies();
    PlaySfx("Heal");
}

// ---------- end of the stage ----------

void GameplayComponent::OnTimeOut() {
    // Running out of time does not end the stage here: it only stops the spawner, and the result
    // waits for a call to CalculateResult.
    if (GameCustomer* gc = GameCustomer::instance.get()) gc->SetStop(true);
}

int GameplayComponent::GetObjectiveScore() const {
    switch (stageStyle) {
    case 2: return dish;
    case 1: return heart;
    // The booster counts towards the star ladder too, but only for a score objective: 1001 becomes
    // 1202.
    case 0: return isBoostScore ? MultiplyUp(score, 1.2f) : score;
    default: return 0;
    }
}

void GameplayComponent::CalculateResult(bool isWin) {
    // One end per stage: a second call (a restriction broken again, the last customer leaving
    // after a loss) must not pay out or store a result twice.
    if (hasEnded) return;
    hasEnded = true;
    // SetPause does nothing once hasEnded is set, so no later resume through it can undo this
    // pause.
    GlobalSettings::isPause = true;

    StageResult r;
    r.isWin = isWin;
    r.score = isBoostScore ? MultiplyUp(score, 1.2f) : score;
    r.coin = isBoostCoin ? MultiplyUp(money, 1.25f) : money;
    r.objective = GetObjectiveScore();

    PlayerData* pd = PlayerData::instance.get();
    const int stall = GlobalSettings::stageSel;
    const int stage = GlobalSettings::stageID;
    if (isWin) {
        const int s1 = starScore.size() > 1 ? starScore[1] : 0;
        const int s2 = starScore.size() > 2 ? starScore[2] : 0;
        // The first ladder step is not consulted, since any win earns one star. With steps 0, 500
        // and 900, an objective of 499 gives 1 star, 500 gives 2 and 900 gives 3.
        r.star = r.objective < s1 ? 1 : (r.objective >= s2 ? 3 : 2);
        int old = 0, sum = 0;
        if (pd) {
            const StageInfo& info = pd->GetStageInfo(stall);
            if (info.clearStars && stage >= 0 && stage < static_cast<int>(info.clearStars->size()))
                old = (*info.clearStars)[stage];
            sum = pd->GetStageStars(stall);
        }
        // Cookies reward the first win only: a stage that already has stars gives none.
        r.cookies = old == 0 ? 3 : 0;
        r.trophy = -1;
        if (r.star > old) {
            // Only the improvement counts towards the stall's sum. With 9 stars in all, raising a
            // stage from 1 to 3 makes 11, which crosses 10 and earns trophy 0; 20 and 30 work the
            // same way for trophies 1 and 2.
            const int newSum = sum - old + r.star;
            if (sum <= 9 && newSum >= 10) r.trophy = 0;
            else if (sum <= 19 && newSum >= 20) r.trophy = 1;
            else if (newSum == 30) r.trophy = 2;
        }
    }
    // A loss is stored as well, with its score and coins but with no stars or cookies.
    if (pd) pd->UpdatePlayResult(r.score, r.objective, r.coin, r.cookies, r.star);
    // Asked after the update, so that it reads the player data as this result left it.
    r.quiz = CheckQuiz();
    lastResult = r;
    if (ui) ui->SetResult(r.score, r.coin, r.cookies, r.star, r.trophy, r.quiz);
    SetBlocker(true);
}

// Returns 0 for the first question, 1 for the second and -1 for none. An empty record always leads
// to the first one: with 12 stages unlocked the answer is 0, not 1.
int GameplayComponent::CheckQuiz() {
    PlayerData* pd = PlayerData::instance.get();
    if (!pd) return -1;
    eng::Log(pd->questions);
    eng::Log(std::to_string(pd->stageUnlock));
    if (pd->questions == "" && pd->stageUnlock >= 3) return 0;
    const std::vector<std::string> parts = UtilityScript::UnpackString(pd->questions, "|");
    // A record without a second field has no second answer yet.
    const bool secondEmpty = parts.size() < 2 || parts[1] == "";
    if (pd->stageUnlock >= 10 && secondEmpty) return 1;
    return -1;
}

void GameplayComponent::SetPause(bool isPause) {
    // Only a running stage pauses: after the end the result panel owns the screen and the
    // global pause must stay set.
    if (hasEnded) return;
    TimehandlerUI* timer = ui ? ui->timer : nullptr;
    isBlocked = isPause;
    // Runs before the timer check below, which has the last word on whether the timer stays
    // stopped.
    if (ui) ui->SetPause(isPause);
    // A resume restarts the play timer only in a play stage that has begun and whose time is not
    // over: never in a lesson or during the opening.
    if (!isPause && timer && !(playStarted && timer->curtime > 0)) timer->stop = true;
    SetBlocker(isPause);
    SoundController* sc = SoundController::instance.get();
    if (isPause) {
        PlaySfx("Pause");
        if (sc) {
            // The position is saved before the pause track replaces the music.
            oldSample = sc->GetCurBGMTime();
            sc->SetBGM(3);
        }
    } else {
        PlaySfx("Button1");
        if (sc) {
            sc->SetBGM(2);
            // Seeks only after the play track is back, since the saved position belongs to that
            // track.
            sc->SeekBGM(oldSample);
        }
    }
}

// Lists the scene references to be remapped in a copy; a new field of that kind belongs here too.
void GameplayComponent::RemapCopy(const eng::CopyMap& m) {
    m(ui, pointer, cookiesItem, objPointing, objPicking, blocker);
}
