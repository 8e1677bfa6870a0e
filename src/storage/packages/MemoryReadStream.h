#pragma once

#include "storage/packages/ReadStream.h"

namespace Corvane::CVR {

// A stream over bytes that the caller keeps alive and unchanged while the
// stream lives; nothing is copied.
class MemoryReadStream final : public ReadStream {
public:
    explicit MemoryReadStream(std::span<const std::uint8_t> data) : _data(data) {}

    std::int64_t Length() const override { return static_cast<std::int64_t>(_data.size()); }
    std::int64_t Position() const override { return _position; }
    void SetPosition(std::int64_t position) override;
    std::size_t Read(std::span<std::uint8_t> buffer) override;
    std::span<const std::uint8_t> Remaining() const override;

private:
    std::span<const std::uint8_t> _data;
    std::int64_t _position = 0;
};

} // namespace Corvane::CVR
