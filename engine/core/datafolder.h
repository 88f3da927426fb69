#pragma once
// The app's writable data folder and the few file operations the game does in it.
// Paths are taken as given: callers join DataFolder::Get(), Separator() and a file name.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace eng {

class DataFolder {
public:
    // Creates the folder when it is missing (a failure is logged; later writes then fail and log too).
    static void Set(std::filesystem::path folder);
    // "." until Set is called, so a joined path never lands in the file system root.
    static const std::filesystem::path& Get();
    static char Separator() { return '/'; }

    // True for an existing regular file (or a link to one).
    static bool FileExists(const std::filesystem::path& file);
    // Temp file in the same folder, fsync, rename over the old one: a crash leaves the old or the
    // new contents, never a mix. Logs and returns false on failure. Blocks on the disk: the game
    // writes through DiskWriter instead.
    static bool WriteFileAtomic(const std::filesystem::path& file, std::span<const uint8_t> bytes);
    // The same without logging; on failure `error` gets the reason. Safe on any thread.
    static bool WriteFileAtomic(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                                std::string& error);
    // Whole file, or nothing (with a log line) when it is missing, not a regular file, unreadable or
    // larger than maxBytes. Never allocates much more than maxBytes.
    static std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& file, size_t maxBytes);
};

// Writes files atomically on a thread of its own, so that no frame waits on the disk.
// A write still waiting in the queue is superseded by a newer one of the same file (only the
// newest contents reach the disk). The outcome of each write, its log line on failure and its
// callbacks, comes back on the game's thread in Deliver (the world calls it every frame), in the
// order the writes were asked; a superseded write learns the outcome of the one that replaced it.
// Whatever is queued at exit is written before the process ends.
class DiskWriter {
public:
    using Done = std::function<void(bool written)>;

    static DiskWriter& Get();
    DiskWriter() = default;
    DiskWriter(const DiskWriter&) = delete;
    DiskWriter& operator=(const DiskWriter&) = delete;
    ~DiskWriter();

    void Write(std::filesystem::path file, std::vector<uint8_t> bytes, Done done = {});
    // On the game's thread: failure log lines and callbacks of the writes finished so far.
    void Deliver();
    // Waits until every queued write has finished, then delivers.
    void Flush();
    // Waits until no write of `file` is queued or under way, so a read sees the newest contents.
    void WaitFor(const std::filesystem::path& file);
    // Writes what is queued and ends the thread (a later Write starts a new one), e.g. before fork.
    void Stop();
    // Writes queued or under way.
    size_t Pending();

private:
    // Every Write takes the next number; outcomes are delivered strictly in that order, so a write
    // of one file that finishes early waits for the writes asked before it.
    struct Asked {
        uint64_t seq;
        Done done;
    };
    struct Job {
        std::filesystem::path file;
        std::vector<uint8_t> bytes;
        std::vector<Asked> asked;
    };
    struct Outcome {
        Done done;
        bool ok = false;
        std::string error;  // logged once, with the job's first outcome
    };
    void Run();

    std::mutex mu_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::map<uint64_t, Outcome> ready_;
    std::optional<std::filesystem::path> busyFile_;
    std::atomic<bool> hasFinished_{false};
    bool stop_ = false;
    uint64_t nextSeq_ = 0;
    uint64_t nextDelivered_ = 0;
    std::thread thread_;
};

enum class ReadStatus { Ok, Missing, TooLarge, NotAFile, Failed };

// ReadFile without logging, for callers that treat each failure differently.
// On failure `error` (when given) gets a short reason.
ReadStatus ReadFileCapped(const std::filesystem::path& file, size_t maxBytes, std::vector<uint8_t>& out,
                          std::string* error = nullptr);

// Copies of a file kept aside, of one kind: file.kind (number 1) and file.kind.N, higher newer.
// Other names (leading zeros, text, numbers past kMaxCopyNumber) are not ours and are left alone.
struct KeptCopy {
    uint64_t number;
    std::filesystem::path path;
};
inline constexpr uint64_t kMaxCopyNumber = 999999999;
// Oldest first.
std::vector<KeptCopy> CopiesOf(const std::filesystem::path& file, const std::string& kind);

// How many copies of a kind are kept (the newest), and the log lines about those that go.
struct CopyRule {
    std::string who;  // starts each log line
    size_t keep = 10;
    // Words put before a removed copy's path, e.g. to say it still reads; may be empty.
    std::function<std::string(const std::filesystem::path&)> describe;
};
// Removes the oldest copies until at most `leave` are left, each with a log line. Never recursive:
// a folder under a copy's name goes only when empty. False (logged) when one can't go.
bool TrimCopies(const std::filesystem::path& file, const std::string& kind, size_t leave, const CopyRule& rule);
// Moves `file` to the copy one past the newest of its kind, never over one, after trimming to make
// room. The new path, or empty (logged) when it couldn't: then `file` is where it was.
std::filesystem::path KeepAside(const std::filesystem::path& file, const std::string& kind, const CopyRule& rule);

}  // namespace eng
