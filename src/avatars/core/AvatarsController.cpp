/*
 * Builds the avatar module's controllers in Init and routes each public call to the kind that
 * handles it. Running, Basic and Special are the gate: they give null while the module is off or a
 * kind was not made, and callers then do nothing or answer with a failure. Saved state lives in
 * one shared data controller, which the kinds, the profile sync and the reward screen all work on.
 * Init must run first, since before it every call behaves as if the module were off.
 */
#include "avatars/core/AvatarsController.h"

#include "avatars/core/AvatarsDataController.h"
#include "avatars/core/AvatarsGeneralController.h"
#include "avatars/core/AvatarsLocalizationController.h"
#include "avatars/core/AvatarsSpecialController.h"
#include "avatars/core/AvatarsSyncController.h"
#include "avatars/protocol/AvatarsUserProfileController.h"
#include "avatars/protocol/IAvatarsBackend.h"
#include "base/Exceptions.h"
#include "session/api/platform/IConfigController.h"

namespace Corvane::Avatars {

// The user-profile sync's grants go through the root's kinds.
class AvatarsController::Claims final : public IAvatarsClaims {
public:
    explicit Claims(AvatarsController& root) : _root(root) {}
    // Reduces the granted model to a yes or no; a kind that is not running counts as not granted.
    bool ClaimAvatarInternal(AvatarType type, const ClaimAvatarModel& claim) override {
        return _root.ClaimAvatarInternal(type, claim).has_value();
    }

private:
    AvatarsController& _root;
};

AvatarsController::AvatarsController() = default;
// Defined here, where the types held by the unique_ptr members are complete; the header only
// forward-declares several of them.
AvatarsController::~AvatarsController() = default;

void AvatarsController::Init(AvatarsControllerSetup setup, AvatarsSettings settings) {
    if (setup.ConfigController == nullptr) {
        throw Base::ArgumentNullException("ConfigController");
    }
    const std::int32_t value =
        setup.ConfigController->GetConfigValue(SwitchKey, setup.IsEnabledDefaultValue ? 1 : 0);
    // Any value other than 1, such as 2, leaves the module off. The remaining dependencies are
    // demanded only when it is on.
    _isEnabled = value == 1;
    if (!_isEnabled) {
        return;
    }
    if (setup.Disk == nullptr) {
        throw Base::ArgumentNullException("Disk");
    }
    if (setup.LocalizationController == nullptr) {
        throw Base::ArgumentNullException("LocalizationController");
    }
    if (!setup.MakeBackend) {
        throw Base::ArgumentNullException("MakeBackend");
    }
    // Stored before anything is built, because the references and the default catalog span handed
    // out below must point at what the members hold, not at the parameters.
    _setup = std::move(setup);
    _settings = std::move(settings);
    auto& disk = *_setup.Disk;
    _data = std::make_unique<AvatarsDataController>(disk);
    // The factory takes the data controller, so that has to exist first; a factory that returns
    // null is treated like a missing one.
    _backend = _setup.MakeBackend(*_data, _settings.TimeoutConfig());
    if (!_backend) {
        throw Base::ArgumentNullException("MakeBackend");
    }
    _claims = std::make_unique<Claims>(*this);
    _userProfile = std::make_unique<AvatarsUserProfileController>(*_claims, *_data, *_backend);
    // Each kind asks for its catalog as it is made: general, basic, special.
    AddKind(AvatarType::General,
            std::make_unique<AvatarsGeneralController>(*_data, *_backend, *_userProfile, disk));
    if (HasMode(_setup.Modes, AvatarsModes::Basic)) {
        std::optional<std::span<const std::uint8_t>> defaultCatalog;
        if (_settings.DefaultCatalog) {
            // A view of the bytes owned by _settings, not a copy; without a default the optional
            // stays empty.
            defaultCatalog = std::span<const std::uint8_t>(*_settings.DefaultCatalog);
        }
        AddKind(AvatarType::Basic, std::make_unique<AvatarsBasicController>(*_data, *_backend, *_userProfile,
                                                                            disk, defaultCatalog));
    }
    if (HasMode(_setup.Modes, AvatarsModes::Special)) {
        AddKind(AvatarType::Special,
                std::make_unique<AvatarsSpecialController>(*_data, *_backend, *_userProfile, disk));
    }
    _localization =
        std::make_unique<AvatarsLocalizationController>(*_setup.LocalizationController, _setup.TextServices);
    _sync = std::make_unique<AvatarsSyncController>(*this);
    _userProfile->RequestUserAvatars();
    _data->SetModuleVersion(Version);
    // Set before the call below, which reads it.
    _preloadedBasicAvatarsCount = _settings.PreloadedBasicAvatarsCount;
    PreloadBasicAvatars();
}

void AvatarsController::AddKind(AvatarType type, std::unique_ptr<AvatarsControllerBase> controller) {
    // The fallback is a member, so the reference given to the resource controller stays valid as
    // long as the root lives.
    IAvatarsContent& content = _setup.Content != nullptr ? *_setup.Content : _noContent;
    controller->SetResourceController(std::make_unique<AvatarsResourceController>(
        content, controller->CatalogController(), _settings.TimeoutPackage()));
    // The map and the order list are filled together; ReleaseAvatar relies on every type in the
    // list being in the map.
    _kinds.emplace(type, std::move(controller));
    _kindOrder.push_back(type);
}

AvatarsControllerBase* AvatarsController::GetAvatarsController(AvatarType type) const {
    const auto found = _kinds.find(type);
    return found == _kinds.end() ? nullptr : found->second.get();
}

// Adds the on/off test that the plain lookup lacks; calls that act on a kind go through here.
AvatarsControllerBase* AvatarsController::Running(AvatarType type) const {
    return _isEnabled ? GetAvatarsController(type) : nullptr;
}

AvatarsBasicController* AvatarsController::Basic() const {
    // The unchecked cast holds because Init files only an AvatarsBasicController under Basic. A
    // null stays null.
    return static_cast<AvatarsBasicController*>(Running(AvatarType::Basic));
}

AvatarsSpecialController* AvatarsController::Special() const {
    return static_cast<AvatarsSpecialController*>(Running(AvatarType::Special));
}

void AvatarsController::GetAvatar(std::uint32_t id, AvatarType type, AvatarsSpriteRequestCallback callback) {
    if (AvatarsControllerBase* kind = Running(type)) {
        kind->GetAvatar(id, std::move(callback));
    } else if (callback) {
        // Answers at once, so a caller waiting for a picture is not left without a reply.
        callback(false, nullptr);
    }
}

void AvatarsController::GetUserAvatar(
    std::function<void(bool, std::uint32_t, AvatarType, AvatarSpritePtr)> callback) {
    if (!callback) {
        return;
    }
    if (_isEnabled) {
        const std::uint32_t id = _data->Data().UserAvatarId;
        std::optional<AvatarType> type;
        // Id 0 means nothing is selected. Basic is tried before Special, so an id found in both is
        // served as Basic.
        if (id != 0 && _data->GetBasicModel(id) != nullptr) {
            type = AvatarType::Basic;
        } else if (id != 0 && _data->GetSpecialModel(id) != nullptr) {
            type = AvatarType::Special;
        }
        if (type) {
            // Adds the id and type to the picture's answer. If id 7 is saved as Special but that
            // kind is not running, the caller gets (false, 7, Special, null), not the empty answer
            // below.
            GetAvatar(id, *type, [callback, id, type](bool success, AvatarSpritePtr sprite) {
                callback(success, id, *type, std::move(sprite));
            });
            return;
        }
    }
    callback(false, 0, AvatarType::None, nullptr);
}

bool AvatarsController::SetUserAvatar(std::uint32_t id, AvatarType type) {
    // The switch is tested first because _data is null while off.
    return _isEnabled && _data->SetUserAvatar(id, type);
}

void AvatarsController::CacheAvatars(const std::vector<std::uint32_t>& ids, AvatarType type) {
    if (AvatarsControllerBase* kind = Running(type)) {
        kind->CacheAvatars(ids);
    }
}

void AvatarsController::ReleaseAvatar(const AvatarSpritePtr& sprite) {
    if (!_isEnabled) {
        return;
    }
    // The caller does not say which kind the picture came from, so every kind is offered it.
    for (const AvatarType type : _kindOrder) {
        _kinds.at(type)->ReleaseSprite(sprite);
    }
}

void AvatarsController::ClaimSpecialAvatar(std::uint32_t id, const std::string& source) {
    if (AvatarsSpecialController* special = Special()) {
        special->ClaimAvatar(id, source);
    }
}

void AvatarsController::ClaimSpecialAvatars(std::span<const std::uint32_t> ids, const std::string& source) {
    if (AvatarsSpecialController* special = Special()) {
        special->ClaimAvatars(ids, source);
    }
}

std::optional<AvatarModel> AvatarsController::ClaimAvatarInternal(AvatarType type,
                                                                  const ClaimAvatarModel& claim) {
    AvatarsControllerBase* kind = Running(type);
    return kind != nullptr ? kind->ClaimAvatarInternal(claim) : std::nullopt;
}

void AvatarsController::AddBasicAvatarProgress(const std::map<std::uint8_t, std::uint32_t>& progress) {
    if (AvatarsBasicController* basic = Basic()) {
        basic->AddProgress(progress);
    }
}

std::optional<std::vector<BasicAvatarInfo>> AvatarsController::GetBasicAvatarsInfo() const {
    if (AvatarsBasicController* basic = Basic()) {
        return basic->GetInfo();
    }
    // None tells "basic kind not running" apart from an empty list.
    return std::nullopt;
}

void AvatarsController::PreloadBasicAvatars() {
    if (AvatarsBasicController* basic = Basic()) {
        basic->PreloadAvatars(_preloadedBasicAvatarsCount);
    }
}

void AvatarsController::MigrateBasicAvatars(const std::vector<AvatarBasicMigrationModel>& data) {
    if (AvatarsBasicController* basic = Basic()) {
        // What the migration returns is passed straight on to the profile controller for posting.
        _userProfile->PostUserAvatars(basic->MigrateAvatars(data));
    }
}

bool AvatarsController::TryOpenRewardScreen(
    const std::string& placement, const std::optional<AvatarsRewardScreenGradientColors>& gradientColors,
    bool fromMainScreen, bool isOverrideSorting, std::int32_t sortingIndex) {
    if (Basic() == nullptr || _setup.AvatarsAdapter == nullptr) {
        return false;
    }
    AvatarBasicModel* model = _data->GetRewardScreenModel(fromMainScreen);
    if (model == nullptr) {
        return false;
    }
    const AvatarsRewardScreenData data{*model,         gradientColors,    placement,
                                       fromMainScreen, isOverrideSorting, sortingIndex};
    // When the adapter declines, the flag is left set and nothing is saved, so the avatar keeps
    // waiting for a later try.
    if (!_setup.AvatarsAdapter->OpenRewardScreen(data)) {
        return false;
    }
    // The screen may have changed the list; find the model again.
    if (AvatarBasicModel* shown = _data->GetBasicModel(data.Model.Id)) {
        // Clears this one bit and keeps the other flags.
        shown->Flags &= ~AvatarFlags::NeedShowReward;
        shown->UpdateLastWidgetProgress();
    }
    _data->Save();
    return true;
}

void AvatarsController::ResetRewardScreenQueue() {
    if (Basic() == nullptr) {
        return;
    }
    bool cleared = false;
    // Asks as the main screen does, the wider of the two selections. Each pass must make its model
    // stop qualifying, by clearing the flag and updating the widget progress, or the same model
    // would come back and the loop would not end.
    while (AvatarBasicModel* model = _data->GetRewardScreenModel(true)) {
        model->Flags &= ~AvatarFlags::NeedShowReward;
        model->UpdateLastWidgetProgress();
        cleared = true;
    }
    // One save after the loop covers all cleared models; an empty queue writes nothing.
    if (cleared) {
        _data->Save();
    }
}

} // namespace Corvane::Avatars
