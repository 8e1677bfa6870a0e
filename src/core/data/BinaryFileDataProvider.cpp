#include "core/data/BinaryFileDataProvider.h"

#include "core/data/AtomicFile.h"
#include "core/data/FolderFiles.h"
#include "core/data/IOException.h"
#include "core/data/ObjectSerializer.h"
#include "core/data/SerializationException.h"
#include "core/log/EngineConsole.h"

namespace Corvane::DataManagement {

namespace EngineConsole = Log::EngineConsole;

BinaryFileDataProvider::BinaryFileDataProvider(const std::string& prepath) : FolderDataProvider(prepath) {
    std::error_code error;
    std::filesystem::create_directories(Folder(), error);
    if (error) {
        throw IOException("Could not create the folder '" + prepath + "': " + error.message());
    }
}

EntryRead BinaryFileDataProvider::ReadEntry(const std::string& key, DataSlot& slot) const {
    const auto path = GetPath(key);
    return path ? Read(*path, slot) : EntryMissing();
}

void BinaryFileDataProvider::SetEntryAtPath(const std::filesystem::path& fullPath, const DataValue& value) {
    Bytes bytes;
    if (const Bytes* raw = value.RawBytes()) {
        bytes = *raw;
    } else {
        try {
            bytes = ObjectSerializer::Serialize(value);
        } catch (const SerializationException& e) {
            EngineConsole::LogError(std::string("Failed to serialize. Reason: ") + e.what());
            return;
        }
    }
    AtomicFile::WriteAllBytes(fullPath, bytes);
}

EntryRead BinaryFileDataProvider::ReadEntryAtPath(const std::filesystem::path& fullPath,
                                                  DataSlot& slot) const {
    std::error_code error;
    if (!std::filesystem::exists(fullPath, error)) {
        return EntryMissing();
    }
    return Read(fullPath, slot);
}

EntryRead BinaryFileDataProvider::Read(const std::filesystem::path& path, DataSlot& slot) const {
    Bytes bytes;
    try {
        bytes = FolderFiles::ReadAll(path);
    } catch (const IOException& e) {
        EngineConsole::Log(e.what());
        std::error_code error;
        return std::filesystem::exists(path, error) ? EntryUnreadable(e.what()) : EntryMissing();
    }
    if (slot.IsByteArray()) {
        slot.SetFromBytes(std::move(bytes));
        return {};
    }
    try {
        ObjectSerializer::Deserialize(bytes, slot);
    } catch (const SerializationException& e) {
        const std::string message = std::string("Failed to deserialize. Reason: ") + e.what();
        EngineConsole::LogError(message);
        return EntryUnreadable(message);
    }
    return {};
}

} // namespace Corvane::DataManagement
