#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Corvane::CVR {

// A seekable read-only byte stream, the form in which the readers see a
// package. One stream serves one thread at a time.
class ReadStream {
public:
    virtual ~ReadStream() = default;

    virtual std::int64_t Length() const = 0;
    virtual std::int64_t Position() const = 0;
    // Any position from 0 on, also past the end (a read there gives nothing).
    // Throws IOException for a negative position or a failed seek.
    virtual void SetPosition(std::int64_t position) = 0;
    // Reads up to buffer.size() bytes and returns how many arrived; fewer
    // only at the end of the stream. Throws IOException on a read error.
    virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;

    // The bytes from the current position to the end when the whole stream
    // is in memory (no copy; valid while the stream lives), else empty.
    virtual std::span<const std::uint8_t> Remaining() const { return {}; }

    // Reads until the buffer is full or the stream ends.
    std::size_t ReadFully(std::span<std::uint8_t> buffer);
};

} // namespace Corvane::CVR
