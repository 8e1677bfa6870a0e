#pragma once

#include "core/crypto/ICryptoProvider.h"
#include "core/data/FolderDataProvider.h"
#include "core/json/IJsonProvider.h"

#include <memory>

namespace Corvane::DataManagement {

// One enciphered file per key: "<folder>/<key>.<extension>" (no dot when the
// extension is empty) holding the crypto provider's bytes of the value text
// (the invariant text of a simple value, the JSON text of any other).
// Writes are atomic. A folder inside the read-only shipped assets is never
// written.
//
// Writing: a JSON failure reaches the caller; a failure to encipher (an
// empty text) or to write is logged as an error and the file stays as it was.
// Reading: an empty key or a missing file gives the default (Missing); a file
// that cannot be read, does not decipher (another password, salt or damaged
// bytes) or does not convert is logged as an error and gives the default
// (Unreadable). For the main thread.
class EncryptedFileDataProvider : public FolderDataProvider {
public:
    // Refused with ArgumentNullException naming the first missing one:
    // "jsonProvider", "cryptoProvider", "prepath" (empty). The folder is
    // read-only when it lies inside `streamingAssetsDirectory` (when given).
    EncryptedFileDataProvider(std::shared_ptr<const Json::IJsonProvider> jsonProvider,
                              std::shared_ptr<const Crypto::ICryptoProvider> cryptoProvider,
                              const std::string& prepath, std::string extension,
                              const std::filesystem::path& streamingAssetsDirectory = {});

    std::optional<std::filesystem::path> GetPath(const std::string& key) const override;
    bool IsStreaming() const { return _isStreaming; }

    void SetEntryAtPath(const std::filesystem::path& fullPath, const DataValue& value) override;
    EntryRead ReadEntryAtPath(const std::filesystem::path& fullPath, DataSlot& slot) const override;

private:
    const std::shared_ptr<const Json::IJsonProvider> _jsonProvider;
    const std::shared_ptr<const Crypto::ICryptoProvider> _cryptoProvider;
    const std::string _extension;
    const bool _isStreaming;
};

} // namespace Corvane::DataManagement
