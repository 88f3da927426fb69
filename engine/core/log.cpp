/*
 * Keeps logged lines in one process-wide list and passes each new one to stderr, if echo is on,
 * and to the listener, if one is set. List, flag and listener are function-local statics, so they
 * exist at first use, even during static initialisation.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {
constexpr size_t kMaxLines = 100000;
std::vector<std::string>& Store() {
    static std::vector<std::string> lines;
    return lines;
}
bool& Echo() {
    static bool echo = std::getenv("STALL_LOG_ECHO") != nullptr;
    return echo;
}
std::function<void(const std::string&)>& Listener() {
    static std::function<void(const std::string&)> fn;
    return fn;
}
}  // namespace

void Log(std::string_view line) {
    auto& s = Store();
    // At 100000 lines the oldest 50000 go in one move, so the costly shift of the rest happens
    // once per 50000 lines.
    if (s.size() >= kMaxLines) s.erase(s.begin(), s.begin() + kMaxLines / 2);
    s.emplace_back(line);
    if (Echo()) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (auto& fn = Listener()) fn(s.back());
}

const std::vector<std::string>& LogSink::Lines() { return Store(); }
void LogSink::Clear() { Store().clear(); }
bool LogSink::Contains(std::string_view needle) {
    for (auto& l : Store())
        if (l.find(needle) != std::string::npos) return true;
    return false;
}
size_t LogSink::Count(std::string_view exactLine) {
    size_t n = 0;
    for (auto& l : Store()) n += (l == exactLine);
    return n;
}
void LogSink::SetEcho(bool echo) { Echo() = echo; }
void LogSink::SetListener(std::function<void(const std::string&)> fn) { Listener() = std::move(fn); }

}  // namespace eng
