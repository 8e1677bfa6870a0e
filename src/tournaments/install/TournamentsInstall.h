#pragma once

#include "core/di/ContextBase.h"
#include "tournaments/binding/TournamentsBindingServices.h"

#include <filesystem>
#include <memory>

namespace Corvane::Avatars {
class AvatarsController;
}
namespace Corvane::Net {
class ServerSettingsScrObj;
}

namespace Corvane::Tallyrun::Tournaments {

class TournamentsWrapper;

struct TournamentsInstallDeps {
    std::filesystem::path Assets;
    // Where the "Tournaments" link is; null or without it nothing is sent.
    std::shared_ptr<const Net::ServerSettingsScrObj> ServerSettings;
    // Null: avatars are off.
    std::shared_ptr<Corvane::Avatars::AvatarsController> Avatars;
    // Everything but the transport, the link and the avatars, which the
    // install makes.
    TournamentsBindingServices Binding;
};

// Makes the module's transport (its own web requests on a hidden
// "RequestHelper" object, gzip replies capped), binds the wrapper as the
// game's ITournamentsWrapper and its root as ITournamentsController, and
// starts the module: inert unless the remote "tournaments_enabled" says so.
std::shared_ptr<TournamentsWrapper> Install(Core::ContextBase& context, TournamentsInstallDeps deps);

} // namespace Corvane::Tallyrun::Tournaments
