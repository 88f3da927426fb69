#pragma once
// The save record: what "Kaloma.klx" holds, one PlayerForm with its ten StageInfo objects, as
// .NET's binary formatter writes it (classes without namespace, public fields in this order).
//
// The stream names the library "Assembly-CSharp, Version=0.0.0.0, Culture=neutral,
// PublicKeyToken=null"; the reader accepts any library name. Strings with equal values are
// written once and referenced after that, as the formatter does for one string object shared by
// two members (a fresh record's empty `name` and `question`).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/serial/nrbf.h"

struct StageInfo {
    int32_t stageID = 0;
    int32_t placeID = -1;
    int32_t unlockNum = -1;
    std::optional<std::vector<int32_t>> stageScore;
    std::optional<std::vector<int32_t>> stagePoints;
    std::optional<std::vector<int32_t>> clearStars;
    std::optional<std::vector<int32_t>> upgradeLevel;
    int32_t tutorialCount = 0;

    bool operator==(const StageInfo&) const = default;
};

struct PlayerForm {
    std::optional<std::string> udid = "";
    std::optional<std::string> playerID = "0";
    int32_t playTime = 0;
    std::optional<std::string> lastSaveTime;
    std::optional<std::string> name = "";
    int32_t gender = 0;
    int32_t hairID = 0;
    int32_t hairColor = 0;
    int32_t skinID = 0;
    int32_t clothID = 0;
    int32_t apronID = 0;
    std::optional<std::string> question = "";
    int32_t coin = 0;
    int32_t candy = 0;
    int32_t stageUnlock = 0;
    int32_t baseTutorial = 0;
    std::optional<std::vector<std::optional<StageInfo>>> stageInfo;

    bool operator==(const PlayerForm&) const = default;
};

// A stall never built: no place, no progress.
StageInfo FreshStageInfo(int stall);

inline constexpr std::string_view kSaveLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The two classes as the stream describes them.
const eng::nrbf::ClassDesc& PlayerFormClass();
const eng::nrbf::ClassDesc& StageInfoClass();

// Elements per array the reader takes: the record has ten stalls and arrays of ten and four.
inline constexpr uint32_t kMaxRecordArray = 32;

// Text that is not well-formed UTF-8 is written as eng::nrbf::ToUtf8 makes it, so the peer can
// always read what we write.
std::vector<uint8_t> SerializePlayerForm(const PlayerForm& form);

struct PlayerFormReadReport {
    int textRepairs = 0;     // strings that were not UTF-8 and were read as ToUtf8 makes them
    size_t peakBytes = 0;    // most memory the read held at once, the input not included
};
// Reads a stream whose root is a PlayerForm. Members are matched by name: unknown ones are
// skipped, missing ones keep their constructor values. Time is linear in the input, memory at
// most eng::nrbf::kMemoryPerInputByte bytes per input byte plus eng::nrbf::kMemoryFixed.
eng::nrbf::Result<PlayerForm> DeserializePlayerForm(std::span<const uint8_t> bytes,
                                                    PlayerFormReadReport* report = nullptr);
// The reader for any layout of the record. DeserializePlayerForm reads the formatter's own layout
// in one pass and hands every other stream to this one, which reads that layout the same way.
eng::nrbf::Result<PlayerForm> DeserializePlayerFormGeneral(std::span<const uint8_t> bytes,
                                                           PlayerFormReadReport* report = nullptr);
