/*
 * Hands seed-source parameters from public fields to code that reads them through
 * ISeedsParamsProvider. Each getter copies its field at the moment of the call, so a test can
 * change a value between two reads.
 */
#pragma once

#include "economy/api/ISeedsParamsProvider.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Fakes {

// Seed-source parameters the test sets; all at their built-in defaults at first.
struct FakeSeedsParams final : public Tallyrun::Economy::ISeedsParamsProvider {
    bool FirstSessionEnabled = false;
    // Empty optional until set, which a reader can tell apart from an empty string.
    std::optional<std::string> FirstSessionField;
    bool VscEnabled = false;
    std::optional<std::string> VscConfig;
    bool SmartSeedsEnabled = false;
    std::int32_t SmartSeedsType = 0;
    std::optional<std::string> SmartSeedsBalance;

    bool GetIsFirstSessionEnabled() const override { return FirstSessionEnabled; }
    std::optional<std::string> GetFirstSessionField() const override { return FirstSessionField; }
    bool GetIsVscEnabled() const override { return VscEnabled; }
    std::optional<std::string> GetVscConfig() const override { return VscConfig; }
    bool GetIsSmartSeedsEnabled() const override { return SmartSeedsEnabled; }
    // Returned as set even while SmartSeedsEnabled is false; the getters do not check one field
    // against another.
    std::int32_t GetSmartSeedsType() const override { return SmartSeedsType; }
    std::optional<std::string> GetSmartSeedsBalance() const override { return SmartSeedsBalance; }
};

} // namespace Corvane::Fakes
