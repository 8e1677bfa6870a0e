/*
 * Hands a test's chosen parameter values to the code that reads them. Each getter reads its field
 * at the time of the call, so a change made mid-test shows in the next read. The fields are
 * independent except for the two toolbar flags, which IsHintToolbarType() combines.
 */
#pragma once

#include "economy/api/IExtendedParamsProvider.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Fakes {

// Remote parameters the test sets; all at their built-in defaults at first.
struct FakeExtendedParams final : public Tallyrun::Economy::IExtendedParamsProvider {
    bool ChooseBonusEnabled = false;
    bool DcLoTypeNew = false;
    bool NewSeedGenForDc = false;
    bool NewSeedGenForLo = false;
    bool SeededGenerator = false;
    bool RestartEnabled = false;
    bool HintToolbar = false;
    bool AddOnGameboard = false;
    bool NewFieldEnabled = false;
    // This text is handed out as it stands; nothing here opens or checks it.
    std::string NewFieldBalance = "newfield_balance.cvr";
    // Unset and empty are different answers: the optional is passed on as it is, so a test can
    // give no value or an empty text.
    std::optional<std::string> StagesDb;
    bool HammerEnabled = false;
    std::int32_t HammersStartCount = 2;
    std::int32_t HintsInstallCount = 3;
    bool HapticEnabledByDefault = false;
    // The finishes and the delay don't affect GetChooseBonusEnabled(), which reports its own flag;
    // weighing them together is left to the caller.
    std::int32_t ChooseBonusFinishes = 0;
    double ChooseBonusStartHoursDelay = 0;
    bool ChooseBonusAnimationEnabled = false;
    bool ChooseBonusShowCommonTags = false;
    std::string ChooseBonusBalance;
    // Reported as it is, whatever the games and days required below, because no progress is known
    // here.
    bool DigitPanel = true;
    std::int32_t DigitPanelGamesRequired = 3;
    std::int32_t DigitPanelDaysRequired = 0;

    bool GetChooseBonusEnabled() const override { return ChooseBonusEnabled; }
    bool GetIsDcLoTypeNew() const override { return DcLoTypeNew; }
    bool GetIsNewSeedGenEnabledForDc() const override { return NewSeedGenForDc; }
    bool GetIsNewSeedGenEnabledForLo() const override { return NewSeedGenForLo; }
    bool GetIsSeededGeneratorEnabled() const override { return SeededGenerator; }
    bool GetIsRestartEnabled() const override { return RestartEnabled; }
    // The gameboard type counts as a hint toolbar too: with AddOnGameboard true and HintToolbar
    // false, both this and IsAddOnGameboardType() are true, whereas HintToolbar alone turns on
    // just this one.
    bool IsHintToolbarType() const override { return HintToolbar || AddOnGameboard; }
    bool IsAddOnGameboardType() const override { return AddOnGameboard; }
    bool GetIsNewFieldEnabled() const override { return NewFieldEnabled; }
    std::string GetNewFieldBalance() const override { return NewFieldBalance; }
    std::optional<std::string> GetStagesDb() const override { return StagesDb; }
    bool GetIsHammerEnabled() const override { return HammerEnabled; }
    std::int32_t GetHammersStartCount() const override { return HammersStartCount; }
    std::int32_t GetHintsInstallCount() const override { return HintsInstallCount; }
    bool GetIsHapticEnabledByDefault() const override { return HapticEnabledByDefault; }
    std::int32_t GetChooseBonusFinishes() const override { return ChooseBonusFinishes; }
    double GetChooseBonusStartHoursDelay() const override { return ChooseBonusStartHoursDelay; }
    bool GetChooseBonusAnimationEnabled() const override { return ChooseBonusAnimationEnabled; }
    bool GetChooseBonusShowCommonTagsEnabled() const override { return ChooseBonusShowCommonTags; }
    std::string GetChooseBonusBalance() const override { return ChooseBonusBalance; }
    bool GetDigitGameViewPanel() const override { return DigitPanel; }
    std::int32_t GetDigitGameViewPanelGamesRequired() const override { return DigitPanelGamesRequired; }
    std::int32_t GetDigitGameViewPanelDaysRequired() const override { return DigitPanelDaysRequired; }
};

} // namespace Corvane::Fakes
