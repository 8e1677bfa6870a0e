#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Economy {

// The remote parameters of the seed sources and the start patterns. Each
// getter reads the current configuration and falls back to its built-in
// default (given beside it) when the key is absent or invalid.
class ISeedsParamsProvider {
public:
    virtual ~ISeedsParamsProvider() = default;

    // "first_session_enabled", false.
    virtual bool GetIsFirstSessionEnabled() const = 0;
    // "first_session_field", none: a seed text or a board in Base64.
    virtual std::optional<std::string> GetFirstSessionField() const = 0;
    // "vsc_enabled", false: start patterns for default games.
    virtual bool GetIsVscEnabled() const = 0;
    // "vsc_config", none: the name of the downloaded pattern package.
    virtual std::optional<std::string> GetVscConfig() const = 0;
    // "smart_seeds_enabled", false.
    virtual bool GetIsSmartSeedsEnabled() const = 0;
    // "smart_seeds_type", 0: 0 seed sequences, 1 auto-balance.
    virtual std::int32_t GetSmartSeedsType() const = 0;
    // "smart_seeds_balance", none: the name of the downloaded smart-seed configuration.
    virtual std::optional<std::string> GetSmartSeedsBalance() const = 0;
};

} // namespace Corvane::Tallyrun::Economy
