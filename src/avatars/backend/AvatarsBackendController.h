#pragma once

#include "avatars/protocol/IAvatarsBackend.h"
#include "base/Subscription.h"
#include "net/CNetworkResults.h"
#include "net/HttpHeaders.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Net {
class CNetwork;
}
namespace Corvane::Platform {
class IVaneAppController;
class IVaneAbController;
} // namespace Corvane::Platform

namespace Corvane::Avatars {

class AvatarsDataController;

// The base addresses (scheme and host) of the two avatars services; an
// empty one is a service that is not set.
struct AvatarsServiceLinks {
    static constexpr const char* CatalogModuleName = "avatars_catalog";
    static constexpr const char* UserProfileModuleName = "avatars_user_profile";

    std::string Catalog;
    std::string UserProfile;

    // The links of the published server settings.
    static AvatarsServiceLinks FromServerSettings();
};

// Every request of the avatars module, through the shared request queue.
//
// Each service has one blocking state: the first 5xx answer a service gives
// (the post of obtained avatars excepted) blocks it for the rest of the run,
// and a blocked service answers at once as failed and sends nothing. A
// service without a link sends nothing either and fails every request at
// once, without blocking. Posts of obtained avatars go one at a time, in
// order. Callbacks run on the main thread from the queue's tick; replies
// that arrive after the controller is gone are dropped. The references must
// outlive the controller. Main thread only.
class AvatarsBackendController final : public IAvatarsBackend {
public:
    // `languageFileCode` answers the code of the current language file
    // ("accept-language"); `timeOutSeconds` is every request's budget.
    AvatarsBackendController(Net::CNetwork& network, AvatarsDataController& data,
                             Platform::IVaneAppController& app, Platform::IVaneAbController& ab,
                             std::function<std::string()> languageFileCode, AvatarsServiceLinks links,
                             float timeOutSeconds);
    ~AvatarsBackendController() override;
    AvatarsBackendController(const AvatarsBackendController&) = delete;
    AvatarsBackendController& operator=(const AvatarsBackendController&) = delete;

    // isForceSingleRequest has no effect: the queue retries on its own.
    void GetCatalog(AvatarType type, const std::string& etag, bool isForceSingleRequest,
                    std::function<void(const AvatarsCatalogReply&)> onSuccess,
                    std::function<void()> onFailed) override;
    void GetAvatarsWithIds(AvatarType type, const std::vector<std::uint32_t>& ids, bool isForceSingleRequest,
                           std::function<void(const AvatarsCatalogReply&)> onSuccess,
                           std::function<void()> onFailed) override;
    void AbortCatalogUpdating(AvatarType type) override;
    void ForceGetCatalogLastAttempt(AvatarType) override {}
    std::string CatalogUrl(AvatarType type) const override;

    void GetUserAvatars(std::function<void(const std::vector<UserAvatarsResponseAvatarModel>&)> onSuccess,
                        std::function<void()> onFailed, std::function<void()> notModified) override;
    void PostUserClaimedAvatars(
        std::vector<UserClaimedAvatarModel> avatars,
        std::function<void(const std::vector<UserClaimedAvatarModel>&)> onSuccess) override;
    // The selected avatar's id; sent on every change of it.
    void PostSelectedAvatar();

    bool CatalogRequestsIsAllowed() const { return _catalogAllowed; }
    // The status that blocked the catalog service.
    std::int64_t CatalogErrorCode() const { return _catalogErrorCode; }
    bool UserAvatarsRequestsIsAllowed() const { return _userAvatarsAllowed; }
    std::int64_t UserAvatarsErrorCode() const { return _userAvatarsErrorCode; }

private:
    enum class Service { Catalog, UserProfile };
    enum class HeaderSet { Catalog, Ids, Profile };
    struct PostRequest {
        std::vector<UserClaimedAvatarModel> Avatars;
        std::function<void(const std::vector<UserClaimedAvatarModel>&)> OnSuccess;
    };

    // False (with one log line a run) when the service has no link.
    bool HasLink(Service service);
    Net::RequestHeaders Headers(HeaderSet set, const std::string& etag = {});
    std::uint64_t Send(Service service, const std::string& path, bool post, Net::RequestHeaders headers,
                       std::optional<std::vector<std::uint8_t>> body,
                       std::function<void(const Net::CNetworkRequestSucceedResult&)> onSuccess,
                       std::function<void(const Net::CNetworkRequestFailedResult&)> onFailed,
                       bool disposeHandlerAfterSuccess = false);
    void ApplyServerErrorRule(Service service, std::int64_t responseCode);
    // Requests 1 to 5: a POST when there is a body. `recordId` keeps the
    // request's id for AbortCatalogUpdating.
    void SendCatalog(AvatarType type, const std::string& path, Net::RequestHeaders headers,
                     std::optional<std::vector<std::uint8_t>> body, bool recordId,
                     std::function<void(const AvatarsCatalogReply&)> onSuccess,
                     std::function<void()> onFailed);
    void PumpPosts();

    Net::CNetwork& _network;
    AvatarsDataController& _data;
    Platform::IVaneAppController& _app;
    Platform::IVaneAbController& _ab;
    std::function<std::string()> _languageFileCode;
    AvatarsServiceLinks _links;
    float _timeOutSeconds;

    std::map<AvatarType, std::uint64_t> _catalogRequestsIds;
    bool _catalogAllowed = true;
    std::int64_t _catalogErrorCode = 0;
    bool _userAvatarsAllowed = true;
    std::int64_t _userAvatarsErrorCode = 0;
    bool _userProfilePostInProgress = false;
    std::deque<PostRequest> _userProfileRequestsList;
    bool _catalogLinkLogged = false;
    bool _userProfileLinkLogged = false;

    // Replies check it, so none reaches a destroyed controller.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Base::Subscription _userAvatarChanged;
};

} // namespace Corvane::Avatars
