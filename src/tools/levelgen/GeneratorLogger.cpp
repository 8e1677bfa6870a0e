/*
 * Collects the tool's log entries in order and renders them as plain or coloured text. Log stamps
 * an entry, stores it and only then notifies, so a handler already finds it in the list; Clear
 * likewise empties the list before it notifies. Nothing here locks, so the calls must come from
 * one thread.
 */
#include "tools/levelgen/GeneratorLogger.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/runtime/CTime.h"

namespace Corvane::Tallyrun::Tools::LevelGen {
namespace {

constexpr std::size_t InitialCapacity = 32;

std::string LongTime(const Core::DateTime& time) {
    return Base::Format("{0:00}:{1:00}:{2:00}", time.Hour(), time.Minute(), time.Second());
}

} // namespace

const char* GeneratorLogger::TypeName(Type type) {
    switch (type) {
    case Type::Log:
        return "Log";
    case Type::Warn:
        return "Warn";
    case Type::Error:
        return "Error";
    }
    // Reached only by a value outside the enum, such as a cast 3; RichText throws for the same
    // value.
    return "Unknown";
}

std::string GeneratorLogger::LogEntry::PlainText() const {
    return Base::Format("[{0}] [{1}] {2}", LongTime(DateTime), TypeName(Type), Message);
}

std::string GeneratorLogger::LogEntry::RichText() const {
    switch (Type) {
    case GeneratorLogger::Type::Log:
        return Base::Format("[{0}] {1}", LongTime(DateTime), Message);
    case GeneratorLogger::Type::Warn:
        return Base::Format("<color={0}>[{1}] {2}</color>", WarnColor, LongTime(DateTime), Message);
    case GeneratorLogger::Type::Error:
        return Base::Format("<color={0}>[{1}] {2}</color>", ErrorColor, LongTime(DateTime), Message);
    }
    throw Base::ArgumentOutOfRangeException("Type");
}

GeneratorLogger::GeneratorLogger() {
    _entries.reserve(InitialCapacity);
}

void GeneratorLogger::Log(Type type, const std::string& message) {
    _entries.push_back({type, Core::CTime::Now(), message});
    // A copy: a handler may log again, which may move the list.
    const LogEntry entry = _entries.back();
    OnNewEntry.Invoke(entry);
}

void GeneratorLogger::Clear() {
    _entries.clear();
    OnClear.Invoke();
}

std::string GeneratorLogger::PlainTextOfAll() const {
    std::string text;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // Three entries get two line feeds, and an empty log gives an empty text. A message may
        // hold line feeds of its own, so lines need not match entries in number.
        if (i != 0) {
            text += '\n';
        }
        text += _entries[i].PlainText();
    }
    return text;
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
