/*
 * Turns remote configuration values into typed parameters with defaults. ReadBool, ReadInt and
 * ReadText look up the table row through EntryOfFamily, which throws when the read doesn't fit the
 * row, then fetch the value by its key. A number outside its range is reported through
 * SendGameDataError and replaced by the row's default. Getters that combine several parameters are
 * built on these reads, while the bet's float factors go straight to the configuration.
 */
#include "economy/params/ExtendedParamsProvider.h"

#include "base/Exceptions.h"
#include "core/api/NoGameErrors.h"
#include "core/data/RequiredArgument.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Economy {

using ExtendedParamsConstants::Entry;

namespace {

// Names the checks that aren't integers, so a new ParamCheck counts as an integer unless it is
// added here; Checked would then let any value of it through.
bool IsIntCheck(ParamCheck check) {
    return check != ParamCheck::Bool && check != ParamCheck::Text && check != ParamCheck::Record;
}

// Catches a mistake in the calling code, not in the configuration: ReadInt(Param::CoinsEnabled)
// throws with the key in its message. As `fits` is a plain function pointer, the lambdas passed in
// can't capture.
const ParamEntry& EntryOfFamily(Param param, bool (*fits)(ParamCheck), const char* read) {
    const ParamEntry& entry = Entry(param);
    if (!fits(entry.Check)) {
        throw Base::InvalidOperationException(std::string(read) + " of \"" + std::string(entry.Key) +
                                              "\", which is not of that type");
    }
    return entry;
}

} // namespace

// Both configurations pass through RequiredArgument, the error sender through NoGameErrors::Or;
// SendGameDataError then calls the sender without a null check.
ExtendedParamsProvider::ExtendedParamsProvider(
    std::shared_ptr<Platform::IConfigController> configController,
    std::shared_ptr<Platform::IConfigController> configControllerCached,
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errorsSender)
    : _configController(DataManagement::RequiredArgument(std::move(configController), "configController")),
      _configControllerCached(
          DataManagement::RequiredArgument(std::move(configControllerCached), "configControllerCached")),
      _errorsSender(Platform::NoGameErrors::Or(std::move(errorsSender))) {}

void ExtendedParamsProvider::SendGameDataError(std::string_view paramName, std::int32_t value,
                                               std::string_view message) const {
    // Mutes the report alone; callers still replace the bad value.
    if (!_shouldSendErrorsToAnalytics) {
        return;
    }
    // The number is appended to the message, which is why the callers' texts end in a colon and a
    // space: "Incorrect bool value: 2".
    _errorsSender->SendGameDataError("game_config", 1, Platform::ExceptionReason::invalid_value, paramName,
                                     std::string(message) + std::to_string(value));
}

// Takes the check apart from the entry because ReadInt has already resolved CoinsDependent.
// Switching on entry.Check would send those rows to the default case, with no range applied.
std::int32_t ExtendedParamsProvider::Checked(const ParamEntry& entry, std::int32_t value,
                                             ParamCheck check) const {
    switch (check) {
    case ParamCheck::NonNegative:
        if (value < 0) {
            SendGameDataError(entry.Key, value, "Value is less than a zero: ");
            return entry.Default;
        }
        return value;
    case ParamCheck::Positive:
        if (value <= 0) {
            SendGameDataError(entry.Key, value, "Value is less or equals zero: ");
            return entry.Default;
        }
        return value;
    default:
        return value;
    }
}

bool ExtendedParamsProvider::ReadBool(Param param) const {
    const ParamEntry& entry = EntryOfFamily(
        param, [](ParamCheck check) { return check == ParamCheck::Bool; }, "A bool read");
    const std::int32_t value = _configController->GetConfigValue(entry.Key, entry.Default);
    if (value == 0 || value == 1) {
        return value == 1;
    }
    SendGameDataError(entry.Key, value, "Incorrect bool value: ");
    return entry.Default == 1;
}

// Follows the rule of ReadBool for a key and default given by the caller, so it needs no table
// row.
bool ExtendedParamsProvider::GetBoolValue(std::string_view key, bool defaultValue) const {
    const std::int32_t value = _configController->GetConfigValue(key, defaultValue ? 1 : 0);
    if (value == 0 || value == 1) {
        return value == 1;
    }
    SendGameDataError(key, value, "Incorrect bool value: ");
    return defaultValue;
}

