#pragma once

#include "core/data/ICompressDataProvider.h"
#include "core/di/Bindable.h"

namespace Corvane::DataManagement {

// gzip through GZipUtils: Compress is GZipUtils::Compress, Decompress is
// GZipUtils::DecompressFile (empty data gives nothing; damaged data raises
// InvalidDataException).
class GZipCompressDataProvider : public virtual Core::Bindable, public ICompressDataProvider {
public:
    std::optional<Bytes> Compress(const Bytes* data) const override;
    std::optional<Bytes> Decompress(const Bytes* data) const override;
};

} // namespace Corvane::DataManagement
