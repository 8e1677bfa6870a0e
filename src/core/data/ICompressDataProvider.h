#pragma once

#include "core/data/DataValue.h"

#include <optional>

namespace Corvane::DataManagement {

// Byte arrays to a compressed form and back; absent data gives absent data.
class ICompressDataProvider {
public:
    virtual ~ICompressDataProvider() = default;

    virtual std::optional<Bytes> Compress(const Bytes* data) const = 0;
    virtual std::optional<Bytes> Decompress(const Bytes* data) const = 0;
};

} // namespace Corvane::DataManagement
