/*
 * Answers the IExtendedParamsProvider getters with fixed values and reads no configuration, so it
 * holds no state and the answers never change. The values are not always the built-in defaults
 * that the interface gives beside each key.
 */
#pragma once

#include "economy/api/IExtendedParamsProvider.h"

namespace Corvane::Tallyrun::Economy {

// No extended parameters: every feature they switch is off, every count is
// zero and every text empty.
class NoExtendedParams final : public IExtendedParamsProvider {
public:
    bool GetChooseBonusEnabled() const override { return false; }
    bool GetIsDcLoTypeNew() const override { return false; }
    bool GetIsNewSeedGenEnabledForDc() const override { return false; }
    bool GetIsNewSeedGenEnabledForLo() const override { return false; }
    bool GetIsSeededGeneratorEnabled() const override { return false; }
    bool GetIsRestartEnabled() const override { return false; }
    // This and the next getter describe one key in the interface; both false fits its default 0,
    // which is neither above 0 nor equal to 2.
    bool IsHintToolbarType() const override { return false; }
    bool IsAddOnGameboardType() const override { return false; }
    bool GetIsNewFieldEnabled() const override { return false; }
    std::string GetNewFieldBalance() const override { return {}; }
    // None, not an empty text, so a caller can tell that there is no database name at all.
    std::optional<std::string> GetStagesDb() const override { return std::nullopt; }
    bool GetIsHammerEnabled() const override { return false; }
    // Differs from the interface's default of 2: no hammers are given here.
    std::int32_t GetHammersStartCount() const override { return 0; }
    std::int32_t GetHintsInstallCount() const override { return 0; }
    bool GetIsHapticEnabledByDefault() const override { return false; }
    std::int32_t GetChooseBonusFinishes() const override { return 0; }
    double GetChooseBonusStartHoursDelay() const override { return 0.0; }
    bool GetChooseBonusAnimationEnabled() const override { return false; }
    bool GetChooseBonusShowCommonTagsEnabled() const override { return false; }
    std::string GetChooseBonusBalance() const override { return {}; }
    // The interface's default is true; the two zero requirements below do not turn the panel on.
    bool GetDigitGameViewPanel() const override { return false; }
    std::int32_t GetDigitGameViewPanelGamesRequired() const override { return 0; }
    std::int32_t GetDigitGameViewPanelDaysRequired() const override { return 0; }
};

} // namespace Corvane::Tallyrun::Economy
