#include "engine/core/datafolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/core/log.h"

namespace eng {
namespace {

// A function-local static is built on first use, so even another file's static initializer can ask
// for the folder.
std::filesystem::path& Folder() {
    static std::filesystem::path folder{"."};
    return folder;
}

std::string ErrnoText(int err) { return std::generic_category().message(err); }

// Makes a finished rename survive a power cut; not every file system supports it, so errors are ignored.
void SyncFolderOf(const std::filesystem::path& file) {
    std::filesystem::path dir = file.parent_path();
    // A bare name such as "a.sav" has an empty parent path, which open would reject.
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

void DataFolder::Set(std::filesystem::path folder) {
    std::error_code ec;
    // The return value is also false when the folder already exists, so only ec tells a failure.
    std::filesystem::create_directories(folder, ec);
    if (ec) Log("DataFolder: cannot create " + folder.string() + ": " + ec.message());
    Folder() = std::move(folder);
}

const std::filesystem::path& DataFolder::Get() { return Folder(); }

bool DataFolder::FileExists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

bool DataFolder::WriteFileAtomic(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    std::string error;
    if (WriteFileAtomic(file, bytes, error)) return true;
    Log(error);
    return false;
}

bool DataFolder::WriteFileAtomic(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                                 std::string& error) {
    // err is passed by value, so errno is read at the call, before cleanup such as close or unlink
    // can overwrite it.
    auto fail = [&](std::string_view what, int err) {
        error = "DataFolder: " + std::string(what) + " " + file.string() + ": " + ErrnoText(err);
        return false;
    };
    // A fixed temp name: a run that died mid-write leaves at most one stale temp, reused next time.
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return fail("cannot create temp file for", errno);
    auto abandon = [&](std::string_view what, int err) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(what, err);
    };
    size_t done = 0;
    // write may take fewer bytes than asked: with 10 bytes and a first result of 4, the next call
    // sends 6 from offset 4. Empty input skips the loop and produces an empty file.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("cannot write", errno);
        }
        done += static_cast<size_t>(n);
    }
    // The contents must be on disk before the rename; otherwise a power cut could leave the final
    // name pointing at incomplete data.
    if (::fsync(fd) != 0) return abandon("cannot sync", errno);
    // Does not go through abandon, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return fail("cannot close", err);
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return fail("cannot replace", err);
    }
    SyncFolderOf(file);
    return true;
}

// ---------- writer thread ----------

DiskWriter& DiskWriter::Get() {
    static DiskWriter writer;
    return writer;
}

DiskWriter::~DiskWriter() { Stop(); }

