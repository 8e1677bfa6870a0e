#pragma once

#include "core/data/IDataProvider.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Tournaments {

// The module's old key-value entries, one JSON text file per key under the
// persistent folder, as the game's text store keeps them. The module's
// start-up moves them into its own files and deletes them.
class TournamentsSimpleJsonProvider final : public DataManagement::IDataProvider {
public:
    explicit TournamentsSimpleJsonProvider(std::shared_ptr<DataManagement::IDataProvider> textStore)
        : _store(std::move(textStore)) {}

    // Deletes the module's old entries only: the game's store holds every
    // other saved file of the folder too.
    void DeleteAll() override;
    void ForceSave() override {}

    void SetEntry(const std::string& key, const DataManagement::DataValue& value) override {
        _store->SetEntry(key, value);
    }
    DataManagement::EntryRead ReadEntry(const std::string& key,
                                        DataManagement::DataSlot& slot) const override {
        return _store->ReadEntry(key, slot);
    }
    void DeleteEntry(const std::string& key) override { _store->DeleteEntry(key); }
    bool HasEntry(const std::string& key) const override { return _store->HasEntry(key); }

private:
    std::shared_ptr<DataManagement::IDataProvider> _store;
};

} // namespace Corvane::Tallyrun::Tournaments
