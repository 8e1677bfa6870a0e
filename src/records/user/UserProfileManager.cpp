/*
 * Keeps the player's record in memory and changes a loaded one through SetField, handing it the
 * field, the new value and the name to announce. Construction loads the record, tries the hammer
 * grant, carries over the attempt counter and, while a grant is still possible, listens for
 * configuration updates. Grants queue their analytics reports in _initialActions, which
 * SendInitialEvents empties once there is a sender. Setters with extra work, such as muting or
 * limiting a value, bypass the name table and pass their own name.
 */
#include "records/user/UserProfileManager.h"

#include "core/data/RequiredArgument.h"
#include "economy/api/BoosterType.h"
#include "records/save/RecordValues.h"

#include <cmath>
#include <limits>
#include <tuple>

namespace Corvane::Tallyrun::Data {
namespace {

using UserData::UserProfileData;

// The field type is a template parameter, so one tuple can hold pointers to bool, integer and
// float members side by side.
template <class F> struct Named {
    const char* Name;
    F UserProfileData::*Field;
};
template <class F> constexpr Named<F> N(const char* name, F UserProfileData::*field) {
    return {name, field};
}

// The fields set through Set(), with the property name a change announces.
constexpr auto NamedFields = std::make_tuple(
    N("HasReceivedZendeskMessages", &UserProfileData::HasReceivedZendeskMessages),
    N("IsAutoLock", &UserProfileData::IsAutoLock), N("IsVibration", &UserProfileData::IsVibration),
    N("TotalStartedLevels", &UserProfileData::TotalStartedLevels),
    N("TotalFinishedWinLevels", &UserProfileData::TotalFinishedWinLevels),
    N("FirstSessionFieldWasApplied", &UserProfileData::FirstSessionFieldWasApplied),
    N("Hints", &UserProfileData::Hints), N("Hammers", &UserProfileData::Hammers),
    N("WasHammerUsed", &UserProfileData::WasHammerUsed),
    N("AddOnboardingSessionNumber", &UserProfileData::AddOnboardingSessionNumber),
    N("IsTutorialComplete", &UserProfileData::IsTutorialComplete),
    N("TotalFinishedLevelsDefault", &UserProfileData::TotalFinishedLevelsDefault),
    N("Shuffles", &UserProfileData::Shuffles), N("WasShuffleUsed", &UserProfileData::WasShuffleUsed),
    N("IsShuffleOnboardingFinished", &UserProfileData::IsShuffleOnboardingFinished),
    N("Collapses", &UserProfileData::Collapses), N("WasCollapseUsed", &UserProfileData::WasCollapseUsed),
    N("IsCollapseOnboardingFinished", &UserProfileData::IsCollapseOnboardingFinished),
    N("IsBoardPreviewOnboardingPopupFinished", &UserProfileData::IsBoardPreviewOnboardingPopupFinished),
    N("BoardPreviewOnboardingPopoverAttempts", &UserProfileData::BoardPreviewOnboardingPopoverAttempts),
    N("TotalFinishedLevels", &UserProfileData::TotalFinishedLevels),
    N("IsLiveOpsMigrated", &UserProfileData::IsLiveOpsMigrated),
    N("IsSlowPlayer", &UserProfileData::IsSlowPlayer),
    N("CountClearsForAverage", &UserProfileData::CountClearsForAverage),
    N("AverageSecondOnMatchInClears", &UserProfileData::AverageSecondOnMatchInClears),
    N("LevelAttempt", &UserProfileData::LevelAttempt),
    N("IsMigratedLevelAttempt", &UserProfileData::IsMigratedLevelAttempt));

// Walks the whole table and compares member pointers. Entries of another field type are dropped at
// compile time, because pointers to members of unrelated types cannot be compared.
template <class F> const char* NameOf(F UserProfileData::*field) {
    const char* name = nullptr;
    std::apply(
        [&](const auto&... named) {
            (
                [&] {
                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(named.Field)>,
                                                 F UserProfileData::*>) {
                        if (named.Field == field) {
                            name = named.Name;
                        }
                    }
                }(),
                ...);
        },
        NamedFields);
    // Reached for IsSound, AddButtonOnboarding and LastShowInterBinary, which are not in the
    // table. The exception leaves before SetField is entered, so the field keeps its value. A new
    // field meant for Set() needs an entry above.
    if (!name) {
        throw Base::ArgumentException("The field has a setter of its own", "field");
    }
    return name;
}

} // namespace

