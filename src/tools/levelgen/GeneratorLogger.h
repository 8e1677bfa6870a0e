#pragma once

#include "base/Event.h"
#include "core/runtime/DateTime.h"
#include "tools/levelgen/GeneratorModelBase.h"

#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tools::LevelGen {

// The tool's own log, shown in its log panel. Main thread only; other
// threads queue their entries through the main-thread dispatcher.
class GeneratorLogger final : public GeneratorModelBase {
public:
    enum class Type { Log = 0, Warn = 1, Error = 2 };

    struct LogEntry {
        static constexpr const char* WarnColor = "#da7600";
        static constexpr const char* ErrorColor = "#b70000";

        GeneratorLogger::Type Type = GeneratorLogger::Type::Log;
        // Local date and time of logging.
        Core::DateTime DateTime;
        std::string Message;

        // "[HH:mm:ss] [Type] message".
        std::string PlainText() const;
        // For the log panel: "[HH:mm:ss] message", warnings and errors inside
        // a colour tag of their colour. Another type throws
        // ArgumentOutOfRangeException("Type").
        std::string RichText() const;
    };

    GeneratorLogger();

    void Log(Type type, const std::string& message);
    void Log(const std::string& message) { Log(Type::Log, message); }
    void LogWarn(const std::string& message) { Log(Type::Warn, message); }
    void LogError(const std::string& message) { Log(Type::Error, message); }
    void Clear();
    // Every entry's plain text joined by line feeds, no line feed at the end:
    // what copying the log to the clipboard takes.
    std::string PlainTextOfAll() const;

    const std::vector<LogEntry>& Entries() const { return _entries; }

    Base::Event<const LogEntry&> OnNewEntry;
    Base::Event<> OnClear;

    static const char* TypeName(Type type);

private:
    std::vector<LogEntry> _entries;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
