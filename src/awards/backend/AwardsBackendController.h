#pragma once

#include "awards/IAwardsMigrateRequest.h"
#include "awards/backend/AwardsRequests.h"
#include "awards/records/UserAwardsResponseModel.h"
#include "awards/records/UserClaimedAwardsModel.h"
#include "base/Event.h"
#include "base/Subscription.h"
#include "net/CNetworkResults.h"

#include <cstdint>
#include <deque>
#include <functional>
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
namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::Awards {

class AwardsDataManager;

// The base addresses of the two awards services: the server links
// "awards.profile" and "awards.catalog" with the services' paths. An empty
// one is a service that is not set.
struct AwardsServiceLinks {
    static constexpr const char* ProfileModuleName = "awards.profile";
    static constexpr const char* CatalogModuleName = "awards.catalog";
    static constexpr const char* ProfilePath = "/api/v2/awards";
    static constexpr const char* CatalogPath = "/api/v1/";

    // UpServerUrl, used unchanged.
    std::string UpServerUrl;
    // AwardsServerUrl, ending in "/": "awards" and "migrate" are appended.
    std::string AwardsServerUrl;

    // From the published server settings.
    static AwardsServiceLinks FromServerSettings();
    // Whether the published server settings set either service: without
    // one the awards' pictures and lists are not available here.
    static bool HasServer();
    // From two link bases (scheme and host); an empty base stays unset.
    static AwardsServiceLinks FromBases(const std::string& profileBase, const std::string& catalogBase);
};

// The awards module's only network client, over the shared request queue.
//
// Each service has one blocking state: the first 5xx answer of one of its
// requests (claimed-award posts excepted) blocks it for the rest of the run;
// a blocked service fails its reads at once (ResponseCode, the blocking
// code, "not_set") and drops its posts. A service without a link sends
// nothing and fails at once (Undefined, -1, "not_set") without blocking.
// Claimed-award posts go one at a time, in order. Callbacks run on the main
// thread from the queue's tick, some at once inside the call; replies that
// arrive after the controller is gone are dropped. The references must
// outlive the controller. Main thread only.
class AwardsBackendController final : public IAwardsMigrateRequest {
public:
    using UserAwards = std::vector<AwardsSystem::RequestsModels::UserAwardsResponseAwardModel>;
    using ClaimedAwards = std::vector<AwardsSystem::RequestsModels::UserClaimedAwardModel>;

    // `languageFileCode` answers the code of the current language file
    // ("accept-language").
    AwardsBackendController(Net::CNetwork& network, Localization::ILocalizationController& localization,
                            std::function<std::string()> languageFileCode, AwardsDataManager& dataManager,
                            Platform::IVaneAppController& app, Platform::IVaneAbController& ab,
                            AwardsServiceLinks links);
    ~AwardsBackendController() override;
    AwardsBackendController(const AwardsBackendController&) = delete;
    AwardsBackendController& operator=(const AwardsBackendController&) = delete;

    // Logs once when neither service has a link.
    void Init();

    void GetUserAwards(std::function<void(const UserAwards&)> onSuccess,
                       std::function<void(const Net::CNetworkRequestFailedResult&)> onFailed,
                       std::function<void()> notModified);
    // A list that cannot be written (a limit of the record format) is
    // reported and dropped.
    void PostUserClaimedAwards(ClaimedAwards userAwards, std::function<void(const ClaimedAwards&)> onSuccess);
    // `onSuccess` gets the raw reply, 304 included; its download handler is
    // the caller's to read and dispose.
    void GetAwardMetas(const std::string& etag,
                       std::function<void(const Net::CNetworkRequestSucceedResult&)> onSuccess,
                       std::function<void(const Net::CNetworkRequestFailedResult&)> onFailed);
    void
    Migrate(const std::vector<std::string>& legacyIds,
            std::function<void(const AwardsSystem::RequestsModels::AwardsMigrationResponseModel&)> onSuccess,
            std::function<void()> onFailed) override;
    // The queue retries on its own.
    void ForceLastAttemptGetAwardMetas() {}

    void CheckAwardsRequestsPossibility(std::int64_t code);
    void CheckUpRequestsPossibility(std::int64_t code);

    bool RequestsIsAllowedToAwards() const { return _requestsIsAllowedToAwards; }
    std::int64_t ErrorCodeToAwards() const { return _errorCodeToAwards; }
    bool RequestsIsAllowedToUp() const { return _requestsIsAllowedToUp; }
    std::int64_t ErrorCodeToUp() const { return _errorCodeToUp; }

    // The language changed since the last catalog request.
    Base::Event<>& OnNeedUpdateCatalog() { return _onNeedUpdateCatalog; }

    const AwardsRequests& UpRequests() const { return _upRequests; }
    const AwardsRequests& CatalogRequests() const { return _awardsRequests; }

private:
    struct UserProfilePostRequestData {
        ClaimedAwards Awards;
        std::function<void(const ClaimedAwards&)> OnSuccess;
    };

    std::uint64_t Send(const std::string& url, bool post, Net::RequestHeaders headers,
                       std::optional<std::vector<std::uint8_t>> body,
                       std::function<void(const Net::CNetworkRequestSucceedResult&)> onSuccess,
                       std::function<void(const Net::CNetworkRequestFailedResult&)> onFailed);
    void TrySendNextPost();
    void OnLanguageChange();
    void CheckLanguage();
    void EndCatalogRequest();

    std::uint64_t _getAwardMetasRequestId = 0;
    Net::CNetwork& _network;
    AwardsRequests _upRequests;
    AwardsRequests _awardsRequests;
    Localization::ILocalizationController& _localizationController;
    std::function<std::string()> _languageFileCode;
    AwardsDataManager& _dataManager;
    Platform::IVaneAbController& _abController;
    std::string _actualLocalizationCode;
    bool _catalogRequestInProgress = false;
    bool _catalogRequestInQueue = false;
    bool _requestsIsAllowedToAwards = true;
    std::int64_t _errorCodeToAwards = 0;
    bool _requestsIsAllowedToUp = true;
    std::int64_t _errorCodeToUp = 0;
    Base::Event<> _onNeedUpdateCatalog;
    std::deque<UserProfilePostRequestData> _requestsList;
    bool _userProfilePostInProgress = false;

    // Replies check it, so none reaches a destroyed controller.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Base::Subscription _languageChange;
};

} // namespace Corvane::Awards
