#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Corvane::Log {

// The stored form of one switch.
struct LogPair {
    std::string Key;
    bool Value = false;
};

// Log switches per tag ("[Game]", "[ads]", ...). Modules ask IsLog(tag)
// before they build a log line; in this build every tag answers false, so
// module logging is off, while the switches themselves are still kept.
class CLog {
public:
    static constexpr const char* _SaveKey = "LogSettings.json";

    static bool IsLog(const std::string& tag);
    // The shared settings, made on first use.
    static CLog& GetCurrent();
    static void SetLog(const std::string& tag, bool isEnable);
    static void Save();
    static void Save(CLog& settings);
    // Every tag declared with CLogAttribute or CLogsEnumAttribute, once
    // each, in ascending ordinal order; `tags` is emptied first.
    static void UpdateLogTags(std::vector<std::string>& tags);

    void SetLogEnabled(const std::string& tag, bool isEnabled);
    bool IsLogEnabled(const std::string& tag) const;
    const std::vector<LogPair>& Serialized() const { return _serialized; }
    // In the order the tags were first switched.
    const std::vector<std::pair<std::string, bool>>& Logs() const { return _logs; }

private:
    static CLog GetSavedLog() { return CLog(); }

    std::vector<LogPair> _serialized;
    std::vector<std::pair<std::string, bool>> _logs;
};

} // namespace Corvane::Log
