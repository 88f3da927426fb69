#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

class InteractListener;
class GameUIControl;
class SpriteMouseFollowing;
class CustomerContoller;

// The stage controller of a stall scene: the one carried item and the drop under the finger,
// score, combo, money, hearts, the restrictions, the cookie jar, pause and the end of the stage.
// Stall code reaches it through `main`; it reaches stall code only through listener callbacks
// and item codes.
class GameplayComponent : public eng::Cloneable<GameplayComponent> {
public:
    static inline eng::Ref<GameplayComponent> main;

    GameUIControl* ui = nullptr;               // heads-up display and result panel
    SpriteMouseFollowing* pointer = nullptr;   // pointer marker; its contacts find drop targets
    InteractListener* cookiesItem = nullptr;   // the cookie jar's draggable cookie ("Cookies")
    std::string curPointing = "";              // item code of the pointed drop target
    eng::Ref<InteractListener> objPointing;    // the pointed drop target
    eng::Ref<InteractListener> objPicking;     // the carried item; empty when the hands are free
    eng::Vec3 posDiff;                         // added to the carried item's x and y
    int score = 0;
    int heart = 0;
    int dish = 0;
    int money = 0;
    int stageStyle = 0;  // objective: 0 score, 1 hearts, 2 dishes
    int goalPoint = 1;
    int comboTime = 10;
    bool noBurn = false;
    bool noFalseDish = false;
    bool noCustomerRun = false;
    std::vector<std::string> allMenu;
    int allMenuNum = 0;
    std::string wildMenu;     // scene data; a served code containing it is a wrong dish
    std::string specialMenu;  // scene data; a served code containing it is a special dish
    std::vector<int> allScore;
    std::vector<int> allCoin;
    std::vector<int> starScore;
    bool isBoostScore = false;
    bool isBoostCoin = false;
    int failScore = 10;
    int failCoin = 0;
    int specialScore = 200;
    int specialCoin = 10;
    float moneyMulityply = 1;
    bool isBlocked = false;
    eng::GameObject* blocker = nullptr;  // full-screen blocker over the play area
    int touchCount = 0;
    int curCookies = 0;
    int topLayer = 0;
    int topSorting = 2;
    int oldSample = 0;

    // What the end of the stage handed to the result panel (valid once hasEnded is set).
    struct StageResult {
        int score = 0, coin = 0, cookies = 0, star = 0, trophy = -1, quiz = -1, objective = 0;
        bool isWin = false;
    };
    bool hasEnded = false;
    StageResult lastResult;

    // --- carrying ---
    bool CheckPickable() const;
    void PickItem(InteractListener* itemPick);
    void PlaceItem(InteractListener* itemPick);
    void ReleaseItem(InteractListener* itemObj);
    void PointingItem(InteractListener* itemObj);
    void UnpointItem(InteractListener* itemObj);
    bool CheckHasMenu() const;
    // The wild and special codes as parts of an item code; an empty code never matches.
    bool ContainsWild(const std::string& code) const;
    bool ContainsSpecial(const std::string& code) const;
    // Position of code in allMenu, or -1.
    int MenuIndex(const std::string& code) const;

    // --- set-up, in the stall controller's order ---
    void SetPlayTime(int playTime);
    void SetGoal(int style, int points, const std::vector<bool>& restrict);
    void SetStarPoint(const std::vector<int>& val);
    void SetUpgrades(float scoreUp, float coinUp);
    void StartGame(int baseCombo);
    eng::Routine StartTutorialRoutine();

    // --- play ---
    void SentItem(CustomerContoller* toCustomer, bool isCorrect, bool isDone);
    void GetMoney(const std::vector<std::string>& reqMenu, const std::vector<int>& menuStat);
    void CustomerTimeout(CustomerContoller* customer);
    void UseCookies();
    void DisposeItem();
    void BurnCallback();
    void AddScore(int val);
    void AddHeart(int val);
    void AddMoney(int val);
    void SetCookies(int num);
    void PickCookies(InteractListener* target);
    void RefuseItem(InteractListener* item);
    void OnTimeOut();
    int GetObjectiveScore() const;
    void CalculateResult(bool isWin);
    int CheckQuiz();
    void SetPause(bool isPause);

    // Single-precision products: scores and coins times a factor, rounded up; an order's money,
    // rounded half to even.
    static int MultiplyUp(int value, float factor);
    static int MultiplyHalfEven(int value, float factor);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const eng::MethodTable* Methods() const override;

private:
    eng::Routine StartgameRoutine();
    void Raise(InteractListener* item);
    void Lower(InteractListener* item);
    int ComboCount() const;
    void CopyPointerCameraSize();
    void ShowPointer();
    void PointUnderFinger();
    void SetBlocker(bool on);
    void SetDisplayInteractable(bool on);
    void CheckCodes() const;

    bool playStarted = false;  // the opening of a play stage is over and its timer was started

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
