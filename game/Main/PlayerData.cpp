/*
 * Keeps the running player profile in step with the record that goes to disk. Loading copies a
 * record into the profile's fields and then takes it over as curSave; later operations change
 * field and record together, and most end in SaveGame. Stall progress is not held twice: stageInfo
 * points into curSave, so UseRecordStages has to run after curSave is replaced. CheckSave decides
 * at start-up whether a profile is loaded, restored or created. SaveGame will not replace a file
 * on disk until ownsSaveFile says this run may do so.
 */
#include "game/Main/PlayerData.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/LoadBlockControl.h"
#include "game/Utility/DataControl.h"
#include "game/Utility/UtilityScript.h"

namespace {

constexpr int kStartCoins = 500;
constexpr int kUpgradeSlots = 4;


// Fills every entry and numbers it by its position, so StallAt finds a stall for each id from 0 to
// count - 1.
std::vector<std::optional<StageInfo>> FreshStages(int count) {
    std::vector<std::optional<StageInfo>> list;
    list.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) list.emplace_back(FreshStageInfo(i));
    return list;
}

// What a profile starts from when the file it should come from is missing or unreadable.
PlayerForm FreshRecord(int stallCount) {
    PlayerForm f;
    f.udid = "-";
    f.playerID = "0";
    f.coin = kStartCoins;
    f.candy = 0;
    f.stageInfo = FreshStages(stallCount);
    return f;
}

void LogValue(const char* label, long long value) { eng::Log(label + std::to_string(value)); }

}  // namespace

// Builds the stage list and points stageInfo at it, so lookups work even before Awake has run.
PlayerData::PlayerData() { SetBasePlayerInfo(); }

void PlayerData::RemapCopy(const eng::CopyMap&) {
    // The default copy constructor duplicates the raw pointer, which still leads into the source
    // object's record; without this, progress changed through the copy would land there.
    stageInfo = curSave.stageInfo ? &*curSave.stageInfo : nullptr;
}

void PlayerData::Awake() {
    // A second profile removes itself and leaves the first one's progress untouched.
    if (instance && instance.get() != this) {
        eng::Destroy(this);
        return;
    }
    instance = this;
    // Replacing the record can free the list stageInfo points to, so SetBasePlayerInfo must follow
    // at once to supply a list and set the pointer again.
    curSave = PlayerForm();
    SetBasePlayerInfo();
}

void PlayerData::Update() {
    if (!isCountTime || instance.get() != this) return;
    tickCount += eng::Time::deltaTime();
    if (tickCount >= 1) {
        // Stops at INT_MAX, since one more step would overflow a signed int.
        if (playTime < INT_MAX) ++playTime;
        tickCount = 0;
    }
}

// ---------- lookups ----------

StageInfo* PlayerData::StallAt(int id, const char* what) {
    // The range is tested before the cast to size_t, which would turn -1 into a huge index. An
    // entry inside the range must also be filled.
    if (stageInfo && id >= 0 && id < static_cast<int>(stageInfo->size()) && (*stageInfo)[static_cast<size_t>(id)])
        return &*(*stageInfo)[static_cast<size_t>(id)];
    eng::Log(std::string(what) + ": no stall " + std::to_string(id));
    return nullptr;
}

// Run this after curSave or its list has been replaced; an absent list becomes an empty one, so
// stageInfo is never left null here.
void PlayerData::UseRecordStages() {
    if (!curSave.stageInfo) curSave.stageInfo.emplace();
    stageInfo = &*curSave.stageInfo;
}

StageInfo& PlayerData::GetStageInfo(int id) {
    if (StageInfo* s = StallAt(id, "GetStageInfo")) return *s;
    // One shared object serves every failed lookup: what a caller writes to it is not saved, and
    // the next miss resets it, even for a caller still holding the earlier reference.
    static StageInfo scratch;
    scratch = FreshStageInfo(id);
    return scratch;
}

