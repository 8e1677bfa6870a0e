/*
 * Assembles the tournaments module from the given dependencies. The request provider, the server
 * link and, when there are avatars, the avatar controller are put into the binding services, which
 * are then moved into the wrapper, so they must be complete by then. The wrapper and its root go
 * into the context as services before the wrapper is initialized and returned.
 */
#include "tournaments/install/TournamentsInstall.h"

#include "avatars/core/AvatarsController.h"
#include "core/di/ServiceBinding.h"
#include "net/CNetworkRequestHelper.h"
#include "net/GamehostWebRequestProvider.h"
#include "session/api/tournaments/ITournamentsWrapper.h"
#include "tournaments/api/ITournamentsController.h"
#include "tournaments/backend/TournamentsServerLink.h"
#include "tournaments/binding/PlayerAvatarController.h"
#include "tournaments/binding/TournamentsWrapper.h"
#include "tournaments/core/TournamentsController.h"

#include <utility>

namespace Corvane::Tallyrun::Tournaments {

std::shared_ptr<TournamentsWrapper> Install(Core::ContextBase& context, TournamentsInstallDeps deps) {
    auto requests = std::make_shared<Net::GamehostWebRequestProvider>(
        Net::CNetworkRequestHelper::Create("RequestHelper"));
    // The cap is set while this pointer still holds the provider; the move below leaves it null.
    requests->SetMaxDecodedBytes(TournamentsServerLink::MaxDecodedReplyBytes);
    deps.Binding.Requests = std::move(requests);
    deps.Binding.Link = deps.ServerSettings ? TournamentsServerLink::From(*deps.ServerSettings)
                                            : std::make_shared<TournamentsServerLink>("", 0);
    if (deps.Avatars) {
        // The closure holds the avatars weakly, so it does not keep them alive by itself. Once
        // they are gone, the callback is answered at once with false and a null sprite, so a
        // requester is not left waiting.
        auto userAvatar = [weak = std::weak_ptr(deps.Avatars)](
                              Corvane::Avatars::AvatarsSpriteRequestCallback callback) {
            const auto avatars = weak.lock();
            if (!avatars) {
                callback(false, nullptr);
                return;
            }
            avatars->GetUserAvatar(
                [callback = std::move(callback)](bool success, std::uint32_t, Corvane::Avatars::AvatarType,
                                                 Corvane::Avatars::AvatarSpritePtr sprite) {
                    callback(success, std::move(sprite));
                });
        };
        deps.Binding.Avatars = std::make_shared<PlayerAvatarController>(deps.Avatars, std::move(userAvatar));
    }
    auto wrapper =
        std::make_shared<TournamentsWrapper>(std::move(deps.Binding), TournamentsSettings::Read(deps.Assets));
    Core::DI::BindService<ITournamentsWrapper>(context, wrapper);
    // The root lives as long as the wrapper.
    Core::DI::BindService<ITournamentsController>(
        context, std::shared_ptr<ITournamentsController>(wrapper, &wrapper->Root()));
    wrapper->Initialize();
    return wrapper;
}

} // namespace Corvane::Tallyrun::Tournaments