UserProfileManager::UserProfileManager(
    std::shared_ptr<DataManagement::IDataProvider> dataProvider,
    std::shared_ptr<DataManagement::IDataProvider> developDataProvider,
    std::shared_ptr<const Economy::IExtendedParamsProvider> extendedParamsProvider,
    std::shared_ptr<Platform::IConfigController> configController,
    std::shared_ptr<Localization::IPlaybackMuteReasons> muteReasons)
    : DataManagerBaseWithNotify(std::move(dataProvider)),
      _extendedParamsProvider(
          DataManagement::RequiredArgument(std::move(extendedParamsProvider), "extendedParamsProvider")),
      _configController(DataManagement::RequiredArgument(std::move(configController), "configController")),
      _muteReasons(std::move(muteReasons)) {
    _dev = std::make_unique<DevelopProfileManager>(
        DataManagement::RequiredArgument(std::move(developDataProvider), "developDataProvider"));
    // Has to wait for this constructor's body: OnDefaultDataCreated is overridden here and reads
    // _extendedParamsProvider, which is not yet set while the base is being constructed.
    LoadData();
    GrantHammers();
    // Happens once per record, since the flag is stored with it: 40 started levels give a
    // LevelAttempt of 40. The flag is set last, so a stop between the two changes repeats the copy
    // rather than skipping it.
    if (!Profile().IsMigratedLevelAttempt) {
        Set(&UserProfileData::LevelAttempt, Profile().TotalStartedLevels);
        Set(&UserProfileData::IsMigratedLevelAttempt, true);
    }
    // Still true when the grant above did not happen. A profile that has hammers, or has used one,
    // can never receive the grant and needs no subscription.
    if (Profile().Hammers == 0 && !Profile().WasHammerUsed) {
        _configUpdated = _configController->ConfigUpdated().Subscribe([this] { GrantHammers(); });
    }
}

// Falls back to one static default record while no data is loaded, so getters need no null check
// and the returned reference stays valid.
const UserProfileData& UserProfileManager::Profile() const {
    static const UserProfileData empty;
    const auto& data = Data();
    return data ? *data : empty;
}

void UserProfileManager::Set(bool UserProfileData::*field, bool value) {
    SetField(MutableData().*field, value, NameOf(field));
}
void UserProfileManager::Set(std::int32_t UserProfileData::*field, std::int32_t value) {
    SetField(MutableData().*field, value, NameOf(field));
}
// The member pointer alone selects the overload and the value is converted to fit, so callers must
// pass 0 to 255 here.
void UserProfileManager::Set(std::uint8_t UserProfileData::*field, std::uint8_t value) {
    SetField(MutableData().*field, value, NameOf(field));
}
void UserProfileManager::Set(float UserProfileData::*field, float value) {
    SetField(MutableData().*field, value, NameOf(field));
}

// Writes the first fields straight into the new record, without announcing them; only the hints go
// through a setter.
void UserProfileManager::OnDefaultDataCreated() {
    auto& data = MutableData();
    data.IsVibration = _extendedParamsProvider->GetIsHapticEnabledByDefault();
    data.IsSound = true;
    data.AddOnboardingSessionNumber = std::numeric_limits<std::int32_t>::max();
    const std::int32_t hints = _extendedParamsProvider->GetHintsInstallCount();
    SetHints(hints);
    // Drops reports queued for an earlier record, so that only grants of this one are sent.
    _initialActions.clear();
    if (hints >= 1) {
        // The count is captured by value: the report runs later and must give the granted amount
        // even if hints have been spent by then.
        _initialActions.push_back([hints](Platform::IGameAnalyticsSender& sender) {
            sender.SendHintAdd(static_cast<std::int32_t>(Boosters::BoosterType::Hint), hints, hints, "free");
        });
    }
}

