#pragma once
// Writing and reading the save record in the app's data folder.
//
// The file comes back from disk as outside input: it is read with a size cap, and a file that
// can't be read or parsed, or that needed repair, is kept aside under a numbered name before
// anything can overwrite it. Load always hands back a record every caller can index safely.
// Copies kept aside are bounded, so neither saving nor the folder's size can run out of room.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/datafolder.h"
#include "game/Main/PlayerForm.h"

template <class T>
class DataControl {
public:
    // Far beyond any real record (a full one is about 2 KB); also the most Save will write, so
    // nothing is ever written that Load would refuse.
    static constexpr size_t kMaxFileBytes = 1024 * 1024;

    enum class LoadStatus {
        Loaded,    // read as it was
        Missing,   // no file: the fallback came back
        Damaged,   // unreadable, too large or not a record: kept aside, the fallback came back
        Repaired,  // read, but repaired: the original is kept aside and the repaired one written
    };
    struct LoadReport {
        LoadStatus status = LoadStatus::Loaded;
        std::string reason;                // why it was damaged, or the repairs made
        std::filesystem::path keptAs;      // where the original went; empty when it stayed
    };

    // Data folder, separator and file name.
    static std::filesystem::path PathOf(const std::string& fileName);

    // Encodes the record here and has it written atomically (temp file, fsync, rename) on the disk
    // writer's thread: a crash mid-save leaves the old file. `done` runs on the game's thread once
    // the write has finished, with its outcome. False, with a log line, when the record is refused
    // (then nothing is written and `done` does not run).
    static bool Save(const std::string& fileName, const T& data, std::function<void(bool written)> done = {});

    // The record in the file, or `data` when there is none or it is damaged. Waits for a write of
    // the file still on its way.
    static T Load(const std::string& fileName, T data, LoadReport* report = nullptr);

    // Kinds of copies kept aside, and how many of each are kept: the newest.
    static constexpr const char* kDamagedCopy = "damaged";  // unreadable, or repaired on load
    static constexpr const char* kOldCopy = "old";          // an earlier save about to be replaced
    static constexpr size_t kKeptCopies = 10;

    // Moves `file` to file + "." + suffix (the first copy) or file + "." + suffix + ".N", N one past
    // the newest copy of that kind, never replacing one. The oldest copies beyond kKeptCopies go
    // first, each with a log line. The new path, or empty (and a log line) when it couldn't.
    static std::filesystem::path KeepAside(const std::filesystem::path& file, const std::string& suffix);
    // Removes the oldest copies of `file` of that kind until at most `keep` are left, each with a
    // log line (one that names it as a readable save when it is one). False when one can't go.
    static bool TrimCopies(const std::filesystem::path& file, const std::string& suffix, size_t keep);

    // The bound and log lines of those copies.
    static eng::CopyRule CopyRule();

    // Puts a record into a shape every caller can rely on; each change is described in `notes`.
    static void Repair(T& data, std::vector<std::string>& notes);
};

// Built for the one record the game saves.
extern template class DataControl<PlayerForm>;
