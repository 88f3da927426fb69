/*
 * Builds sample records and turns a record into text for comparison. FullForm starts from
 * FreshForm, which fills its ten stages through FreshStage, so a change to the fresh values
 * reaches the tests that rely on exact bytes, ids and offsets. Dump prints one key=value line per
 * field and leaves nullable strings and arrays to Text and Ints, which keep null apart from empty.
 */
#pragma once
// Shared by the save-record tests: sample records and the value dump the C# peer also prints.
#include <cstdio>
#include <string>

#include "game/Main/PlayerForm.h"

namespace playerform_test {

// placeID, unlockNum and tutorialCount keep their constructor values. The four arrays per stage
// are what give a fresh form its 40 int arrays.
inline StageInfo FreshStage(int i) {
    StageInfo s;
    s.stageID = i;
    s.stageScore = std::vector<int32_t>(10, 0);
    s.stagePoints = std::vector<int32_t>(10, 0);
    s.clearStars = std::vector<int32_t>(10, 0);
    s.upgradeLevel = std::vector<int32_t>(4, 0);
    return s;
}

inline PlayerForm FreshForm() {
    PlayerForm f;
    f.udid = "-";
    f.playerID = "0";
    f.lastSaveTime = "2024/03/09 14:05:33";
    f.coin = 500;
    f.stageInfo.emplace();
    for (int i = 0; i < 10; ++i) f.stageInfo->push_back(FreshStage(i));
    return f;
}

inline PlayerForm FullForm() {
    PlayerForm f = FreshForm();
    f.playTime = 2147483647;
    f.name = "Somchai";
    f.gender = 1;
    f.hairID = 3;
    f.hairColor = 7;
    f.skinID = 2;
    f.clothID = 5;
    f.apronID = 4;
    f.question = "1,2,3,4,5";
    f.coin = 999999;
    f.candy = 999;
    f.stageUnlock = 100;
    f.baseTutorial = 2;
    for (int i = 0; i < 10; ++i) {
        // The dereferences rely on FreshForm having set the stages and their arrays. placeID runs
        // against stageID, 9 for stage 0 down to 0 for stage 9, so swapped members would show in
        // nearly any comparison.
        StageInfo& s = *(*f.stageInfo)[i];
        s.placeID = 9 - i;
        s.unlockNum = 0;
        for (int k = 0; k < 10; ++k) {
            (*s.stageScore)[k] = 100000 * (i + 1) + k;
            (*s.stagePoints)[k] = INT32_MIN + k;
            (*s.clearStars)[k] = 3;
        }
        for (int k = 0; k < 4; ++k) (*s.upgradeLevel)[k] = 3;
        s.tutorialCount = i % 4;
    }
    return f;
}

inline std::string Text(const std::optional<std::string>& s) {
    if (!s) return "null";
    std::string out = "\"";
    // Two hex digits and the terminator. The bytes are read as unsigned char because a negative
    // char would widen to eight digits; "-" comes out as "2d" in quotes.
    char buf[3];
    for (unsigned char c : *s) {
        std::snprintf(buf, sizeof buf, "%02x", c);
        out += buf;
    }
    return out + "\"";
}

inline std::string Ints(const std::optional<RecordInts>& a) {
    if (!a) return "null";
    std::string out = "[";
    // The comma goes before each element but the first: {1, 2, 3} gives [1,2,3], and an empty
    // array gives [].
    for (size_t i = 0; i < a->size(); ++i) out += (i ? "," : "") + std::to_string((*a)[i]);
    return out + "]";
}

// The same text as NrbfPeer's Dump, line for line.
inline std::string Dump(const PlayerForm& f) {
    std::string s;
    // Names, order and line ends are part of the text shared with the peer, so a change here needs
    // the same change there.
    auto line = [&](const std::string& k, const std::string& v) { s += k + "=" + v + "\n"; };
    line("udid", Text(f.udid));
    line("playerID", Text(f.playerID));
    line("playTime", std::to_string(f.playTime));
    line("lastSaveTime", Text(f.lastSaveTime));
    line("name", Text(f.name));
    line("gender", std::to_string(f.gender));
    line("hairID", std::to_string(f.hairID));
    line("hairColor", std::to_string(f.hairColor));
    line("skinID", std::to_string(f.skinID));
    line("clothID", std::to_string(f.clothID));
    line("apronID", std::to_string(f.apronID));
    line("question", Text(f.question));
    line("coin", std::to_string(f.coin));
    line("candy", std::to_string(f.candy));
    line("stageUnlock", std::to_string(f.stageUnlock));
    line("baseTutorial", std::to_string(f.baseTutorial));
    if (!f.stageInfo) {
        line("stageInfo", "null");
        return s;
    }
    line("stageInfo", std::to_string(f.stageInfo->size()));
    for (size_t i = 0; i < f.stageInfo->size(); ++i) {
        const auto& st = (*f.stageInfo)[i];
        const std::string p = "stageInfo[" + std::to_string(i) + "]";
        // A null stage still gets a line under its index, such as stageInfo[1]=null, so the stages
        // after it keep their numbers.
        if (!st) {
            line(p, "null");
            continue;
        }
        line(p + ".stageID", std::to_string(st->stageID));
        line(p + ".placeID", std::to_string(st->placeID));
        line(p + ".unlockNum", std::to_string(st->unlockNum));
        line(p + ".stageScore", Ints(st->stageScore));
        line(p + ".stagePoints", Ints(st->stagePoints));
        line(p + ".clearStars", Ints(st->clearStars));
        line(p + ".upgradeLevel", Ints(st->upgradeLevel));
        line(p + ".tutorialCount", std::to_string(st->tutorialCount));
    }
    return s;
}

}  // namespace playerform_test
