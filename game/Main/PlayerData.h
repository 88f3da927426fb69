#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/PlayerForm.h"
#include "game/Utility/DataControl.h"

using DataControlLoadReport = DataControl<PlayerForm>::LoadReport;

// The one long-lived player profile. Every change goes through an operation here, which writes the
// profile's field and the kept record alike and, for most, rewrites the save file at once.
class PlayerData : public eng::Cloneable<PlayerData> {
public:
    using SaveCallBack = std::function<void()>;

    static inline eng::Ref<PlayerData> instance;

    PlayerData();
    // stageInfo points into this object's own record: a copy (Instantiate) points it at its
    // own in RemapCopy.
    PlayerData(const PlayerData&) = default;
    void RemapCopy(const eng::CopyMap&) override;

    std::string udid;
    std::string logInType;
    std::string userKey;
    std::string playerID;
    std::string playerName;
    int gender = 0;
    int hairID = 0;
    int hairColor = 0;
    int skinID = 0;
    int clothID = 0;
    int apronID = 0;
    int coin = 500;
    int cookies = 0;
    std::string questions = "";
    int baseTutorial = 0;
    // The ten stalls' progress: the record's own list (profile and record share the objects).
    // Always ten entries, none empty, every array at its full length.
    std::vector<std::optional<StageInfo>>* stageInfo = nullptr;
    int stageUnlock = 0;
    int stageCount = kStallCount;
    // ResetTempBoost assigns a fresh list; code that needs the flags afterwards keeps a copy.
    std::vector<bool> tempBooster = std::vector<bool>(4, false);
    int playTime = 0;
    std::string lastSaveTime;
    PlayerForm curSave;
    std::string saveFile = "Kaloma.klx";
    SaveCallBack saveSuccessCallback, saveFailCallback;
    bool isCountTime = false;
    float tickCount = 0;
    int moneyCap = 999999;
    int cookieCap = 999;

    // Stall and stage indices come from the callers (0 to 9); one out of range is logged and
    // changes nothing (GetStageInfo then hands out a throw-away fresh object).
    StageInfo& GetStageInfo(int id);
    RecordInts& GetUpgradeInfo(int stageId);
    int GetStageTutorial();
    int GetStageStars(int id);
    int GetStageScore(int id);
    bool CheckMoney(long long value) const;
    int AddMoney(int value);
    int UseCookies();
    void ResetTempBoost();
    void UpdateNameAndGender(const std::string& newName, int newGender);
    void UpdateStyle(int newHair, int newHairCol, int newSkin, int newCloth, int newApron);
    void UpdateBuyStore(int stageSel, int place, int moneyBuy, int unlockSeq, bool isTutorial);
    void UpdateBaseTurorialTo2();
    void UpdateBuyUpgrade(int slot, int newLevel, int cost);
    void UpdateBuyBooster(int moneyBuy);
    void UpdateTutorial(int newCount);
    void UpdateQuiz(int quizNum, const std::string& ans);
    void UpdatePlayResult(int scoreGet, int objGet, int moneyGet, int cookiesGet, int stageStar);
    void ClearData();
    void SetBasePlayerInfo();

    // Save file.
    bool CheckSave();
    void LoadSave();
    void CreateNewSave(const std::string& newUdid, const std::string& newPlayerID, const std::string& newUserKey,
                       SaveCallBack callback = {});
    // Encodes the record at once and has it written on the disk writer's thread. The callbacks
    // given belong to this save: once the write has finished (never before the end of the frame
    // that asked), the success callback runs when the file was written and the failure callback
    // when it was not, each on the game's thread, in the order the saves were asked; both are then
    // forgotten. A save that would replace a file that could not be kept aside is refused (a log
    // line and the failure callback).
    void SaveGame(SaveCallBack successCallback = {}, SaveCallBack failCallback = {});

    void Awake() override;
    void Update() override;

private:
    StageInfo* StallAt(int id, const char* what);
    void UseLoadedRecord(PlayerForm record, const DataControlLoadReport& report);
    void UseRecordStages();
    void SetCoin(long long value);
    void SetCookies(long long value);

    // The file on disk is this run's profile: read from it, written by it, or found missing.
    // Until then a save first keeps the older file aside, so a lost "userKey" can't wipe it.
    bool ownsSaveFile = false;
};
