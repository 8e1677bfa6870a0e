/*
 * Stores each entry as one gzip file holding the CBOR bytes that ObjectSerializer makes of the
 * value, and undoes both steps on a read. The two static helpers do the conversion and turn a
 * SerializationException into a logged nullopt or false. Gzip and file errors pass through them:
 * SetEntryAtPath lets them reach its caller, while ReadEntryAtPath catches them and reports the
 * entry as unreadable.
 */
#include "core/data/CompressedBinaryFileDataProvider.h"

#include "core/data/AtomicFile.h"
#include "core/data/FolderFiles.h"
#include "core/data/GZipUtils.h"
#include "core/data/IOException.h"
#include "core/data/InvalidDataException.h"
#include "core/data/ObjectSerializer.h"
#include "core/data/SerializationException.h"
#include "core/log/EngineConsole.h"

namespace Corvane::DataManagement {

namespace EngineConsole = Log::EngineConsole;

CompressedBinaryFileDataProvider::CompressedBinaryFileDataProvider(const std::string& prepath)
    : FolderDataProvider(prepath) {}

std::optional<Bytes> CompressedBinaryFileDataProvider::SerializeValue(const DataValue& value) {
    try {
        return GZipUtils::Compress(ObjectSerializer::Serialize(value));
    } catch (const SerializationException& e) {
        EngineConsole::LogError(std::string("Failed to serialize. Reason: ") + e.what());
        return std::nullopt;
    }
}

bool CompressedBinaryFileDataProvider::DeserializeValue(std::span<const std::uint8_t> bytes, DataSlot& slot) {
    // Damaged gzip raises InvalidDataException to the caller.
    const auto serialized = GZipUtils::DecompressFile(bytes).value_or(Bytes{});
    // When DecompressFile gives no value, `serialized` is empty; zero bytes are not valid CBOR, so
    // this ends as a logged false and not as an empty value.
    try {
        ObjectSerializer::Deserialize(serialized, slot);
    } catch (const SerializationException& e) {
        EngineConsole::LogError(std::string("Failed to deserialize. Reason: ") + e.what());
        return false;
    }
    return true;
}

void CompressedBinaryFileDataProvider::SetEntryAtPath(const std::filesystem::path& fullPath,
                                                      const DataValue& value) {
    // With nullopt nothing is written, so a file already at the path keeps its former content.
    if (const auto bytes = SerializeValue(value)) {
        AtomicFile::WriteAllBytes(fullPath, *bytes);
    }
}

EntryRead CompressedBinaryFileDataProvider::ReadEntryAtPath(const std::filesystem::path& fullPath,
                                                            DataSlot& slot) const {
    std::error_code error;
    // Tested before the read so that a missing file returns without a log, unlike the failures
    // below.
    if (!std::filesystem::exists(fullPath, error)) {
        return EntryMissing();
    }
    try {
        // A false result was already logged with its reason inside DeserializeValue, so it is not
        // logged again here; the catch blocks do their own logging.
        if (!DeserializeValue(FolderFiles::ReadAll(fullPath), slot)) {
            return EntryUnreadable("The file does not hold a serialized value");
        }
    } catch (const InvalidDataException& e) {
        const std::string message = std::string("The file is not gzip data: ") + e.what();
        EngineConsole::LogError(message);
        return EntryUnreadable(message);
    } catch (const IOException& e) {
        EngineConsole::LogError(e.what());
        return EntryUnreadable(e.what());
    }
    return {};
}

} // namespace Corvane::DataManagement
