#pragma once

#include "avatars/core/AvatarsLocalizationController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Localization {
class ILocalizationController;
}
namespace Corvane::Platform {
class IConfigController;
}
namespace Corvane::Tallyrun::DataSave {
template <class T> class IDiskOperations;
}

namespace Corvane::Avatars {

class AvatarsDataController;
class IAvatarsAdapter;
class IAvatarsBackend;
class IAvatarsContent;

// Which optional kinds run; the general kind always does.
enum class AvatarsModes : std::uint32_t { None = 0, Basic = 1, Special = 2 };
constexpr AvatarsModes operator|(AvatarsModes a, AvatarsModes b) {
    return static_cast<AvatarsModes>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasMode(AvatarsModes modes, AvatarsModes mode) {
    return (static_cast<std::uint32_t>(modes) & static_cast<std::uint32_t>(mode)) != 0;
}

// What the module root is built from. The services must outlive the root;
// Init checks that each is set.
struct AvatarsControllerSetup {
    // The module's files ("ModuleData", the saved catalogs).
    Tallyrun::DataSave::IDiskOperations<std::vector<std::uint8_t>>* Disk = nullptr;
    Platform::IConfigController* ConfigController = nullptr;
    IAvatarsAdapter* AvatarsAdapter = nullptr;
    const Localization::ILocalizationController* LocalizationController = nullptr;
    AvatarsTextServices TextServices;
    // Both services, over the module's data, with a request time-out in seconds.
    std::function<std::unique_ptr<IAvatarsBackend>(AvatarsDataController&, float timeOutSeconds)> MakeBackend;
    // The avatar pictures' files; none (every picture fails) when null.
    IAvatarsContent* Content = nullptr;
    AvatarsModes Modes = AvatarsModes::Basic | AvatarsModes::Special;
    bool IsEnabledDefaultValue = false;
    // Whether the catalog has a server: without one a missing catalog is
    // not available here, rather than offline.
    bool HasCatalogServer = true;
};

} // namespace Corvane::Avatars
