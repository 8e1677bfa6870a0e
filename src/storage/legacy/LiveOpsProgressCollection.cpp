#include "storage/legacy/LiveOpsProgressCollection.h"

#include "base/Exceptions.h"
#include "core/extensions/CoreListExt.h"
#include "core/json/JsonForm.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Corvane::LiveOps {

void to_json(nlohmann::json& json, const LiveOpsDataIds& value) {
    json = {{"ids", value.ids}};
}

void from_json(const nlohmann::json& json, LiveOpsDataIds& value) {
    value = {};
    if (const auto it = json.find("ids"); it != json.end() && !it->is_null()) {
        it->get_to(value.ids);
    }
}

void ILiveOpsProgressCollection::ReadDocument(const nlohmann::json& document,
                                              const std::function<void(const nlohmann::json&)>& read) {
    if (document.is_null()) {
        return;
    }
    try {
        read(document);
    } catch (const nlohmann::json::exception&) {
    }
}

LiveOpsProgressCollection::LiveOpsProgressCollection(
    std::shared_ptr<DataManagement::IDataProvider> dataProvider)
    : _dataProvider(std::move(dataProvider)) {
    if (!_dataProvider) {
        throw Base::ArgumentNullException("dataProvider");
    }
    _liveOpsIds = Convert<LiveOpsDataIds>(Document(_LiveOpsDataIdsKey)).value_or(LiveOpsDataIds{});
}

nlohmann::json LiveOpsProgressCollection::GetProgressDocument(const std::string& typeName,
                                                              const std::string& id) const {
    return Document(GetKey(typeName, id));
}

nlohmann::json LiveOpsProgressCollection::Document(const std::string& key) const {
    return _dataProvider->GetValue<nlohmann::json>(key, nlohmann::json());
}

void LiveOpsProgressCollection::ReadStored(const std::string& key,
                                           const std::function<void(const nlohmann::json&)>& read) const {
    read(Document(key));
}

void LiveOpsProgressCollection::WriteDocument(const std::string& key,
                                              const std::function<void(nlohmann::json&)>& write) {
    nlohmann::json document;
    write(document);
    SetDocument(key, document);
}

void LiveOpsProgressCollection::SetDocument(const std::string& key, const nlohmann::json& document) {
    _dataProvider->SetValue(key, document);
    if (Extensions::CoreListExt::AddOnce(_liveOpsIds.ids, key)) {
        StoreIds();
    }
}

bool LiveOpsProgressCollection::DeleteKey(const std::string& key) {
    const auto it = std::find(_liveOpsIds.ids.begin(), _liveOpsIds.ids.end(), key);
    if (it == _liveOpsIds.ids.end()) {
        return false;
    }
    _dataProvider->Delete(key);
    _liveOpsIds.ids.erase(it);
    StoreIds();
    return true;
}

bool LiveOpsProgressCollection::DeleteAllKeys() {
    if (_liveOpsIds.ids.empty()) {
        return false;
    }
    for (const std::string& key : _liveOpsIds.ids) {
        _dataProvider->Delete(key);
    }
    _liveOpsIds.ids.clear();
    StoreIds();
    return true;
}

void LiveOpsProgressCollection::StoreIds() {
    _dataProvider->SetValue(_LiveOpsDataIdsKey, _liveOpsIds);
}

} // namespace Corvane::LiveOps
