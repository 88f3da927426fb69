#pragma once
// Key-value preferences (text, int, float), kept in one text file in the data folder.
// Every change is written through at once, atomically, on the disk writer's thread (DiskWriter),
// so no frame waits on it. The file is outside input: a damaged one gives an empty store and is
// moved aside, never overwritten.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

class Prefs {
public:
    // Limits on what is read back, and so also on what is written.
    static constexpr size_t kMaxFileBytes = 1024 * 1024;
    static constexpr size_t kMaxEntries = 10000;
    // Damaged files kept aside (the newest), so repeated damage can't fill the folder.
    static constexpr size_t kKeptCopies = 10;

    Prefs() = default;
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // The store the game uses; the back end opens it at start.
    static Prefs& Get();

    // Loads `file`, dropping whatever the store held. True when the store is backed by the file
    // (loaded, or missing and so empty). False when the file was damaged (it is renamed aside, the
    // store starts empty and writes go to a fresh file; when it can't be renamed yet, changes stay
    // in memory and each write tries again) or could not be read at all (the store
    // starts empty and stays in memory only, so the unreadable file is left untouched).
    bool Open(std::filesystem::path file);
    const std::filesystem::path& File() const { return file_; }

    // How the last Open found the file.
    enum class Found { Nothing, Read, Missing, Damaged, Unreadable };
    Found OpenedAs() const { return found_; }
    // Whether DeleteAll ran since the last Open (so an empty store is the game's own doing).
    bool ClearedSinceOpen() const { return cleared_; }

    bool HasKey(std::string_view key) const;
    // A key of another type reads as the default.
    std::string GetString(std::string_view key, std::string_view def = "") const;
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.f) const;

    // The mutators return true when the store is on disk afterwards or queued to be (a write that
    // then fails is logged when the writer reports it). A change that would push the file past the
    // limits is refused (the store is left as it was); a failed write keeps the change in memory.
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    bool Save();

private:
    using Value = std::variant<std::string, int, float>;

    bool Put(std::string_view key, Value value);
    bool Load();
    void MoveDamagedAside(std::string_view why);
    bool TryMoveDamagedAside();
    std::string Serialize() const;

    std::map<std::string, Value, std::less<>> values_;
    std::filesystem::path file_;
    bool OnDisk() const { return onDisk_ && !*writeFailed_; }

    bool persist_ = false;  // writes may go to file_
    bool onDisk_ = false;   // file_ holds, or will once written, exactly values_
    // Set by the writer's report when the last write failed; shared so the report may outlive us.
    std::shared_ptr<bool> writeFailed_ = std::make_shared<bool>(false);
    Found found_ = Found::Nothing;
    bool cleared_ = false;
    // The damaged file is still at file_ (an old copy could not make room): each write tries again.
    bool damagedInPlace_ = false;
    std::string damagedWhy_;
};

}  // namespace eng
