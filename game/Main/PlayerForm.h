#pragma once
// The save record: what "Kaloma.klx" holds, one PlayerForm with its ten StageInfo objects, as
// .NET's binary formatter writes it (classes without namespace, public fields in this order).
//
// The stream names the library "Assembly-CSharp, Version=0.0.0.0, Culture=neutral,
// PublicKeyToken=null"; the reader accepts any library name. Strings with equal values are
// written once and referenced after that, as the formatter does for one string object shared by
// two members (a fresh record's empty `name` and `question`).
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <span>
#include <string>
#include <vector>

#include "engine/serial/nrbf.h"

// Elements per array the reader takes: the record has ten stalls and arrays of ten and four.
inline constexpr uint32_t kMaxRecordArray = 32;

// One of the record's int arrays, used like a vector. Its values are held in place, up to
// kMaxRecordArray (the most a file may hold; more are cut off), so a record is read and copied
// without a heap block per array.
class RecordInts {
public:
    using value_type = int32_t;
    using size_type = size_t;
    using iterator = int32_t*;
    using const_iterator = const int32_t*;
    static constexpr size_t kCapacity = kMaxRecordArray;

    // Not zero-filled: most of the room is never used.
    RecordInts() {}
    RecordInts(size_t count, int32_t value) { resize(count, value); }
    RecordInts(std::initializer_list<int32_t> values) { assign(values.begin(), values.size()); }
    RecordInts(const std::vector<int32_t>& values) { assign(values.data(), values.size()); }
    RecordInts(const RecordInts& o) { assign(o.v_, o.n_); }
    RecordInts& operator=(const RecordInts& o) {
        assign(o.v_, o.n_);
        return *this;
    }

    size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    int32_t* data() { return v_; }
    const int32_t* data() const { return v_; }
    int32_t* begin() { return v_; }
    int32_t* end() { return v_ + n_; }
    const int32_t* begin() const { return v_; }
    const int32_t* end() const { return v_ + n_; }
    int32_t& operator[](size_t i) { return v_[i]; }
    const int32_t& operator[](size_t i) const { return v_[i]; }
    int32_t& at(size_t i) { return i < n_ ? v_[i] : throw std::out_of_range("RecordInts::at"); }
    const int32_t& at(size_t i) const { return i < n_ ? v_[i] : throw std::out_of_range("RecordInts::at"); }
    void resize(size_t count, int32_t value = 0) {
        count = std::min(count, kCapacity);
        if (count > n_) std::fill(v_ + n_, v_ + count, value);
        n_ = static_cast<uint32_t>(count);
    }
    void clear() { n_ = 0; }
    void assign(const int32_t* values, size_t count) {
        n_ = static_cast<uint32_t>(std::min(count, kCapacity));
        std::copy_n(values, n_, v_);
    }

    // A copy, for code that takes a vector.
    operator std::vector<int32_t>() const { return {begin(), end()}; }

    friend bool operator==(const RecordInts& a, const RecordInts& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    uint32_t n_ = 0;
    int32_t v_[kCapacity];  // only the first n_ are set
};

struct StageInfo {
    // Written out so that a new one is not zero-filled first, room of its arrays included.
    StageInfo() {}

    int32_t stageID = 0;
    int32_t placeID = -1;
    int32_t unlockNum = -1;
    std::optional<RecordInts> stageScore;
    std::optional<RecordInts> stagePoints;
    std::optional<RecordInts> clearStars;
    std::optional<RecordInts> upgradeLevel;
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
