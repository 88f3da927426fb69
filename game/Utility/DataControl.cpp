/*
 * Loads and saves the player's record, repairing what can be repaired on the way in. Load waits
 * for pending writes, reads the file under a size cap, parses it and runs RepairRecord, which
 * lists its changes as notes. Those notes steer the rest: none means the record is returned as
 * read, while any note makes Load keep the original aside and queue the repaired record through
 * Save. A file that can't be read or parsed is kept aside too, and the caller's default record is
 * used instead.
 */
#include "game/Utility/DataControl.h"

#include <algorithm>
#include <system_error>

#include "engine/core/datafolder.h"
#include "engine/core/log.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/GameData.h"

namespace {

// The record holds a list per stall and an array per stage: other counts change the save format.
static_assert(kStallCount == 10 && kStageCount == 10);
constexpr int kUpgradeSlots = 4;
constexpr int kMoneyCap = 999999;
constexpr int kCookieCap = 999;
constexpr int kMaxStars = 3;
constexpr int kMaxUpgradeLevel = 3;
constexpr int kLastPlace = GameData::kPlaceCount - 1;

std::vector<uint8_t> SerializeRecord(const PlayerForm& data) { return SerializePlayerForm(data); }

// On failure why is set and out stays untouched. Repaired text counts as a note, so Load treats
// such a record as repaired even when all its numbers are in range.
bool DeserializeRecord(std::span<const uint8_t> bytes, PlayerForm& out, std::string& why,
                       std::vector<std::string>& notes) {
    PlayerFormReadReport report;
    auto r = DeserializePlayerForm(bytes, &report);
    if (!r) {
        why = r.error().message;
        return false;
    }
    // Written back as it was read, so the peer can read it too; the original is kept aside.
    if (report.textRepairs) notes.push_back(std::to_string(report.textRepairs) + " text(s) not UTF-8");
    out = std::move(*r);
    return true;
}


// Adds a note only when the value changes, because Load takes an empty list to mean that nothing
// needs rewriting. A coin value of -5 becomes 0 with the note "coin -5 set to 0".
void ClampField(int32_t& v, int32_t lo, int32_t hi, const std::string& what, std::vector<std::string>& notes) {
    const int32_t was = v;
    v = std::clamp(v, lo, hi);
    if (v != was) notes.push_back(what + " " + std::to_string(was) + " set to " + std::to_string(v));
}

// Exactly `length` entries, missing ones zero.
void FixArray(std::optional<RecordInts>& a, size_t length, const std::string& what,
              std::vector<std::string>& notes) {
    // Afterwards the array exists, which the dereferences for ClampArray in RepairRecord rely on.
    // With length 10, seven entries keep their values and gain three zeros; twelve lose the last
    // two.
    if (!a) {
        a.emplace(length, 0);
        notes.push_back(what + " missing");
    } else if (a->size() != length) {
        notes.push_back(what + " had " + std::to_string(a->size()) + " entries");
        a->resize(length, 0);
    }
}

// Clamps every entry, with one note per array.
void ClampArray(RecordInts& a, int32_t lo, int32_t hi, const std::string& what,
                std::vector<std::string>& notes) {
    // With the range 0..3, the entries 0, 5, -1 become 0, 3, 0 and give a single note, "2 out of
    // 0..3".
    int changed = 0;
    for (int32_t& v : a) {
        const int32_t was = v;
        v = std::clamp(v, lo, hi);
        if (v != was) ++changed;
    }
    if (changed)
        notes.push_back(what + ": " + std::to_string(changed) + " out of " + std::to_string(lo) + ".." +
                        std::to_string(hi));
}

void RepairRecord(PlayerForm& f, std::vector<std::string>& notes) {
    ClampField(f.coin, 0, kMoneyCap, "coin", notes);
    ClampField(f.candy, 0, kCookieCap, "candy", notes);
    // Picks one of the two character pictures.
    ClampField(f.gender, 0, 1, "gender", notes);

    if (!f.stageInfo) {
        f.stageInfo.emplace();
        notes.push_back("stageInfo missing");
    }
    auto& list = *f.stageInfo;
    if (list.size() != kStallCount) {
        notes.push_back("stageInfo had " + std::to_string(list.size()) + " entries");
        // Entries added here are empty, so the loop below fills them. A list of 8 therefore yields
        // three notes: one for the size and one each for stalls 8 and 9.
        list.resize(kStallCount);
    }
    for (int i = 0; i < kStallCount; ++i) {
        const std::string at = "stageInfo[" + std::to_string(i) + "]";
        auto& entry = list[static_cast<size_t>(i)];
        if (!entry) {
            entry = FreshStageInfo(i);
            notes.push_back(at + " missing");
            continue;
        }
        StageInfo& s = *entry;
        // The list index is the stall; code looks stalls up by this number.
        ClampField(s.stageID, i, i, at + ".stageID", notes);
        // -1 is a valid value, the mark of a stall that is not built, so it passes without a note.
        if (s.placeID < -1 || s.placeID > kLastPlace) {
            // Clamping would invent a place (possibly one another stall holds): not built instead.
            notes.push_back(at + ".placeID " + std::to_string(s.placeID) + " set to -1");
            s.placeID = -1;
            s.unlockNum = -1;
        }
        // Lengths are fixed before the values are clamped. Scores and points get only the length
        // check; their values stay as read.
        FixArray(s.stageScore, kStageCount, at + ".stageScore", notes);
        FixArray(s.stagePoints, kStageCount, at + ".stagePoints", notes);
        FixArray(s.clearStars, kStageCount, at + ".clearStars", notes);
        FixArray(s.upgradeLevel, kUpgradeSlots, at + ".upgradeLevel", notes);
        ClampArray(*s.clearStars, 0, kMaxStars, at + ".clearStars", notes);
        ClampArray(*s.upgradeLevel, 0, kMaxUpgradeLevel, at + ".upgradeLevel", notes);
    }
}

// A regular file under the read cap that reads as a record.
bool ReadableSave(const std::filesystem::path& file, size_t maxBytes) {
    std::error_code ec;
    // symlink_status doesn't follow links, so a link to a save is refused, as is a path whose
    // status can't be read.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec))) return false;
    std::vector<uint8_t> bytes;
    if (eng::ReadFileCapped(file, maxBytes, bytes) != eng::ReadStatus::Ok) return false;
    // Parsing is enough here: a copy whose values would need repair still counts as readable.
    return DeserializePlayerForm(bytes).ok();
}

std::string Joined(const std::vector<std::string>& notes) {
    std::string out;
    for (const auto& n : notes) out += (out.empty() ? "" : "; ") + n;
    return out;
}

}  // namespace

