#pragma once
// Debug log. Every refusal the game makes is a line here, so tests capture it line by line.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

void Log(std::string_view line);

class LogSink {
public:
    // Lines logged since the last Clear (kept in memory; capped so a chatty run can't grow it forever).
    static const std::vector<std::string>& Lines();
    static void Clear();
    static bool Contains(std::string_view needle);
    static size_t Count(std::string_view exactLine);
    // Echo to stderr (the app turns this on, tests keep it off unless STALL_LOG_ECHO is set).
    static void SetEcho(bool echo);
    // Extra observer, e.g. the on-screen debugger.
    static void SetListener(std::function<void(const std::string&)> fn);
};

}  // namespace eng
