#pragma once

#include "avatars/core/AvatarsController.h"
#include "core/di/ICInitialize.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Corvane::Avatars {
class AvatarsContent;
}
namespace Corvane::CVCS {
class CVCSContentProvider;
}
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

// The game's services the module runs on; the module keeps them while it
// lives, so it may outlive whoever made it. Config, Network, App and Ab are
// required.
struct AvatarsGameServices {
    std::shared_ptr<Tallyrun::DataSave::IDiskOperations<std::vector<std::uint8_t>>> Disk;
    std::shared_ptr<Platform::IConfigController> Config;
    std::shared_ptr<Net::CNetwork> Network;
    std::shared_ptr<Platform::IVaneAppController> App;
    std::shared_ptr<Platform::IVaneAbController> Ab;
    std::shared_ptr<Localization::LocalizationControllerBase> Localization;
    // May be null (no status bar then).
    std::shared_ptr<Platform::IVaneUtils> Utils;
};

// What the game's root holds for the module's lifetime; a base of its own
// so that it goes after the root's kinds and backend.
struct AvatarsGameParts {
    AvatarsGameServices Services;
    std::unique_ptr<AvatarsAdapter> Adapter;
    // The pictures' content files; none (every picture fails) when null.
    std::unique_ptr<CVCS::CVCSContentProvider> ContentProvider;
    std::unique_ptr<Corvane::Avatars::AvatarsContent> Content;

    AvatarsGameParts();
    explicit AvatarsGameParts(AvatarsGameServices services);
    ~AvatarsGameParts();
    AvatarsGameParts(AvatarsGameParts&&) noexcept;
};

// The game's avatars module: the root with the module-initialisation
// contract. Initialize runs Init and completes at once, also when the
// remote switch leaves the module off.
class AvatarsControllerTallyrun final : private AvatarsGameParts,
                                        public Corvane::Avatars::AvatarsController,
                                        public Core::ICInitialize {
public:
    // The reward screen's default gradient.
    static constexpr Corvane::Avatars::AvatarsColor DefaultTopColor = Corvane::Avatars::DefaultTopColor;
    static constexpr Corvane::Avatars::AvatarsColor DefaultMiddleColor = Corvane::Avatars::DefaultMiddleColor;

    // `parts` holds what the setup's services point into.
    AvatarsControllerTallyrun(Corvane::Avatars::AvatarsControllerSetup setup,
                              Corvane::Avatars::AvatarsSettings avatarsSettings, AvatarsGameParts parts = {});

    bool IsInitialized() const override { return _isInitialized; }
    Core::CInitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override;

private:
    Corvane::Avatars::AvatarsControllerSetup _setup;
    Corvane::Avatars::AvatarsSettings _avatarsSettings;
    bool _isInitialized = false;
    Core::CInitializedEvent _initialized;
};

// The module as the start-up makes it: Modes Basic and Special, off unless
// "avatars_enabled" is 1, its adapter, its backend over the request queue
// and its settings from `assets`, its pictures from `assets`/avatars and the
// content-file service. Not yet initialised. Missing required
// services are ArgumentNullException naming them.
std::shared_ptr<AvatarsControllerTallyrun> MakeAvatarsController(AvatarsGameServices services,
                                                                 const std::filesystem::path& assets);

} // namespace Corvane::Tallyrun::ModulesImplementation::Avatars
