#include "core/data/EncryptedPrefsDataProvider.h"

#include "core/data/RequiredArgument.h"
#include "core/data/StoredText.h"

namespace Corvane::DataManagement {

EncryptedPrefsDataProvider::EncryptedPrefsDataProvider(
    std::shared_ptr<const Json::IJsonProvider> jsonProvider,
    std::shared_ptr<const Crypto::ICryptoProvider> cryptoProvider,
    std::shared_ptr<PreferencesStore> preferences)
    : _jsonProvider(RequiredArgument(std::move(jsonProvider), "jsonProvider")),
      _cryptoProvider(RequiredArgument(std::move(cryptoProvider), "cryptoProvider")),
      _preferences(RequiredArgument(std::move(preferences), "preferences")) {}

std::string EncryptedPrefsDataProvider::Encrypt(const std::string& str) const {
    return _cryptoProvider->GetEncryptedString(str);
}

std::string EncryptedPrefsDataProvider::Decrypt(const std::string& encStr) const {
    return _cryptoProvider->GetDecryptedString(encStr);
}

std::string EncryptedPrefsDataProvider::EntryKey(const std::string& key) const {
    return _cryptoProvider->GetEntryKey(key);
}

void EncryptedPrefsDataProvider::DeleteAll() {
    _preferences->DeleteAll();
}

void EncryptedPrefsDataProvider::ForceSave() {
    _preferences->Save();
}

void EncryptedPrefsDataProvider::SetEntry(const std::string& key, const DataValue& value) {
    _preferences->SetString(EntryKey(key), Encrypt(value.ValueText(*_jsonProvider)));
}

EntryRead EncryptedPrefsDataProvider::ReadEntry(const std::string& key, DataSlot& slot) const {
    const auto entry = _preferences->GetString(EntryKey(key));
    if (!entry || entry->empty()) {
        return EntryMissing();
    }
    return ReadStoredText(key, *_jsonProvider, slot, [this, &entry] { return Decrypt(*entry); });
}

void EncryptedPrefsDataProvider::DeleteEntry(const std::string& key) {
    _preferences->DeleteKey(EntryKey(key));
}

bool EncryptedPrefsDataProvider::HasEntry(const std::string& key) const {
    return _preferences->HasKey(EntryKey(key));
}

} // namespace Corvane::DataManagement
