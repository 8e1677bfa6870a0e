#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/IDataProvider.h"

namespace Corvane::LiveOps {

// Where the legacy module kept one progress record per event and record type.
// Record types name themselves with a static TypeName.
class ILiveOpsProgressCollection {
public:
    virtual ~ILiveOpsProgressCollection() = default;

    // The stored document of the record `typeName` of event `id`; null when
    // there is none.
    virtual nlohmann::json GetProgressDocument(const std::string& typeName, const std::string& id) const = 0;

    // The stored record, or none when absent or not of T's form.
    template <typename T>
    std::optional<T> GetProgress(std::int32_t id) const {
        return Convert<T>(GetProgressDocument(T::TypeName, std::to_string(id)));
    }
    template <typename T>
    std::optional<T> GetProgress(const std::string& id) const {
        return Convert<T>(GetProgressDocument(T::TypeName, id));
    }

protected:
    template <typename T>
    static std::optional<T> Convert(const nlohmann::json& document) {
        if (document.is_null()) {
            return std::nullopt;
        }
        try {
            return document.get<T>();
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }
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
    template <typename T>
    static std::string GetKey(std::int32_t id) {
        return GetKey(T::TypeName, std::to_string(id));
    }

    template <typename T>
    void SetProgress(std::int32_t id, const T& progress) {
        SetDocument(GetKey<T>(id), nlohmann::json(progress));
    }
    // False when the key was never stored by this collection.
    template <typename T>
    bool DeleteProgress(std::int32_t id) {
        return DeleteKey(GetKey<T>(id));
    }
    // Deletes every stored key, whatever its type; false when there was none.
    template <typename T>
    bool DeleteAll() {
        return DeleteAllKeys();
    }
    // Every stored key's value read as T, in storing order; values that are
    // absent or not of T's form are left out.
    template <typename T>
    std::vector<T> GetAll() const {
        std::vector<T> all;
        for (const std::string& key : _liveOpsIds.ids) {
            if (std::optional<T> value = Convert<T>(Document(key))) {
                all.push_back(std::move(*value));
            }
        }
        return all;
    }

    const LiveOpsDataIds& Ids() const { return _liveOpsIds; }

private:
    nlohmann::json Document(const std::string& key) const;
    void SetDocument(const std::string& key, const nlohmann::json& document);
    bool DeleteKey(const std::string& key);
    bool DeleteAllKeys();
    void StoreIds();

    std::shared_ptr<DataManagement::IDataProvider> _dataProvider;
    LiveOpsDataIds _liveOpsIds;
};

} // namespace Corvane::LiveOps
