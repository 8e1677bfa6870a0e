#pragma once

#include "core/crypto/ICryptoProvider.h"
#include "core/data/IDataProvider.h"
#include "core/data/PreferencesStore.h"
#include "core/di/Bindable.h"
#include "core/json/IJsonProvider.h"

#include <memory>

namespace Corvane::DataManagement {

// Enciphered entries in the preferences store. An entry's name is the crypto
// provider's entry key of the key text (a keyed digest: stable, and telling
// nothing of the text); its text is Encrypt(value text). An absent or empty
// entry gives the default; an empty value text cannot be enciphered and is
// refused with ArgumentNullException; deciphering and conversion failures
// reach the caller. For the main thread.
class EncryptedPrefsDataProvider : public virtual Core::Bindable, public IDataProvider {
public:
    // Refused with ArgumentNullException naming the first missing one:
    // "jsonProvider", "cryptoProvider", "preferences".
    EncryptedPrefsDataProvider(std::shared_ptr<const Json::IJsonProvider> jsonProvider,
                               std::shared_ptr<const Crypto::ICryptoProvider> cryptoProvider,
                               std::shared_ptr<PreferencesStore> preferences);

    // Base64 of the enciphered text, and its inverse.
    std::string Encrypt(const std::string& str) const;
    std::string Decrypt(const std::string& encStr) const;
    // The preferences entry that holds a key's value.
    std::string EntryKey(const std::string& key) const;

    // Clears the whole store, entries of every other user included.
    void DeleteAll() override;
    void ForceSave() override;

    void SetEntry(const std::string& key, const DataValue& value) override;
    DataManagement::EntryRead ReadEntry(const std::string& key, DataSlot& slot) const override;
    void DeleteEntry(const std::string& key) override;
    bool HasEntry(const std::string& key) const override;

private:
    const std::shared_ptr<const Json::IJsonProvider> _jsonProvider;
    const std::shared_ptr<const Crypto::ICryptoProvider> _cryptoProvider;
    const std::shared_ptr<PreferencesStore> _preferences;
};

} // namespace Corvane::DataManagement