std::int32_t ExtendedParamsProvider::ReadInt(Param param) const {
    const ParamEntry& entry = EntryOfFamily(param, IsIntCheck, "An integer read");
    // The coins switch is read first, as a bool read of its own.
    const ParamCheck check = entry.Check != ParamCheck::CoinsDependent ? entry.Check
                             : GetAreCoinsEnabled()                    ? ParamCheck::Positive
                                                                       : ParamCheck::NonNegative;
    auto& controller = entry.Check == ParamCheck::CachedInt ? *_configControllerCached : *_configController;
    return Checked(entry, controller.GetConfigValue(entry.Key, entry.Default), check);
}

std::optional<std::string> ExtendedParamsProvider::ReadText(Param param) const {
    const ParamEntry& entry = EntryOfFamily(
        param, [](ParamCheck check) { return check == ParamCheck::Text; }, "A text read");
    const std::optional<Platform::ConfigText> text = _configController->TryGetText(entry.Key);
    // An absent text and a configured null differ: the first gets TextDefault here, the second
    // goes on to the return below and reads as none.
    if (!text) {
        return entry.TextDefault ? std::optional<std::string>(entry.TextDefault) : std::nullopt;
    }
    return *text;
}

InteractionParams ExtendedParamsProvider::GetInteractionParamsSlow() const {
    const ParamEntry& entry = Entry(Param::InteractionSlow);
    const std::optional<nlohmann::json> record = _configController->TryGetObject(entry.Key);
    if (!record) {
        return ExtendedParamsConstants::DefaultInteractionParams;
    }
    const std::optional<InteractionParams> params = InteractionParams::FromRecord(*record);
    // IsValid is asked after the null test, so a record that couldn't be converted isn't
    // dereferenced.
    return params && params->IsValid() ? *params : ExtendedParamsConstants::DefaultInteractionParams;
}

std::int32_t ExtendedParamsProvider::GetCoinsBoxCountMin() const {
    const std::int32_t min = ReadInt(Param::CoinsBoxCountMin);
    const std::int32_t max = ReadInt(Param::CoinsBoxCountMax);
    // Reports the conflict under the minimum's key and changes neither value: with 10 and 4 the
    // caller still gets 10.
    if (max < min) {
        SendGameDataError(Entry(Param::CoinsBoxCountMin).Key, min, "Min value is more than max: ");
    }
    return min;
}

std::int32_t ExtendedParamsProvider::GetHintsInstallCount() const {
    // Gives free hints unless boosters can be bought for coins. With the built-in defaults coins
    // are off, so the result is 3. With coins and boosters_for_coins on it is 0, unless the store
    // is on and doesn't sell boosters for coins.
    if (!GetAreCoinsEnabled() || !GetCanUserBuyBoosters() ||
        (GetIsStoreEnabled() && !GetCanStoreUserBuyBoosters())) {
        return ReadInt(Param::HintsStartCount);
    }
    return 0;
}

bool ExtendedParamsProvider::GetUseMatchAnimation() const {
    // The coloured animation implies the plain one, so either switch is enough.
    return ReadBool(Param::MatchAnimation) || GetUseColoredMatchAnimation();
}

std::string ExtendedParamsProvider::GetNewFieldBalance() const {
    // A configured null ends up as an empty string, not as the table's file name.
    return ReadText(Param::NewFieldBalance).value_or(std::string());
}

// Like the two factors below, returned as configured, with no range check or report.
float ExtendedParamsProvider::GetExtraChallengeBetMinFactor() const {
    return _configController->GetConfigValue("extra_challenge_bet_min_factor", 0.2F);
}

float ExtendedParamsProvider::GetExtraChallengeBetMaxFactor() const {
    return _configController->GetConfigValue("extra_challenge_bet_max_factor", 0.6F);
}

float ExtendedParamsProvider::GetExtraChallengeRtpReduceFactor() const {
    return _configController->GetConfigValue("extra_challenge_rtp_reduce_factor", 0.95F);
}

} // namespace Corvane::Tallyrun::Economy
