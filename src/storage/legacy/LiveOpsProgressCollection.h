#pragma once

#include "core/data/IDataProvider.h"
#include "core/json/JsonFwd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::LiveOps {

// Where the legacy module kept one progress record per event and record type.
// Record types name themselves with a static TypeName. The typed operations
// need the JSON form header of core/json (JsonForm) where they are used.
class ILiveOpsProgressCollection {
public:
    virtual ~ILiveOpsProgressCollection() = default;

    // The stored document of the record `typeName` of event `id`; null when
    // there is none.
    virtual nlohmann::json GetProgressDocument(const std::string& typeName, const std::string& id) const = 0;

    // The stored record, or none when absent or not of T's form.
    template <typename T> std::optional<T> GetProgress(std::int32_t id) const {
        return Convert<T>(GetProgressDocument(T::TypeName, std::to_string(id)));
    }
    template <typename T> std::optional<T> GetProgress(const std::string& id) const {
        return Convert<T>(GetProgressDocument(T::TypeName, id));
    }

protected:
    template <typename T> static std::optional<T> Convert(const nlohmann::json& document) {
        std::optional<T> value;
        ReadDocument(document, [&value](const auto& present) { value = Json::JsonForm<T>::Read(present); });
        return value;
    }
    // Runs `read` unless the document is null; an error of the JSON library
    // in it is dropped (the value stays none), any other passes through.
    static void ReadDocument(const nlohmann::json& document,
                             const std::function<void(const nlohmann::json&)>& read);
};

// The list of keys the collection has stored, kept under "LiveOpsProgressIdsKey".
struct LiveOpsDataIds {
    std::vector<std::string> ids;

    bool operator==(const LiveOpsDataIds&) const = default;
};
void to_json(nlohmann::json& json, const LiveOpsDataIds& value);
void from_json(const nlohmann::json& json, LiveOpsDataIds& value);

// The game's collection over its key-value provider: each record under the
// key TypeName + "LiveOpsProgress_" + the event id.
class LiveOpsProgressCollection : public ILiveOpsProgressCollection {
public:
    static constexpr const char* _LiveOpsProgressKey = "LiveOpsProgress_";
    static constexpr const char* _LiveOpsDataIdsKey = "LiveOpsProgressIdsKey";

    // Throws ArgumentNullException "dataProvider" for a null provider.
    explicit LiveOpsProgressCollection(std::shared_ptr<DataManagement::IDataProvider> dataProvider);

    nlohmann::json GetProgressDocument(const std::string& typeName, const std::string& id) const override;

    static std::string GetKey(const std::string& typeName, const std::string& id) {
        return typeName + _LiveOpsProgressKey + id;
    }
    template <typename T> static std::string GetKey(std::int32_t id) {
        return GetKey(T::TypeName, std::to_string(id));
    }

    template <typename T> void SetProgress(std::int32_t id, const T& progress) {
        WriteDocument(GetKey<T>(id),
                      [&progress](auto& document) { Json::JsonForm<T>::Write(progress, document); });
    }
    // False when the key was never stored by this collection.
    template <typename T> bool DeleteProgress(std::int32_t id) { return DeleteKey(GetKey<T>(id)); }
    // Deletes every stored key, whatever its type; false when there was none.
    template <typename T> bool DeleteAll() { return DeleteAllKeys(); }
    // Every stored key's value read as T, in storing order; values that are
    // absent or not of T's form are left out.
    template <typename T> std::vector<T> GetAll() const {
        std::vector<T> all;
        for (const std::string& key : _liveOpsIds.ids) {
            std::optional<T> value;
            ReadStored(key, [&value](const auto& document) { value = Convert<T>(document); });
            if (value) {
                all.push_back(std::move(*value));
            }
        }
        return all;
    }

    const LiveOpsDataIds& Ids() const { return _liveOpsIds; }

private:
    nlohmann::json Document(const std::string& key) const;
    // Hands `read` the document stored under `key` (null when none).
    void ReadStored(const std::string& key, const std::function<void(const nlohmann::json&)>& read) const;
    void SetDocument(const std::string& key, const nlohmann::json& document);
    // Stores the document `write` fills in under `key`.
    void WriteDocument(const std::string& key, const std::function<void(nlohmann::json&)>& write);
    bool DeleteKey(const std::string& key);
    bool DeleteAllKeys();
    void StoreIds();

    std::shared_ptr<DataManagement::IDataProvider> _dataProvider;
    LiveOpsDataIds _liveOpsIds;
};

} // namespace Corvane::LiveOps