// May run many times, from the constructor and on configuration updates, but grants once. With a
// start count of 3, Hammers goes from 0 to 3 and the next call returns at this check; after the
// hammers are spent, WasHammerUsed has to be set to keep it closed.
void UserProfileManager::GrantHammers() {
    if (Profile().Hammers != 0 || Profile().WasHammerUsed || !_extendedParamsProvider->GetIsHammerEnabled()) {
        return;
    }
    // Let go as soon as hammers are enabled, before the count is read, so a count below 1 ends the
    // waiting too.
    _configUpdated = {};
    const std::int32_t hammers = _extendedParamsProvider->GetHammersStartCount();
    if (hammers < 1) {
        return;
    }
    Set(&UserProfileData::Hammers, hammers);
    _initialActions.push_back([hammers](Platform::IGameAnalyticsSender& sender) {
        sender.SendHintAdd(static_cast<std::int32_t>(Boosters::BoosterType::Hammer), hammers, hammers,
                           "free");
    });
    // No sender can be set yet during construction, so a grant made there stays queued. Later the
    // whole queue goes out, including a hint report still waiting.
    if (_analyticsSender) {
        SendInitialEvents(*_analyticsSender);
    }
}

void UserProfileManager::SendInitialEvents(Platform::IGameAnalyticsSender& sender) {
    // Takes the queue out before running it: a second call repeats nothing, and an action queued
    // during the loop waits for the next call instead of disturbing the iteration.
    auto actions = std::move(_initialActions);
    _initialActions.clear();
    for (const auto& action : actions) {
        action(sender);
    }
}

void UserProfileManager::SetIsSound(bool value) {
    SetField(MutableData().IsSound, value, "IsSound");
    if (!_muteReasons) {
        return;
    }
    // Sound and music share one reason string, so the single setting governs both and must remove
    // exactly what it added.
    if (value) {
        _muteReasons->RemoveSoundMuteReason(SoundMuteReason);
        _muteReasons->RemoveMusicMuteReason(SoundMuteReason);
    } else {
        _muteReasons->AddSoundMuteReason(SoundMuteReason);
        _muteReasons->AddMusicMuteReason(SoundMuteReason);
    }
}

// Only the upper end is limited: 7 is stored as 4 (Finished), 2 stays 2, and a negative value is
// stored as given.
void UserProfileManager::SetAddButtonOnboarding(std::int32_t value) {
    SetField(MutableData().AddButtonOnboarding,
             std::min(value, static_cast<std::int32_t>(AddButtonOnboardingState::Finished)),
             "AddButtonOnboarding");
}

bool UserProfileManager::AddOnboardingActive() const {
    // The active states are 1 and 3 with Waiting (2) between them, so a range test would not do.
    const auto state = AddButtonOnboarding();
    return state == AddButtonOnboardingState::FirstTime || state == AddButtonOnboardingState::SecondTime;
}

Core::DateTime UserProfileManager::LastShowInter() const {
    // A damaged time counts as never shown.
    return Core::DateTime::TryFromBinary(Profile().LastShowInterBinary).value_or(Core::DateTime());
}

void UserProfileManager::SetLastShowInter(const Core::DateTime& value) {
    // Announced as "LastShowInter", without the field's Binary suffix; listeners must match that
    // name.
    SetField(MutableData().LastShowInterBinary, value.ToBinary(), "LastShowInter");
}

} // namespace Corvane::Tallyrun::Data
