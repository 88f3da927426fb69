#pragma once
// The app's writable data folder and the few file operations the game does in it.
// Paths are taken as given: callers join DataFolder::Get(), Separator() and a file name.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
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
    // new contents, never a mix. Logs and returns false on failure.
    static bool WriteFileAtomic(const std::filesystem::path& file, std::span<const uint8_t> bytes);
    // Whole file, or nothing (with a log line) when it is missing, not a regular file, unreadable or
    // larger than maxBytes. Never allocates much more than maxBytes.
    static std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& file, size_t maxBytes);
};

enum class ReadStatus { Ok, Missing, TooLarge, NotAFile, Failed };

// ReadFile without logging, for callers that treat each failure differently.
// On failure `error` (when given) gets a short reason.
ReadStatus ReadFileCapped(const std::filesystem::path& file, size_t maxBytes, std::vector<uint8_t>& out,
                          std::string* error = nullptr);

}  // namespace eng
