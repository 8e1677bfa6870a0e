#include "storage/store/FileWriter.h"

#include "core/data/AtomicFile.h"
#include "core/data/ChecksumList.h"
#include "core/data/RegularFile.h"

namespace Corvane::LocalDataStorage {

void AtomicFileWriter::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                                     const Core::Tasks::CancellationToken& token, std::int64_t notBeforeNs,
                                     const std::optional<std::string>& recycle) {
    DataManagement::AtomicFile::WriteOptions options;
    options.Cancellation = token;
    options.NotBeforeNs = notBeforeNs;
    options.NewFileMode = 0644;
    options.Fault = _fault;
    if (recycle) {
        options.Recycle = *recycle;
    }
    // Each copy carries its checksum list, so a flipped bit that still
    // decodes is read as damage and the next copy answers.
    DataManagement::ChecksumList::WriteWithList(path, bytes, options,
                                                DataManagement::RegularFile::Limits::SavedFile);
}

} // namespace Corvane::LocalDataStorage
