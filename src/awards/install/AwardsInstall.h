#pragma once

#include "core/di/ContextBase.h"

#include <filesystem>
#include <memory>

namespace Corvane::DataManagement {
class IDataProvider;
}
namespace Corvane::Json {
class IJsonProvider;
}
namespace Corvane::Localization {
class LocalizationControllerBase;
}
namespace Corvane::Net {
class CNetwork;
}
namespace Corvane::Platform {
class IVaneAbController;
class IVaneAppController;
} // namespace Corvane::Platform

namespace Corvane::Utils {
class RoutineManager;
}
namespace Corvane::Awards {

class AwardsManager;
class IAwardsContentProvider;

struct AwardsInstallDeps {
    std::filesystem::path Assets;
    std::shared_ptr<DataManagement::IDataProvider> Text;
    std::shared_ptr<Json::IJsonProvider> Json;
    std::shared_ptr<Platform::IVaneAppController> App;
    std::shared_ptr<Net::CNetwork> Network;
    std::shared_ptr<Localization::LocalizationControllerBase> Localization;
    std::shared_ptr<Platform::IVaneAbController> Ab;
    ::Corvane::Utils::RoutineManager* Routines = nullptr;
};

// What the caller keeps for the run: the manager holds references to the
// content provider and to the deps' services.
struct AwardsModule {
    std::unique_ptr<IAwardsContentProvider> Content;
    std::shared_ptr<AwardsManager> Manager;
};

// Binds the awards manager, offline until "awards.profile" and
// "awards.catalog" have links, its events' options on. The JSON provider is
// required (ArgumentNullException "JsonProviderTallyrun").
AwardsModule Install(Core::ContextBase& context, const AwardsInstallDeps& deps);

} // namespace Corvane::Awards
