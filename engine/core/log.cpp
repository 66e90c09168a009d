/*
 * Sends each log line to the first taker of three: the current thread's held list, the installed
 * sink, or stderr. HoldThreadLog and LogCapture each remember what they replaced and put it back
 * when destroyed, so nested ones must end in reverse order.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace eng {
namespace {

LogSink& Sink() {
    static LogSink sink;
    return sink;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

// Points into the innermost living HoldThreadLog of this thread; null means lines are not held.
thread_local std::vector<LogLine>* t_held = nullptr;

} // namespace

HoldThreadLog::HoldThreadLog() : m_previous(t_held) { t_held = &m_lines; }

HoldThreadLog::~HoldThreadLog() { t_held = m_previous; }

void LogLines(const std::vector<LogLine>& lines) {
    // Goes through Log again, so a thread that is still holding collects these lines once more.
    for (const LogLine& line : lines) Log(line.level, line.text);
}

void Log(LogLevel level, std::string_view line) {
    if (t_held) {
        t_held->push_back({level, std::string(line)});
        return;
    }
    if (Sink()) {
        Sink()(level, line);
        return;
    }
    // A string_view need not end in a null character, hence the explicit length.
    std::fprintf(stderr, "sansu %s: %.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

void LogInfo(std::string_view line) { Log(LogLevel::Info, line); }
void LogWarning(std::string_view line) { Log(LogLevel::Warning, line); }
void LogError(std::string_view line) { Log(LogLevel::Error, line); }

LogSink SetLogSink(LogSink sink) {
    LogSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    // Captured lines do not reach the previous sink, and their level is dropped.
    m_previous = SetLogSink([this](LogLevel, std::string_view line) { m_lines.emplace_back(line); });
}

LogCapture::~LogCapture() { SetLogSink(std::move(m_previous)); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& line : m_lines)
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

} // namespace eng
