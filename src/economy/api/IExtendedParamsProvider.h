#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Economy {

// The game's typed remote parameters as the game session reads them. Each
// getter reads the current configuration and falls back to its built-in
// default (given beside it) when the key is absent or invalid.
class IExtendedParamsProvider {
public:
    virtual ~IExtendedParamsProvider() = default;

    // "choose_bonus_enabled", false.
    virtual bool GetChooseBonusEnabled() const = 0;
    // "dclo_type", false: daily-challenge and event levels made of stages.
    virtual bool GetIsDcLoTypeNew() const = 0;
    // "seed_gen_dc", false.
    virtual bool GetIsNewSeedGenEnabledForDc() const = 0;
    // "seed_gen_lo", false.
    virtual bool GetIsNewSeedGenEnabledForLo() const = 0;
    // "seed_gen", false.
    virtual bool GetIsSeededGeneratorEnabled() const = 0;
    // "restart_enabled", false.
    virtual bool GetIsRestartEnabled() const = 0;
    // "new_hint_button_type" above 0 (default 0): the hint button sits in the toolbar.
    virtual bool IsHintToolbarType() const = 0;
    // "new_hint_button_type" equals 2 (default 0): the add button sits on the board.
    virtual bool IsAddOnGameboardType() const = 0;
    // "newfield", false: the new-field balance replaces the versioned one.
    virtual bool GetIsNewFieldEnabled() const = 0;
    // "newfield_balance", "newfield_balance.cvr".
    virtual std::string GetNewFieldBalance() const = 0;
    // "stages_db", none: the downloaded stages database to take seeds from.
    virtual std::optional<std::string> GetStagesDb() const = 0;
    // "hammer_enabled", false.
    virtual bool GetIsHammerEnabled() const = 0;
    // "hammers_start_count", 2; a negative value is reported and gives 2.
    virtual std::int32_t GetHammersStartCount() const = 0;
    // "hints_start_count" (3, a negative value reported and replaced) when
    // boosters cannot be bought with coins; otherwise 0.
    virtual std::int32_t GetHintsInstallCount() const = 0;
    // "is_haptic_on_by_default", false.
    virtual bool GetIsHapticEnabledByDefault() const = 0;
    // "choose_bonus_finishes", 0: finished games before the first bonus offer.
    virtual std::int32_t GetChooseBonusFinishes() const = 0;
    // "choose_bonus_start_hours_delay", 0: hours after the install before the first offer.
    virtual double GetChooseBonusStartHoursDelay() const = 0;
    // "choose_bonus_animation_enabled", false.
    virtual bool GetChooseBonusAnimationEnabled() const = 0;
    // "choose_bonus_show_common_tag_enabled", false: every held bonus gets a
    // tag, not only the permanent ones.
    virtual bool GetChooseBonusShowCommonTagsEnabled() const = 0;
    // "choose_bonus_balance", empty: the name of the downloaded bonus balance.
    virtual std::string GetChooseBonusBalance() const = 0;
    // "digit_gameview_panel_enabled", true.
    virtual bool GetDigitGameViewPanel() const = 0;
    // "digit_gameview_panel_games_required", 3.
    virtual std::int32_t GetDigitGameViewPanelGamesRequired() const = 0;
    // "digit_gameview_panel_days_required", 0.
    virtual std::int32_t GetDigitGameViewPanelDaysRequired() const = 0;
};

} // namespace Corvane::Tallyrun::Economy
