/*
 * Supplies the two file writers through which tests make a write fail halfway or hold it while
 * other work is queued.
 */
#include "FileFaults.h"

#include "core/data/IOException.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace Corvane::LocalDataStorage::Testing {

void TornWriter::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                               const Core::Tasks::CancellationToken& token, std::int64_t notBeforeNs,
                               const std::optional<std::string>& recycle) {
    // Counting starts at 0, so FailFromCall = 2 lets two calls through and fails the third; failed
    // calls are counted as well.
    if (Calls++ < FailFromCall) {
        AtomicFileWriter().WriteAllBytes(path, bytes, token, notBeforeNs, recycle);
        return;
    }
    // Opening with trunc destroys the old content before half of the new bytes, rounded down, are
    // written.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size() / 2));
    out.close();
    throw DataManagement::IOException("Could not write '" + path + "': No space left on device",
                                      std::error_code(ENOSPC, std::generic_category()));
}

void GatedWriter::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                                const Core::Tasks::CancellationToken& token, std::int64_t notBeforeNs,
                                const std::optional<std::string>& recycle) {
    {
        std::unique_lock lock(_mutex);
        // Only the first write is held; later ones pass, so an operation that
        // wrongly skips the queue finishes instead of waiting at the gate.
        if (!_held) {
            _held = true;
            _changed.notify_all();
            // Waiting releases the mutex, so WaitUntilHeld and Open can get in. If Open came
            // first, the write passes without stopping.
            _changed.wait(lock, [this] { return _open; });
        }
    }
    _inner.WriteAllBytes(path, bytes, token, notBeforeNs, recycle);
}

void GatedWriter::WaitUntilHeld() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _held; });
}

void GatedWriter::Open() {
    std::lock_guard lock(_mutex);
    _open = true;
    // Both waits share one condition variable, so all waiters are woken and each checks its own
    // flag.
    _changed.notify_all();
}

} // namespace Corvane::LocalDataStorage::Testing