template <class T>
std::filesystem::path DataControl<T>::PathOf(const std::string& fileName) {
    return std::filesystem::path(eng::DataFolder::Get().string() + eng::DataFolder::Separator() + fileName);
}

// True means the write was handed to the disk writer, not that it has finished; done is passed
// along for the outcome. When the record is too large the result is false, done is not called and
// the file on disk stays as it was. The limit is the one Load reads with, so a larger file could
// not be loaded again.
template <class T>
bool DataControl<T>::Save(const std::string& fileName, const T& data, std::function<void(bool written)> done) {
    const auto path = PathOf(fileName);
    std::vector<uint8_t> bytes = SerializeRecord(data);
    if (bytes.size() > kMaxFileBytes) {
        eng::Log("DataControl: not saving " + path.string() + ": record of " + std::to_string(bytes.size()) +
                 " bytes is over the " + std::to_string(kMaxFileBytes) + " byte limit");
        return false;
    }
    eng::DiskWriter::Get().Write(path, std::move(bytes), std::move(done));
    return true;
}

// Describes a copy that still reads as a record and returns an empty string for any other.
// TrimCopies and KeepAside share this rule, so both judge copies alike.
template <class T>
eng::CopyRule DataControl<T>::CopyRule() {
    return {"DataControl", kKeptCopies, [](const std::filesystem::path& copy) {
                return ReadableSave(copy, kMaxFileBytes) ? std::string("readable earlier save ") : std::string();
            }};
}

