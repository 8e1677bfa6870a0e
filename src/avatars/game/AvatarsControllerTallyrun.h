#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "avatars/core/AvatarsController.h"
#include "core/di/ICInitialize.h"

namespace Corvane::Localization {
class LocalizationControllerBase;
}
namespace Corvane::Net {
class CNetwork;
}
namespace Corvane::Platform {
class IConfigController;
class IVaneAbController;
class IVaneAppController;
class IVaneUtils;
} // namespace Corvane::Platform

namespace Corvane::Tallyrun::ModulesImplementation::Avatars {

class AvatarsAdapter;

// The game's avatars module: the root with the module-initialisation
// contract. Initialize runs Init and completes at once, also when the
// remote switch leaves the module off.
class AvatarsControllerTallyrun final : public Corvane::Avatars::AvatarsController, public Core::ICInitialize {
public:
    // The reward screen's default gradient.
    static constexpr Corvane::Avatars::AvatarsColor DefaultTopColor = Corvane::Avatars::DefaultTopColor;
    static constexpr Corvane::Avatars::AvatarsColor DefaultMiddleColor = Corvane::Avatars::DefaultMiddleColor;

    AvatarsControllerTallyrun(Corvane::Avatars::AvatarsControllerSetup setup,
                              Corvane::Avatars::AvatarsSettings avatarsSettings);

    bool IsInitialized() const override { return _isInitialized; }
    Core::CInitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override;

private:
    Corvane::Avatars::AvatarsControllerSetup _setup;
    Corvane::Avatars::AvatarsSettings _avatarsSettings;
    bool _isInitialized = false;
    Core::CInitializedEvent _initialized;
};

// The game's services the module runs on; each must outlive the module.
struct AvatarsGameServices {
    Tallyrun::DataSave::IDiskOperations<std::vector<std::uint8_t>>* Disk = nullptr;
    Platform::IConfigController* Config = nullptr;
    Net::CNetwork* Network = nullptr;
    Platform::IVaneAppController* App = nullptr;
    Platform::IVaneAbController* Ab = nullptr;
    std::shared_ptr<Localization::LocalizationControllerBase> Localization;
    std::shared_ptr<Platform::IVaneUtils> Utils;
};

// The module as the start-up makes it: Modes Basic and Special, off unless
// "avatars_enabled" is 1, its adapter, its backend over the request queue
// and its settings from `assets`. Not yet initialised.
class AvatarsModule {
public:
    AvatarsModule(const AvatarsGameServices& services, const std::filesystem::path& assets);
    ~AvatarsModule();
    AvatarsModule(const AvatarsModule&) = delete;
    AvatarsModule& operator=(const AvatarsModule&) = delete;

    const std::shared_ptr<AvatarsControllerTallyrun>& Controller() const { return _controller; }

private:
    std::unique_ptr<AvatarsAdapter> _adapter;
    std::shared_ptr<AvatarsControllerTallyrun> _controller;
};

} // namespace Corvane::Tallyrun::ModulesImplementation::Avatars
