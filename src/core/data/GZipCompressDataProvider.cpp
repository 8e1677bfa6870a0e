#include "core/data/GZipCompressDataProvider.h"

#include "core/data/GZipUtils.h"

namespace Corvane::DataManagement {

std::optional<Bytes> GZipCompressDataProvider::Compress(const Bytes* data) const {
    return GZipUtils::Compress(data);
}

std::optional<Bytes> GZipCompressDataProvider::Decompress(const Bytes* data) const {
    return GZipUtils::DecompressFile(data);
}

} // namespace Corvane::DataManagement
