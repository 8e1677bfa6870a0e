#pragma once

#include "base/Event.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::DataSave {

// What a run makes of saves that fail after the start (a full disk, a folder
// where a saved file goes) and of saved files found damaged: the first of
// each kind is logged naming its file and told once to the main thread, so
// that the player hears of it once however many follow; a failed save ends
// the program with the work failed. One per run, made with make_shared by
// the program and shared with the save stacks.
class SaveFailures : public std::enable_shared_from_this<SaveFailures> {
public:
    // Any thread (saves reach the disk on the writer thread). `message` says
    // why, as the file system does.
    void WriteFailed(std::string_view path, std::string_view message);
    // A saved file that did not read was set aside; its backup, or a fresh
    // record, answers in its place. Any thread.
    void FileDamaged(std::string_view path);
    // The same for a module's saved file (an event's progress, the daily
    // challenge's months), told apart so the player hears which. Any thread.
    void ModuleFileDamaged(std::string_view path);

    // "cannot write <path>: <message>" of the first failed save, if any.
    std::optional<std::string> First() const;

    // Each raised once, on the main thread, in the first drain after the
    // first event of its kind.
    Base::Event<>& Failed() { return _failed; }
    Base::Event<>& Damaged() { return _damaged; }
    Base::Event<>& ModuleDamaged() { return _moduleDamaged; }

private:
    void Tell(Base::Event<> SaveFailures::*event);
    void Damage(std::string_view path, bool SaveFailures::*told, Base::Event<> SaveFailures::*event);

    mutable std::mutex _mutex;
    std::optional<std::string> _first;
    bool _damageTold = false;
    bool _moduleDamageTold = false;
    Base::Event<> _failed;
    Base::Event<> _damaged;
    Base::Event<> _moduleDamaged;
};

} // namespace Corvane::Tallyrun::DataSave
