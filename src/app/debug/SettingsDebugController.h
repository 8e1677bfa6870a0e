#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Localization {
class ILocalizationController;
}
namespace Corvane::Tallyrun::Data {
class DevelopProfileManager;
class GameProfileManager;
class UserProfileManager;
} // namespace Corvane::Tallyrun::Data

namespace Corvane::Tallyrun {

// The settings debug page's side of the game: the balance's name, the
// language steps, the board's pairs overlay and the developer overrides.
// The other overrides are switched off in this build (the developer profile
// reads fixed values), so their operations do nothing; they are virtual so
// that a host can follow them. Main thread only.
class SettingsDebugController {
public:
    struct Services {
        // May be null: no balance name.
        std::shared_ptr<Data::GameProfileManager> GameProfileManager;
        // May be null: every override reads off.
        std::shared_ptr<Data::UserProfileManager> UserProfileManager;
        // Required (ArgumentNullException "localizationController").
        std::shared_ptr<Localization::ILocalizationController> LocalizationController;
    };
    explicit SettingsDebugController(Services services);
    virtual ~SettingsDebugController() = default;

    // The loaded game balance's name; empty when none is loaded.
    std::string BalanceName() const;
    Localization::ILocalizationController& LocalizationController() const {
        return *_services.LocalizationController;
    }
    // The developer profile; null without the user profile.
    const Data::DevelopProfileManager* DevelopProfile() const;

    // The language before the current one in the list (from the first, or
    // when the current one is not listed, the last).
    void PrevLanguage();
    // The language after the current one among the unique codes (after the
    // last, or when the current one is not listed, the first).
    void NextLanguage();

    // Switches the pairs overlay of every board of the process.
    virtual void ShowPairs(bool isOn);
    // Whether the overlay is switched on, for the page's switch.
    virtual bool PairsShown() const;
    virtual void ForceAddPointsApply(std::int32_t points);
    virtual void OnRunScreenCaster() {}
    virtual void OnCrashButton() {}
    virtual void OnNonFatalButton() {}
    virtual void OnDebugAnrButton() {}
    virtual void AutoSolver() {}
    virtual void ForceGameOver() {}
    virtual void ForceGameOverModules() {}
    virtual void ForceSecondChance() {}
    virtual void ShowRateUs() {}
    virtual void OnSimulateGameFinishes(int index);

private:
    Services _services;
};

} // namespace Corvane::Tallyrun
