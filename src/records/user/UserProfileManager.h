#pragma once

#include "base/Event.h"
#include "core/runtime/DateTime.h"
#include "economy/api/IExtendedParamsProvider.h"
#include "records/api/IUserProfileManager.h"
#include "records/save/DataManagerBaseWithNotify.h"
#include "records/serialization/UserProfileData.h"
#include "records/user/DevelopProfileManager.h"
#include "session/api/l10n/IPlaybackMuteReasons.h"
#include "session/api/platform/IConfigController.h"
#include "session/api/platform/IGameAnalyticsSender.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Data {

// The states of the hint that points at the add button.
enum class AddButtonOnboardingState : std::int32_t {
    NotShown = 0,
    FirstTime = 1,
    Waiting = 2,
    SecondTime = 3,
    Finished = 4
};

// The player's profile across all games ("save/profile.bin", through the
// binary provider with backups). A new profile gets the remote start hints
// and, once the remote configuration enables hammers, the start hammers; the
// "g_hint_add" reports of those grants wait until SendInitialEvents hands
// over the analytics sender (a grant made after that is reported at once).
// Every changed field is announced by its name and the whole record saved.
class UserProfileManager final : public IUserProfileManager,
                                 public DataSave::DataManagerBaseWithNotify<UserData::UserProfileData> {
public:
    // The mute reason of the player's sound setting; start-up mutes with the
    // same one, so turning sound on always unmutes.
    static constexpr const char* SoundMuteReason = "settings";

    // Every service is required except `muteReasons` (no sound engine: the
    // sound setting only stores).
    UserProfileManager(std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                       std::shared_ptr<DataManagement::IDataProvider> developDataProvider,
                       std::shared_ptr<const Economy::IExtendedParamsProvider> extendedParamsProvider,
                       std::shared_ptr<Platform::IConfigController> configController,
                       std::shared_ptr<Localization::IPlaybackMuteReasons> muteReasons);

    const UserData::UserProfileData& Profile() const;
    // One field's setter, `Set(&UserProfileData::Hints, 3)`, for the fields
    // without a behaviour of their own.
    void Set(bool UserData::UserProfileData::*field, bool value);
    void Set(std::int32_t UserData::UserProfileData::*field, std::int32_t value);
    void Set(std::uint8_t UserData::UserProfileData::*field, std::uint8_t value);
    void Set(float UserData::UserProfileData::*field, float value);

    std::int32_t TotalStartedLevels() const override { return Profile().TotalStartedLevels; }
    void SetTotalStartedLevels(std::int32_t value) override {
        Set(&UserData::UserProfileData::TotalStartedLevels, value);
    }
    std::int32_t TotalFinishedLevels() const override { return Profile().TotalFinishedLevels; }
    std::int32_t Hints() const override { return Profile().Hints; }
    void SetHints(std::int32_t value) override { Set(&UserData::UserProfileData::Hints, value); }
    std::int32_t Hammers() const { return Profile().Hammers; }

    bool IsSound() const { return Profile().IsSound; }
    // Also (when unchanged too) unmutes sound and music for true, mutes them
    // for false.
    void SetIsSound(bool value);
    // Values above Finished are stored as Finished.
    void SetAddButtonOnboarding(std::int32_t value);
    AddButtonOnboardingState AddButtonOnboarding() const {
        return static_cast<AddButtonOnboardingState>(Profile().AddButtonOnboarding);
    }
    bool AddOnboardingActive() const;
    Core::DateTime LastShowInter() const;
    void SetLastShowInter(const Core::DateTime& value);

    const DevelopProfileManager& Dev() const { return *_dev; }
    // Runs the pending grant reports with `sender`, then forgets them.
    void SendInitialEvents(Platform::IGameAnalyticsSender& sender);
    // The sender to report a later hammer grant at once; may be null.
    void SetGameAnalyticsSender(std::shared_ptr<Platform::IGameAnalyticsSender> sender) {
        _analyticsSender = std::move(sender);
    }

protected:
    std::string DataKey() const override { return "save/profile.bin"; }
    void OnDefaultDataCreated() override;

private:
    using InitialAction = std::function<void(Platform::IGameAnalyticsSender&)>;

    void GrantHammers();

    const std::shared_ptr<const Economy::IExtendedParamsProvider> _extendedParamsProvider;
    const std::shared_ptr<Platform::IConfigController> _configController;
    const std::shared_ptr<Localization::IPlaybackMuteReasons> _muteReasons;
    std::unique_ptr<DevelopProfileManager> _dev;
    std::vector<InitialAction> _initialActions;
    std::shared_ptr<Platform::IGameAnalyticsSender> _analyticsSender;
    Base::Subscription _configUpdated;
};

} // namespace Corvane::Tallyrun::Data
