#pragma once

#include "avatars/core/AvatarsBasicController.h"
#include "avatars/core/AvatarsControllerSetup.h"
#include "avatars/core/AvatarsSettings.h"
#include "avatars/core/IAvatarsAdapter.h"
#include "avatars/core/IAvatarsContent.h"
#include "session/api/avatars/IAvatarsController.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Avatars {

class AvatarsDataController;
class AvatarsLocalizationController;
class AvatarsSpecialController;
class AvatarsSyncController;
class AvatarsUserProfileController;

// The avatars module's root, version "1.1.5": one controller per kind,
// basic progress from finished games, special grants, the selected avatar
// and the reward screen. The remote switch "avatars_enabled" (1 is on) is
// read once by Init; while off nothing of the module is built, no file is
// read or written, and every call answers "off". Main thread only.
class AvatarsController : public Tallyrun::Avatars::IAvatarsController {
public:
    static constexpr const char* Version = "1.1.5";
    static constexpr const char* SwitchKey = "avatars_enabled";

    AvatarsController();
    ~AvatarsController() override;
    AvatarsController(const AvatarsController&) = delete;
    AvatarsController& operator=(const AvatarsController&) = delete;

    void Init(AvatarsControllerSetup setup, AvatarsSettings settings);

    bool IsEnabled() const override { return _isEnabled; }
    bool CheckIsEnabled() const { return _isEnabled; }
    bool IsBasicEnabled() const { return _isEnabled && _kinds.contains(AvatarType::Basic); }
    bool IsSpecialEnabled() const override { return _isEnabled && _kinds.contains(AvatarType::Special); }

    void GetAvatar(std::uint32_t id, AvatarType type, AvatarsSpriteRequestCallback callback) override;
    // (success, id, type, picture); (false, 0, None, null) at once without
    // a selected avatar the saved data holds.
    void GetUserAvatar(std::function<void(bool, std::uint32_t, AvatarType, AvatarSpritePtr)> callback);
    bool SetUserAvatar(std::uint32_t id, AvatarType type) override;
    void CacheAvatars(const std::vector<std::uint32_t>& ids, AvatarType type) override;
    void ReleaseAvatar(const AvatarSpritePtr& sprite) override;
    void ClaimSpecialAvatar(std::uint32_t id, const std::string& source) override;
    void ClaimSpecialAvatars(std::span<const std::uint32_t> ids, const std::string& source);
    std::optional<AvatarModel> ClaimAvatarInternal(AvatarType type, const ClaimAvatarModel& claim);
    void AddBasicAvatarProgress(const std::map<std::uint8_t, std::uint32_t>& progress) override;
    std::optional<std::vector<BasicAvatarInfo>> GetBasicAvatarsInfo() const;
    void PreloadBasicAvatars();
    void MigrateBasicAvatars(const std::vector<AvatarBasicMigrationModel>& data);

    // Opens the reward screen for the first basic avatar waiting for it
    // (from the main screen also one the widget has not shown complete) and
    // clears its reward flag; false when nothing opened. Without colours the
    // screen takes the theme's.
    bool TryOpenRewardScreen(const std::string& placement,
                             const std::optional<AvatarsRewardScreenGradientColors>& gradientColors,
                             bool fromMainScreen, bool isOverrideSorting, std::int32_t sortingIndex);
    // The default gradient, no sorting override.
    bool TryOpenRewardScreen(const std::string& placement, bool fromMainScreen) override {
        return TryOpenRewardScreen(placement, AvatarsRewardScreenGradientColors{}, fromMainScreen, false, 0);
    }
    void ResetRewardScreenQueue();

    // Null for a kind that does not run (every kind while off).
    AvatarsControllerBase* GetAvatarsController(AvatarType type) const;
    // The kinds in the order they were made.
    std::vector<AvatarType> Kinds() const { return _kindOrder; }

    const AvatarsControllerSetup& Setup() const { return _setup; }
    const AvatarsSettings& Settings() const { return _settings; }
    // Null while off.
    AvatarsDataController* DataController() const { return _data.get(); }
    AvatarsUserProfileController* UserProfileController() const { return _userProfile.get(); }
    AvatarsLocalizationController* LocalizationController() const { return _localization.get(); }
    AvatarsSyncController* SyncController() const { return _sync.get(); }
    AvatarsBasicController* Basic() const;
    AvatarsSpecialController* Special() const;
    std::uint32_t PreloadedBasicAvatarsCount() const { return _preloadedBasicAvatarsCount; }

private:
    class Claims;

    AvatarsControllerBase* Running(AvatarType type) const;
    void AddKind(AvatarType type, std::unique_ptr<AvatarsControllerBase> controller);

    AvatarsControllerSetup _setup;
    AvatarsSettings _settings;
    NoAvatarsContent _noContent;
    bool _isEnabled = false;
    std::uint32_t _preloadedBasicAvatarsCount = 0;
    std::unique_ptr<AvatarsDataController> _data;
    std::unique_ptr<IAvatarsBackend> _backend;
    std::unique_ptr<Claims> _claims;
    std::unique_ptr<AvatarsUserProfileController> _userProfile;
    std::map<AvatarType, std::unique_ptr<AvatarsControllerBase>> _kinds;
    std::vector<AvatarType> _kindOrder;
    std::unique_ptr<AvatarsLocalizationController> _localization;
    std::unique_ptr<AvatarsSyncController> _sync;
};

} // namespace Corvane::Avatars
