#include "storage/store/FileWriter.h"

#include "core/data/AtomicFile.h"

namespace Corvane::LocalDataStorage {

void AtomicFileWriter::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                                     const Core::Tasks::CancellationToken& token, std::int64_t notBeforeNs) {
    DataManagement::AtomicFile::WriteOptions options;
    options.Cancellation = token;
    options.NotBeforeNs = notBeforeNs;
    options.NewFileMode = 0644;
    options.Fault = _fault;
    DataManagement::AtomicFile::WriteAllBytes(path, bytes, options);
}

} // namespace Corvane::LocalDataStorage