template <class T>
bool DataControl<T>::TrimCopies(const std::filesystem::path& file, const std::string& suffix, size_t keep) {
    return eng::TrimCopies(file, suffix, keep, CopyRule());
}

template <class T>
std::filesystem::path DataControl<T>::KeepAside(const std::filesystem::path& file, const std::string& suffix) {
    return eng::KeepAside(file, suffix, CopyRule());
}

template <class T>
void DataControl<T>::Repair(T& data, std::vector<std::string>& notes) {
    RepairRecord(data, notes);
}

// The data argument is the fallback, returned after a repair of its own when the file is missing
// or damaged. The report is optional and is reset first, so a reused one carries nothing over from
// an earlier load.
template <class T>
T DataControl<T>::Load(const std::string& fileName, T data, LoadReport* report) {
    LoadReport local;
    LoadReport& rep = report ? *report : local;
    rep = LoadReport{};
    const auto path = PathOf(fileName);

    auto damaged = [&](std::string why) {
        rep.status = LoadStatus::Damaged;
        rep.reason = std::move(why);
        rep.keptAs = KeepAside(path, kDamagedCopy);
        eng::Log("DataControl: cannot read save " + path.string() + " (" + rep.reason + ")" +
                 (rep.keptAs.empty() ? std::string(", left in place") : ", kept as " + rep.keptAs.string()) +
                 ", going on with a fresh record");
        // These notes concern the caller's default, not the file, so they don't reach the report.
        std::vector<std::string> ignored;
        Repair(data, ignored);
        return std::move(data);
    };

    // A Save still queued for this path must reach the disk first, or the read below would see the
    // older record.
    eng::DiskWriter::Get().WaitFor(path);
    // Copies from earlier starts beyond the bound go now, so the folder stays bounded.
    for (const char* kind : {kDamagedCopy, kOldCopy}) TrimCopies(path, kind, kKeptCopies);
    std::vector<uint8_t> bytes;
    std::string why;
    switch (eng::ReadFileCapped(path, kMaxFileBytes, bytes, &why)) {
        case eng::ReadStatus::Ok:
            break;
        case eng::ReadStatus::Missing: {
            rep.status = LoadStatus::Missing;
            std::vector<std::string> ignored;
            Repair(data, ignored);
            return data;
        }
        case eng::ReadStatus::TooLarge:
        case eng::ReadStatus::NotAFile:
        case eng::ReadStatus::Failed:
            return damaged(why);
    }

    T record;
    std::vector<std::string> notes;
    if (!DeserializeRecord(bytes, record, why, notes)) return damaged(why);
    Repair(record, notes);
    // A sound record returns here without touching the disk.
    if (notes.empty()) return record;

    // Keep the file as it was, then put the sound record in its place so the next start reads that.
    rep.status = LoadStatus::Repaired;
    rep.reason = Joined(notes);
    rep.keptAs = KeepAside(path, kDamagedCopy);
    bool rewritten = false;
    // Written only once the original has been kept, since the write goes to the same path and
    // would replace the sole copy. Otherwise the repaired record is used for this run and the file
    // stays, to be repaired again at the next load.
    if (!rep.keptAs.empty()) rewritten = Save(fileName, record);
    eng::Log("DataControl: repaired save " + path.string() + " (" + rep.reason + ")" +
             (rep.keptAs.empty() ? std::string(", original left in place")
                                 : ", original kept as " + rep.keptAs.string()) +
             (rewritten ? ", repaired record being written" : ""));
    return record;
}

// The member bodies live in this source file, so a record type needs its instantiation here to
// link. The helpers above take PlayerForm, so another type would need its own versions of them as
// well.
template class DataControl<PlayerForm>;
