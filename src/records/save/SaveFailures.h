#pragma once

#include "base/Event.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::DataSave {

// What a run makes of saves that fail after the start (a full disk, a folder
// where a saved file goes): the first failure is logged naming its file and
// told once to the main thread, so that the player hears of it once however
// many saves fail after it; the program ends with the work failed. One per
// run, made with make_shared by the program and shared with the save stacks.
class SaveFailures : public std::enable_shared_from_this<SaveFailures> {
public:
    // Any thread (saves reach the disk on the writer thread). `message` says
    // why, as the file system does.
    void WriteFailed(std::string_view path, std::string_view message);

    // "cannot write <path>: <message>" of the first failure, if any.
    std::optional<std::string> First() const;

    // Raised once, on the main thread, in the first drain after the first
    // failure.
    Base::Event<>& Failed() { return _failed; }

private:
    mutable std::mutex _mutex;
    std::optional<std::string> _first;
    Base::Event<> _failed;
};

} // namespace Corvane::Tallyrun::DataSave
