#include "core/data/EncryptedFileDataProvider.h"

#include "base/Exceptions.h"
#include "core/crypto/CryptographicException.h"
#include "core/data/AtomicFile.h"
#include "core/data/ContainedPath.h"
#include "core/data/FolderFiles.h"
#include "core/data/IOException.h"
#include "core/data/RequiredArgument.h"
#include "core/data/StoredText.h"
#include "core/log/EngineConsole.h"

namespace Corvane::DataManagement {

namespace {

// Whole path components, so "/assets2" does not lie inside "/assets".
bool LiesInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    if (folder.empty()) {
        return false;
    }
    const auto inner = std::filesystem::absolute(path).lexically_normal();
    const auto outer = std::filesystem::absolute(folder).lexically_normal();
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) {
            continue; // the trailing separator of "dir/"
        }
        if (i == inner.end() || *i != *o) {
            return false;
        }
    }
    return true;
}

// The arguments are checked in their order, the folder last (by the base).
const std::string& FolderAfterChecks(const std::shared_ptr<const Json::IJsonProvider>& jsonProvider,
                                     const std::shared_ptr<const Crypto::ICryptoProvider>& cryptoProvider,
                                     const std::string& prepath) {
    RequiredArgument(jsonProvider, "jsonProvider");
    RequiredArgument(cryptoProvider, "cryptoProvider");
    return prepath;
}

} // namespace

EncryptedFileDataProvider::EncryptedFileDataProvider(
    std::shared_ptr<const Json::IJsonProvider> jsonProvider,
    std::shared_ptr<const Crypto::ICryptoProvider> cryptoProvider, const std::string& prepath,
    std::string extension, const std::filesystem::path& streamingAssetsDirectory)
    : FolderDataProvider(FolderAfterChecks(jsonProvider, cryptoProvider, prepath)),
      _jsonProvider(std::move(jsonProvider)), _cryptoProvider(std::move(cryptoProvider)),
      _extension(std::move(extension)), _isStreaming(LiesInside(prepath, streamingAssetsDirectory)) {}

std::optional<std::filesystem::path> EncryptedFileDataProvider::GetPath(const std::string& key) const {
    if (key.empty()) {
        return std::nullopt;
    }
    return ContainedPath(Folder(), _extension.empty() ? key : key + "." + _extension);
}

void EncryptedFileDataProvider::SetEntryAtPath(const std::filesystem::path& fullPath,
                                               const DataValue& value) {
    if (_isStreaming) {
        return;
    }
    const std::string text = value.ValueText(*_jsonProvider);
    try {
        AtomicFile::WriteAllBytes(fullPath, _cryptoProvider->EncryptString(text));
    } catch (const Base::ArgumentException& e) {
        Log::EngineConsole::LogError(e.what());
    } catch (const IOException& e) {
        Log::EngineConsole::LogError(e.what());
    }
}

EntryRead EncryptedFileDataProvider::ReadEntryAtPath(const std::filesystem::path& fullPath,
                                                     DataSlot& slot) const {
    std::error_code error;
    if (!std::filesystem::exists(fullPath, error)) {
        return EntryMissing();
    }
    Bytes cipher;
    try {
        cipher = FolderFiles::ReadAll(fullPath);
    } catch (const IOException& e) {
        Log::EngineConsole::LogError(e.what());
        return EntryUnreadable(e.what());
    }
    return ReadStoredText(fullPath.string(), *_jsonProvider, slot, [this, &cipher] {
        // An emptied file (a full disk, a cut copy) is damaged data, not a
        // caller's missing argument.
        if (cipher.empty()) {
            throw Crypto::CryptographicException("The enciphered data has a wrong length.");
        }
        return _cryptoProvider->DecryptString(cipher);
    });
}

} // namespace Corvane::DataManagement