// Dereferences the optional array unchecked, so it relies on the rule that each stall has all its
// arrays.
RecordInts& PlayerData::GetUpgradeInfo(int stageId) { return *GetStageInfo(stageId).upgradeLevel; }

int PlayerData::GetStageTutorial() { return GetStageInfo(GlobalSettings::stageSel).tutorialCount; }

int PlayerData::GetStageStars(int id) {
    int sum = 0;
    for (int32_t v : *GetStageInfo(id).clearStars) sum += v;
    return sum;
}

int PlayerData::GetStageScore(int id) {
    // Scores in a file are not bounded: add wide, hand out the nearest int.
    long long sum = 0;
    for (int32_t v : *GetStageInfo(id).stageScore) sum += v;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

bool PlayerData::CheckMoney(long long value) const { return coin >= value; }

// ---------- coins and cookies ----------

void PlayerData::SetCoin(long long value) {
    // Clamped to 0..moneyCap in long long, so callers can add or subtract two ints without
    // overflow. With 999900 coins, a gain of 500 gives 1000400 and is stored as 999999; with 100
    // coins, a cost of 300 leaves 0.
    coin = static_cast<int>(std::min<long long>(std::max<long long>(value, 0), moneyCap));
    curSave.coin = coin;
}

void PlayerData::SetCookies(long long value) {
    cookies = static_cast<int>(std::min<long long>(std::max<long long>(value, 0), cookieCap));
    curSave.candy = cookies;
}

int PlayerData::AddMoney(int value) {
    // Changes the field and the record but does not save; the new amount reaches the disk with the
    // next SaveGame.
    SetCoin(static_cast<long long>(coin) + value);
    return coin;
}

int PlayerData::UseCookies() {
    // Stays at 0 when there is none left, and like AddMoney leaves the saving to a later
    // operation.
    SetCookies(static_cast<long long>(cookies) - 1);
    return cookies;
}

void PlayerData::ResetTempBoost() { tempBooster = std::vector<bool>(4, false); }

// ---------- operations that save ----------

void PlayerData::UpdateNameAndGender(const std::string& newName, int newGender) {
    playerName = newName;
    gender = newGender;
    curSave.name = newName;
    curSave.gender = newGender;
    SaveGame();
}

void PlayerData::UpdateStyle(int newHair, int newHairCol, int newSkin, int newCloth, int newApron) {
    hairID = newHair;
    hairColor = newHairCol;
    skinID = newSkin;
    clothID = newCloth;
    apronID = newApron;
    curSave.hairID = newHair;
    curSave.hairColor = newHairCol;
    curSave.skinID = newSkin;
    curSave.clothID = newCloth;
    curSave.apronID = newApron;
    // The loading screen takes skin first and then hair, unlike this method's own parameter order.
    if (LoadBlockControl::instance)
        LoadBlockControl::instance->UpdateLoadChara(skinID, hairID, hairColor, clothID, apronID);
    SaveGame();
}

void PlayerData::UpdateBuyStore(int stageSel, int place, int moneyBuy, int unlockSeq, bool isTutorial) {
    SetCoin(static_cast<long long>(coin) - moneyBuy);
    if (StageInfo* s = StallAt(stageSel, "UpdateBuyStore")) {
        s->placeID = place;
        s->unlockNum = unlockSeq;
    }
    if (isTutorial) {
        eng::Log("Sent 1st update");
        baseTutorial = 1;
        curSave.baseTutorial = 1;
    }
    SaveGame();
}

void PlayerData::UpdateBaseTurorialTo2() {
    baseTutorial = 2;
    curSave.baseTutorial = 2;
    SaveGame();
}

void PlayerData::UpdateBuyUpgrade(int slot, int newLevel, int cost) {
    SetCoin(static_cast<long long>(coin) - cost);
    if (StageInfo* s = StallAt(GlobalSettings::stageSel, "UpdateBuyUpgrade")) {
        if (slot >= 0 && slot < static_cast<int>(s->upgradeLevel->size()))
            (*s->upgradeLevel)[static_cast<size_t>(slot)] = newLevel;
        else
            eng::Log("UpdateBuyUpgrade: no slot " + std::to_string(slot));
    }
    SaveGame();
}

void PlayerData::UpdateBuyBooster(int moneyBuy) {
    SetCoin(static_cast<long long>(coin) - moneyBuy);
    SaveGame();
}

void PlayerData::UpdateTutorial(int newCount) {
    LogValue("stageSel: ", GlobalSettings::stageSel);
    if (StageInfo* s = StallAt(GlobalSettings::stageSel, "UpdateTutorial")) s->tutorialCount = newCount;
    SaveGame();
}

void PlayerData::UpdateQuiz(int quizNum, const std::string& ans) {
    // The separator follows the answer to quiz 0, so "a" for quiz 0 and then "b" for quiz 1 are
    // stored as "a|b".
    if (quizNum <= 0) questions += ans + "|";
    else questions += ans;
    curSave.question = questions;
    SaveGame();
}

void PlayerData::UpdatePlayResult(int scoreGet, int objGet, int moneyGet, int cookiesGet, int stageStar) {
    LogValue("scoreGet: ", scoreGet);
    LogValue("objGet: ", objGet);
    LogValue("moneyGet: ", moneyGet);
    LogValue("cookiesGet: ", cookiesGet);
    LogValue("stageStar: ", stageStar);

    StageInfo* s = StallAt(GlobalSettings::stageSel, "UpdatePlayResult");
    const int stage = GlobalSettings::stageID;
    // A stage outside the range drops the stall part of the result, while the coins and cookies
    // earned below are still credited.
    if (s && (stage < 0 || stage >= kStageCount)) {
        eng::Log("UpdatePlayResult: no stage " + std::to_string(stage));
        s = nullptr;
    }
    if (s) {
        const auto at = static_cast<size_t>(stage);
        int32_t& bestScore = (*s->stageScore)[at];
        LogValue("oldScore: ", bestScore);
        // Score, points and stars each keep their own best, so a replay that is better in one and
        // worse in another lowers nothing.
        if (scoreGet > bestScore) bestScore = scoreGet;

        int32_t& bestObj = (*s->stagePoints)[at];
        LogValue("oldObj: ", bestObj);
        if (objGet > bestObj) bestObj = objGet;

        int32_t& stars = (*s->clearStars)[at];
        // Must be tested before stars is raised below, so that a stage counts once. A first clear
        // with 2 stars adds 1 to stageUnlock; a replay with 3 stars raises the stars and leaves
        // stageUnlock alone.
        if (stars == 0 && stageStar >= 1) {
            ++stageUnlock;
            curSave.stageUnlock = stageUnlock;
        }
        if (stageStar > stars) stars = stageStar;
    }

    SetCoin(static_cast<long long>(coin) + moneyGet);
    SetCookies(static_cast<long long>(cookies) + cookiesGet);
    ResetTempBoost();
    SaveGame();
}

// ---------- fresh profile and clearing ----------

void PlayerData::SetBasePlayerInfo() {
    // Resets the profile in memory without saving, so the constructor and Awake can call it
    // without touching the disk.
    coin = kStartCoins;
    cookies = 0;
    questions = "";
    stageUnlock = 0;
    baseTutorial = 0;
    curSave.coin = coin;
    curSave.candy = cookies;
    curSave.question = questions;
    // Copied in place: the ten objects keep their addresses, so nothing held onto dangles.
    const auto fresh = FreshStages(kStallCount);
    if (curSave.stageInfo) *curSave.stageInfo = fresh;
    else curSave.stageInfo = fresh;
    UseRecordStages();
}

void PlayerData::ClearData() {
    udid.clear();
    logInType.clear();
    userKey.clear();
    playerID.clear();
    playerName.clear();
    questions.clear();
    gender = 0;
    stageUnlock = 0;
    baseTutorial = 0;
    skinID = 0;
    clothID = 0;
    hairID = 0;
    hairColor = 0;
    apronID = 0;
    // The record follows, so a save before the next login can't mix old and fresh values.
    curSave.udid = udid;
    curSave.playerID = playerID;
    curSave.name = playerName;
    curSave.gender = curSave.hairID = curSave.hairColor = curSave.skinID = curSave.clothID = curSave.apronID = 0;
    curSave.stageUnlock = 0;
    curSave.baseTutorial = 0;
    SetBasePlayerInfo();
    // The save file itself stays. Because the preferences were cleared on purpose, CheckSave will
    // not bring that file's progress back in this run and goes on to create a new save.
    eng::Prefs::Get().DeleteAll();
    if (GameSystem::instance) GameSystem::instance->GotoScene("SplashScreen");
    eng::Log("Clear PlayerData");
}

// ---------- save file ----------

bool PlayerData::CheckSave() {
    eng::Prefs& prefs = eng::Prefs::Get();
    // The key marks a known player. If it is present but empty, false is returned and nothing is
    // loaded or created.
    if (prefs.HasKey("userKey")) {
        eng::Log("Load save");
        if (prefs.GetString("userKey").empty()) return false;
        LoadSave();
        return true;
    }
    // Preferences lost or damaged: a readable save still holds this player's progress.
    using Found = eng::Prefs::Found;
    const Found found = prefs.OpenedAs();
    // Restoring is tried when the preferences themselves were lost, not when this run cleared
    // them. Preferences that opened well but lack the key lead to a new save, and SaveGame then
    // keeps any older file aside.
    if ((found == Found::Missing || found == Found::Damaged || found == Found::Unreadable) &&
        !prefs.ClearedSinceOpen()) {
        DataControlLoadReport report;
        PlayerForm record = DataControl<PlayerForm>::Load(saveFile, FreshRecord(kStallCount), &report);
        using Status = DataControl<PlayerForm>::LoadStatus;
        if (report.status == Status::Loaded || report.status == Status::Repaired) {
            eng::Log("Preferences lost, progress restored from " + saveFile);
            // Puts the key back so the next start takes the ordinary LoadSave path.
            prefs.SetString("userKey", "-");
            logInType = prefs.GetString("logInType");
            userKey = "-";
            UseLoadedRecord(std::move(record), report);
            return true;
        }
        // Damaged or missing: whatever could be kept aside is, and the fresh profile may take its place.
        ownsSaveFile = report.status == Status::Missing || !report.keptAs.empty();
    }
    eng::Log("Enter has no save");
    CreateNewSave("-", "0", "-");
    return false;
}

void PlayerData::LoadSave() {
    eng::Prefs& prefs = eng::Prefs::Get();
    logInType = prefs.GetString("logInType");
    userKey = prefs.GetString("userKey");

    DataControlLoadReport report;
    PlayerForm record = DataControl<PlayerForm>::Load(saveFile, FreshRecord(kStallCount), &report);
    using Status = DataControl<PlayerForm>::LoadStatus;
    if (report.status == Status::Missing)
        eng::Log("Save file " + saveFile + " is missing, going on with fresh progress");
    UseLoadedRecord(std::move(record), report);
}

void PlayerData::UseLoadedRecord(PlayerForm record, const DataControlLoadReport& report) {
    using Status = DataControl<PlayerForm>::LoadStatus;
    // Once the old file is kept aside (or there was none) this profile may write over its name.
    ownsSaveFile = report.status == Status::Loaded || report.status == Status::Missing || !report.keptAs.empty();

    udid = record.udid.value_or("");
    playerID = record.playerID.value_or("");
    playTime = record.playTime;
    lastSaveTime = record.lastSaveTime.value_or("");
    playerName = record.name.value_or("");
    gender = record.gender;
    hairID = record.hairID;
    hairColor = record.hairColor;
    skinID = record.skinID;
    clothID = record.clothID;
    apronID = record.apronID;
    questions = record.question.value_or("");
    coin = record.coin;
    cookies = record.candy;
    stageUnlock = record.stageUnlock;
    baseTutorial = record.baseTutorial;

    eng::Log("Load Save from file");
    // The fields are copied out first, because the move empties the record's texts and list. The
    // pointer is then set to the list that has just arrived.
    curSave = std::move(record);
    UseRecordStages();

    if (LoadBlockControl::instance) {
        LoadBlockControl::instance->SetChara(gender);
        LoadBlockControl::instance->UpdateLoadChara(skinID, hairID, hairColor, clothID, apronID);
    }
    // Play time starts counting once the stored total is in place, so the load can't overwrite
    // seconds already counted.
    isCountTime = true;
}

void PlayerData::CreateNewSave(const std::string& newUdid, const std::string& newPlayerID,
                               const std::string& newUserKey, SaveCallBack callback) {
    eng::Prefs& prefs = eng::Prefs::Get();
    logInType = prefs.GetString("logInType");

    // The profile's list moves into the new record whole, so its objects stay where they are.
    UseRecordStages();
    // Taken out before the next line replaces the whole record, and put back further down;
    // stageInfo must not be used in between.
    auto stages = std::move(*curSave.stageInfo);
    curSave = PlayerForm();
    curSave.udid = newUdid;
    curSave.playerID = newPlayerID;
    udid = newUdid;
    playerID = newPlayerID;
    playerName = "";
    userKey = newUserKey;

    prefs.SetString("userKey", newUserKey);

    curSave.lastSaveTime = UtilityScript::GetNowTime();
    curSave.coin = coin;
    curSave.candy = cookies;
    curSave.stageInfo = std::move(stages);
    UseRecordStages();

    isCountTime = true;
    SaveGame();
    // Runs as soon as the save has been requested, without waiting for the file to be written.
    if (callback) callback();
}

void PlayerData::SaveGame(SaveCallBack successCallback, SaveCallBack failCallback) {
    lastSaveTime = UtilityScript::GetNowTime();
    curSave.lastSaveTime = lastSaveTime;
    curSave.playTime = playTime;
    if (successCallback) saveSuccessCallback = std::move(successCallback);
    if (failCallback) saveFailCallback = std::move(failCallback);

    // Emptying the members ties the callbacks to this save: the next one can't fire them again. A
    // callback already stored in a member is used when the caller gives none.
    SaveCallBack success = std::exchange(saveSuccessCallback, {});
    SaveCallBack fail = std::exchange(saveFailCallback, {});
    const auto path = DataControl<PlayerForm>::PathOf(saveFile);
    auto failed = [&](const std::string& why) {
        eng::Log("Save failed: " + path.string() + (why.empty() ? std::string() : ": " + why));
        if (fail) eng::World::Get().Defer(std::move(fail));
    };
    if (!ownsSaveFile) {
        std::error_code ec;
        // symlink_status looks at the name itself, so a link whose target is gone still counts as
        // something to keep.
        if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
            const auto kept = DataControl<PlayerForm>::KeepAside(path, DataControl<PlayerForm>::kOldCopy);
            // Never write over what could not be kept: it may be the only copy of someone's progress.
            if (kept.empty()) return failed("the file there could not be kept aside, not writing over it");
            eng::Log("Earlier save " + path.string() + " kept as " + kept.string());
        }
        ownsSaveFile = true;
    }
    // The callbacks are captured by value because the write ends after this method has returned.
    const bool queued = DataControl<PlayerForm>::Save(saveFile, curSave, [path, success, fail](bool written) {
        if (!written) eng::Log("Save failed: " + path.string());
        // Deferred: the frame's own work (a box closing after its button's callback) is done first.
        if (const SaveCallBack& after = written ? success : fail) eng::World::Get().Defer(after);
    });
    if (!queued) failed("");
}
