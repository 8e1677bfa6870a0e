/*
 * Each kind of failure has a latch that is tested and set under the mutex, so of several threads
 * failing together one goes on to log and tell. Logging and queueing the event happen after the
 * lock is released. Tell then carries the chosen event to the main thread.
 */
#include "records/save/SaveFailures.h"

#include "core/log/Logging.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "records/save/IDiskOperations.h"

#include <utility>

namespace Corvane::Tallyrun::DataSave {

void SaveFailures::WriteFailed(std::string_view path, std::string_view message) {
    std::string line = "cannot write " + std::string(path) + ": " + std::string(message);
    {
        std::lock_guard lock(_mutex);
        // Later failures are not even logged, and First() keeps the text of the earliest one.
        if (_first) {
            return;
        }
        _first = line;
    }
    Log::Write(Log::LogType::Error, "save: " + line + " (the game's progress is no longer saved)");
    Tell(&SaveFailures::_failed);
}

void SaveFailures::FileDamaged(std::string_view path) {
    Damage(path, &SaveFailures::_damageTold, &SaveFailures::_damaged);
}

void SaveFailures::ModuleFileDamaged(std::string_view path) {
    Damage(path, &SaveFailures::_moduleDamageTold, &SaveFailures::_moduleDamaged);
}

// The member pointers pick the latch and the event, so damage of one kind does not silence the
// other.
void SaveFailures::Damage(std::string_view path, bool SaveFailures::*told,
                          Base::Event<> SaveFailures::*event) {
    {
        std::lock_guard lock(_mutex);
        // exchange returns the old flag while setting it: the first call sees false and goes on,
        // the second sees true and returns.
        if (std::exchange(this->*told, true)) {
            return;
        }
    }
    Log::Write(Log::LogType::Warning, "save: " + std::string(path) + " did not read and was set aside as " +
                                          std::string(path) + CorruptPostfix +
                                          "; its backup, or a fresh start, took its place");
    Tell(event);
}

void SaveFailures::Tell(Base::Event<> SaveFailures::*event) {
    // Told only while someone still holds the record: a failure in the
    // run's last saves may reach the queue after the program let go of it.
    Core::GamehostMainThreadDispatcher::EnqueueStatic([weak = weak_from_this(), event] {
        if (const auto failures = weak.lock()) {
            ((*failures).*event).Invoke();
        }
    });
}

std::optional<std::string> SaveFailures::First() const {
    std::lock_guard lock(_mutex);
    return _first;
}

} // namespace Corvane::Tallyrun::DataSave
