#pragma once

#include "storage/store/FileWriter.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace Corvane::LocalDataStorage::Testing {

// The real crash-safe writer with a fault injected into its write(2) calls:
// `fault` sees the call's number (from 0) and returns an errno to fail it
// with, or 0 to let it through.
class FaultyAtomicWriter : public AtomicFileWriter {
public:
    explicit FaultyAtomicWriter(std::function<int(int call)> fault) : AtomicFileWriter(std::move(fault)) {}
};

// A writer that is not crash-safe and fails the way a plain write does when
// the disk fills: part of the bytes lands in the target, then ENOSPC.
class TornWriter : public IFileWriter {
public:
    int Calls = 0;
    // Writes from this call on fail; earlier ones go through the real writer.
    int FailFromCall = 0;

    void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                       const Core::Tasks::CancellationToken& token, std::int64_t notBeforeNs,
                       const std::optional<std::string>& recycle) override;
};

// Holds the first write at its start until opened, so a test can queue work
// behind a write that is known to be running.
class GatedWriter : public IFileWriter {
public:
    void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                       const Core::Tasks::CancellationToken& token, std::int64_t notBeforeNs,
                       const std::optional<std::string>& recycle) override;
    // Blocks until a write is held at the gate.
    void WaitUntilHeld();
    void Open();

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _held = false;
    bool _open = false;
    AtomicFileWriter _inner;
};

} // namespace Corvane::LocalDataStorage::Testing