void DiskWriter::Write(std::filesystem::path file, std::vector<uint8_t> bytes, Done done) {
    std::lock_guard lock(mu_);
    const uint64_t seq = nextSeq_++;
    for (Job& job : queue_) {
        // Paths compare by their text, so "a/b" and "a/./b" count as two files. A job Run has
        // already taken is no longer in the queue, so newer contents for its file get a job of
        // their own.
        if (job.file != file) continue;
        // Not started yet: the newest contents take its place in the queue.
        job.bytes = std::move(bytes);
        job.asked.push_back({seq, std::move(done)});
        return;
    }
    Job job;
    job.file = std::move(file);
    job.bytes = std::move(bytes);
    job.asked.push_back({seq, std::move(done)});
    queue_.push_back(std::move(job));
    if (!thread_.joinable()) {
        // Stop leaves the flag set; without this reset a restarted thread would exit as soon as
        // its queue ran empty.
        stop_ = false;
        thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void DiskWriter::Run() {
    std::unique_lock lock(mu_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and nothing left to write
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Set under the same lock as the pop, so WaitFor, Flush and Pending can't catch the job in
        // neither place.
        busyFile_ = job.file;
        lock.unlock();
        std::string error;
        const bool ok = DataFolder::WriteFileAtomic(job.file, job.bytes, error);
        job.bytes = {};
        lock.lock();
        busyFile_.reset();
        // Only the first request gets the error text; clear makes the moved-from string reliably
        // empty for the rest, so Deliver logs one line per failed job.
        for (Asked& a : job.asked) {
            ready_[a.seq] = Outcome{std::move(a.done), ok, std::move(error)};
            error.clear();
        }
        hasFinished_.store(true, std::memory_order_release);
        idle_.notify_all();
    }
}

void DiskWriter::Deliver() {
    if (!hasFinished_.load(std::memory_order_acquire)) return;
    std::vector<Outcome> due;
    {
        std::lock_guard lock(mu_);
        // Stops at the first gap. If A, B, A are asked as 0, 1, 2 before the thread starts on
        // them, the first job finishes 0 and 2; only 0 is delivered until B's job supplies 1.
        for (auto it = ready_.begin(); it != ready_.end() && it->first == nextDelivered_; it = ready_.erase(it)) {
            due.push_back(std::move(it->second));
            ++nextDelivered_;
        }
        // Stays true while outcomes wait behind a gap, so the next call looks again.
        hasFinished_.store(!ready_.empty(), std::memory_order_relaxed);
    }
    // Runs without mu_, so a callback can call Write without deadlocking.
    for (Outcome& o : due) {
        if (!o.error.empty()) Log(o.error);
        if (o.done) o.done(o.ok);
    }
}

void DiskWriter::Flush() {
    {
        std::unique_lock lock(mu_);
        // An empty queue isn't enough: the last job may have been taken but still be writing.
        idle_.wait(lock, [&] { return queue_.empty() && !busyFile_; });
    }
    Deliver();
}

void DiskWriter::WaitFor(const std::filesystem::path& file) {
    std::unique_lock lock(mu_);
    idle_.wait(lock, [&] {
        if (busyFile_ && *busyFile_ == file) return false;
        for (const Job& job : queue_)
            if (job.file == file) return false;
        return true;
    });
}

size_t DiskWriter::Pending() {
    std::lock_guard lock(mu_);
    // Counts jobs, not requests: two waiting writes of one file plus another file under way give
    // 2.
    return queue_.size() + (busyFile_ ? 1 : 0);
}

void DiskWriter::Stop() {
    {
        std::lock_guard lock(mu_);
        stop_ = true;
    }
    wake_.notify_all();
    // Joins with mu_ released, since Run needs it to finish the queue. Undelivered outcomes stay
    // in ready_ for a later Deliver.
    if (thread_.joinable()) thread_.join();
}

ReadStatus ReadFileCapped(const std::filesystem::path& file, size_t maxBytes, std::vector<uint8_t>& out,
                          std::string* error) {
    out.clear();
    auto fail = [&](ReadStatus status, std::string reason) {
        if (error) *error = std::move(reason);
        // Drops partly read data, so every failure leaves out empty.
        out.clear();
        return status;
    };
    // O_NONBLOCK: a fifo in place of the file must not hang the game at start.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        int err = errno;
        return fail(err == ENOENT ? ReadStatus::Missing : ReadStatus::Failed, ErrnoText(err));
    }
    struct stat st {};
    // Asks about the open descriptor, not the path, so the checks apply to the very file being
    // read.
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        return fail(ReadStatus::Failed, ErrnoText(err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(ReadStatus::NotAFile, "not a regular file");
    }
    auto tooLarge = [&] {
        return fail(ReadStatus::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes");
    };
    if (st.st_size > 0 && static_cast<uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return tooLarge();
    }
    // The size can change under us, so the read itself is capped too.
    constexpr size_t kChunk = 64 * 1024;
    // A 100-byte file needs 100 + 65536 bytes of room: the first read returns 100, and the second,
    // which finds the end, is offered another full chunk.
    out.reserve(static_cast<size_t>(st.st_size) + kChunk);  // room for the final empty read
    for (;;) {
        size_t old = out.size();
        out.resize(old + kChunk);
        ssize_t n = ::read(fd, out.data() + old, kChunk);
        if (n < 0) {
            if (errno == EINTR) {
                out.resize(old);
                continue;
            }
            int err = errno;
            ::close(fd);
            return fail(ReadStatus::Failed, ErrnoText(err));
        }
        out.resize(old + static_cast<size_t>(n));
        // With a cap of 100, a file that grew to 150 after fstat is rejected here; exactly 100
        // bytes pass.
        if (out.size() > maxBytes) {
            ::close(fd);
            return tooLarge();
        }
        // Only a zero result means the end; a short read just goes round again.
        if (n == 0) break;
    }
    ::close(fd);
    return ReadStatus::Ok;
}

std::optional<std::vector<uint8_t>> DataFolder::ReadFile(const std::filesystem::path& file, size_t maxBytes) {
    std::vector<uint8_t> bytes;
    std::string why;
    if (ReadFileCapped(file, maxBytes, bytes, &why) != ReadStatus::Ok) {
        Log("DataFolder: cannot read " + file.string() + ": " + why);
        return std::nullopt;
    }
    return bytes;
}

std::vector<KeptCopy> CopiesOf(const std::filesystem::path& file, const std::string& kind) {
    std::vector<KeptCopy> copies;
    if (file.filename().empty()) return copies;  // no file, so no copies of it
    const std::string first = file.filename().string() + "." + kind;
    const std::string numbered = first + ".";
    std::filesystem::path dir = file.parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        uint64_t number = 0;
        if (name == first) {
            number = 1;
        } else if (name.size() > numbered.size() && name.size() <= numbered.size() + 9 &&
                   name.compare(0, numbered.size(), numbered) == 0 && name[numbered.size()] != '0') {
            for (size_t i = numbered.size(); i < name.size() && number != UINT64_MAX; ++i)
                number = name[i] >= '0' && name[i] <= '9' ? number * 10 + static_cast<uint64_t>(name[i] - '0')
                                                          : UINT64_MAX;
            if (number < 2 || number > kMaxCopyNumber) continue;
        } else {
            continue;
        }
        copies.push_back({number, it->path()});
    }
    std::sort(copies.begin(), copies.end(), [](const KeptCopy& a, const KeptCopy& b) { return a.number < b.number; });
    return copies;
}

bool TrimCopies(const std::filesystem::path& file, const std::string& kind, size_t leave, const CopyRule& rule) {
    const auto copies = CopiesOf(file, kind);
    for (size_t i = 0; i + leave < copies.size(); ++i) {
        const auto& path = copies[i].path;
        const std::string what = rule.describe ? rule.describe(path) : std::string();
        std::error_code ec;
        if (!std::filesystem::remove(path, ec) || ec) {
            Log(rule.who + ": could not remove " + path.string() + " to make room for newer copies" +
                (ec ? ": " + ec.message() : std::string()));
            return false;
        }
        Log(rule.who + ": removed " + what + path.string() + ", only the newest " + std::to_string(rule.keep) + " " +
            kind + " copies are kept");
    }
    return true;
}

std::filesystem::path KeepAside(const std::filesystem::path& file, const std::string& kind, const CopyRule& rule) {
    auto fail = [&](const std::string& why) {
        Log(rule.who + ": could not keep " + file.string() + " aside" + (why.empty() ? why : ": " + why));
        return std::filesystem::path();
    };
    if (!TrimCopies(file, kind, rule.keep ? rule.keep - 1 : 0, rule)) return fail("");
    const auto copies = CopiesOf(file, kind);
    uint64_t number = copies.empty() ? 1 : copies.back().number + 1;
    // Only a stranger's name numbers that high: the lowest free number does instead.
    for (size_t i = 0; number > kMaxCopyNumber && i <= copies.size(); ++i)
        if (i == copies.size() || copies[i].number != i + 1) number = i + 1;
    std::filesystem::path aside = file;
    aside += "." + kind + (number == 1 ? std::string() : "." + std::to_string(number));
    std::error_code ec;
    // rename replaces silently: never over a copy that came in since the listing.
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) return fail(aside.string() + " exists");
    std::filesystem::rename(file, aside, ec);
    if (ec) return fail(ec.message());
    return aside;
}

}  // namespace eng
