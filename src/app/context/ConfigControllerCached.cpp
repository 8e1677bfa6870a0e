/*
 * Answers typed configuration reads from memory and forwards the other calls straight to the
 * wrapped controller. Each TryGet method goes through Cached, which asks Find first, runs the
 * lookup only on a miss and passes what it found to Store. The kind picks the map, so one key read
 * as an int and then as a float costs two lookups and leaves two entries.
 */
#include "app/context/ConfigControllerCached.h"

#include "base/Exceptions.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun {

ConfigControllerCached::ConfigControllerCached(std::shared_ptr<Platform::IConfigController> implementation)
    : _implementation(std::move(implementation)) {
    // Refused at construction, since the methods below dereference the pointer without a check.
    if (!_implementation) {
        throw Base::ArgumentNullException("configController");
    }
}

// Defined here because the header includes only json_fwd.hpp, and destroying the cached variants
// needs the complete json type.
ConfigControllerCached::~ConfigControllerCached() = default;

bool ConfigControllerCached::IsInitialized() const {
    return _implementation->IsInitialized();
}
Core::CInitializedEvent& ConfigControllerCached::Initialized() {
    return _implementation->Initialized();
}
void ConfigControllerCached::Initialize() {
    _implementation->Initialize();
}
Base::Event<>& ConfigControllerCached::ConfigUpdated() {
    return _implementation->ConfigUpdated();
}
bool ConfigControllerCached::IsConfigLoaded() {
    return _implementation->IsConfigLoaded();
}
std::optional<std::string> ConfigControllerCached::GetParamDictionaryJson() {
    return _implementation->GetParamDictionaryJson();
}

const ConfigControllerCached::CachedValue* ConfigControllerCached::Find(Kind kind,
                                                                        std::string_view key) const {
    const auto map = std::ranges::find(_cache, kind, &std::pair<Kind, Map>::first);
    if (map == _cache.end()) {
        return nullptr;
    }
    const auto found = map->second.find(std::string(key));
    return found == map->second.end() ? nullptr : &found->second;
}

void ConfigControllerCached::Store(Kind kind, std::string_view key, CachedValue value) {
    auto map = std::ranges::find(_cache, kind, &std::pair<Kind, Map>::first);
    if (map == _cache.end()) {
        _cache.emplace_back(kind, Map());
        map = std::prev(_cache.end());
    }
    map->second.insert_or_assign(std::string(key), std::move(value));
    // Raised after the insert, so a handler that reads the same key and kind gets the cached value
    // and starts no second lookup.
    _cacheUpdated.Invoke();
}

template <typename T, typename Lookup>
std::optional<T> ConfigControllerCached::Cached(Kind kind, std::string_view key, Lookup lookup) {
    if (const CachedValue* value = Find(kind, key)) {
        // The variant holds a T here because each kind is always paired with one type, Kind::Float
        // with float for example; a new kind must keep to that or the get throws.
        return std::get<T>(*value);
    }
    std::optional<T> found = lookup();
    if (found) {
        Store(kind, key, *found);
    }
    return found;
}

std::optional<std::int32_t> ConfigControllerCached::TryGetInt(std::string_view key) {
    return Cached<std::int32_t>(Kind::Int, key, [&] { return _implementation->TryGetInt(key); });
}

std::optional<float> ConfigControllerCached::TryGetFloat(std::string_view key) {
    return Cached<float>(Kind::Float, key, [&] { return _implementation->TryGetFloat(key); });
}

std::optional<Platform::ConfigText> ConfigControllerCached::TryGetText(std::string_view key) {
    return Cached<Platform::ConfigText>(Kind::Text, key, [&] { return _implementation->TryGetText(key); });
}

std::optional<nlohmann::json> ConfigControllerCached::TryGetObject(std::string_view key) {
    return Cached<nlohmann::json>(Kind::Object, key, [&] { return _implementation->TryGetObject(key); });
}

std::optional<nlohmann::json> ConfigControllerCached::TryGetMergedValue(std::string_view key,
                                                                        const nlohmann::json& defaultValue) {
    return Cached<nlohmann::json>(Kind::Merged, key,
                                  [&] { return _implementation->TryGetMergedValue(key, defaultValue); });
}

std::optional<ConfigControllerCached::CachedValue>
ConfigControllerCached::IsCached(std::string_view key) const {
    // Answers from memory alone. If the first value ever cached was a float, the Float map comes
    // first, and a key held as both float and int gives its float.
    for (const auto& [kind, map] : _cache) {
        if (const auto found = map.find(std::string(key)); found != map.end()) {
            return found->second;
        }
    }
    return std::nullopt;
}

} // namespace Corvane::Tallyrun
