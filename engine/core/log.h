#pragma once
// Log lines. Every line goes to standard error by default; tests capture them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

void LogInfo(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);
void Log(LogLevel level, std::string_view line);

// Replaces where log lines go; returns the previous sink. An empty sink restores stderr.
using LogSink = std::function<void(LogLevel, std::string_view)>;
LogSink SetLogSink(LogSink sink);

struct LogLine {
    LogLevel level;
    std::string text;
};

// While it lives, the log lines of the thread that made it are kept instead of written,
// so that a worker thread hands them to the main thread (`LogLines`), the only one that
// writes through the sink.
class HoldThreadLog {
public:
    HoldThreadLog();
    ~HoldThreadLog();
    HoldThreadLog(const HoldThreadLog&) = delete;
    HoldThreadLog& operator=(const HoldThreadLog&) = delete;

    std::vector<LogLine> Take() { return std::move(m_lines); }

private:
    std::vector<LogLine> m_lines;
    std::vector<LogLine>* m_previous;
};
void LogLines(const std::vector<LogLine>& lines);

// Collects log lines while it lives (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_lines; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
    LogSink m_previous;
};

} // namespace eng
