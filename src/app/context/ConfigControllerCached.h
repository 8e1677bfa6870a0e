#pragma once

#include "base/Event.h"
#include "session/api/platform/IConfigController.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace Corvane::Tallyrun {

// Remote configuration with a per-type cache in front: the first successful
// read of a key as a type asks the wrapped controller, later reads of the
// same key and type are answered from the cache. A lookup that finds nothing
// caches nothing. The cache is never dropped: a value read once is served
// for the rest of the run, so values that arrive with a configuration update
// are seen at the next start (what a screen read at its start stays as it
// was). Main thread only; the cache is not guarded.
class ConfigControllerCached final : public Platform::IConfigController {
public:
    using CachedValue = std::variant<std::int32_t, float, Platform::ConfigText, nlohmann::json>;

    explicit ConfigControllerCached(std::shared_ptr<Platform::IConfigController> implementation);
    ~ConfigControllerCached() override;

    bool IsInitialized() const override;
    Core::CInitializedEvent& Initialized() override;
    void Initialize() override;
    Base::Event<>& ConfigUpdated() override;
    bool IsConfigLoaded() override;
    std::optional<std::string> GetParamDictionaryJson() override;

    std::optional<std::int32_t> TryGetInt(std::string_view key) override;
    std::optional<float> TryGetFloat(std::string_view key) override;
    std::optional<Platform::ConfigText> TryGetText(std::string_view key) override;
    std::optional<nlohmann::json> TryGetObject(std::string_view key) override;
    // Cached under the key alone: the first default merged into is the one
    // served until the cache is dropped.
    std::optional<nlohmann::json> TryGetMergedValue(std::string_view key,
                                                    const nlohmann::json& defaultValue) override;

    // The value first cached under `key`, looking through the per-type maps
    // in the order their types were first cached.
    std::optional<CachedValue> IsCached(std::string_view key) const;

    // Raised after a value is stored in the cache.
    Base::Event<>& CacheUpdated() { return _cacheUpdated; }

private:
    // Which lookup a map belongs to; merged values have their own map since
    // they depend on a default.
    enum class Kind { Int, Float, Text, Object, Merged };
    using Map = std::unordered_map<std::string, CachedValue>;

    const CachedValue* Find(Kind kind, std::string_view key) const;
    void Store(Kind kind, std::string_view key, CachedValue value);
    template <typename T, typename Lookup>
    std::optional<T> Cached(Kind kind, std::string_view key, Lookup lookup);

    const std::shared_ptr<Platform::IConfigController> _implementation;
    std::vector<std::pair<Kind, Map>> _cache;
    Base::Event<> _cacheUpdated;
};

} // namespace Corvane::Tallyrun
