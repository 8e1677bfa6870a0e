/*
 * Sends the awards module's requests to two services, the user profile and the catalog, each with
 * its own URL and its own block after a server error. Requests go through Send and answer through
 * callbacks, while refusals known beforehand are answered at once without the network. Claimed
 * awards are posted one at a time from a queue. The catalog request remembers the language it was
 * made for, and a language change during it is held back until it ends, then checked against that
 * language.
 */
#include "awards/backend/AwardsBackendController.h"

#include "awards/Analytics.h"
#include "awards/AwardsDataManager.h"
#include "awards/records/AwardsSystemSerializer.h"
#include "core/api/ILocalizationController.h"
#include "core/log/Logging.h"
#include "engine/web/WebRequest.h"
#include "net/CNetwork.h"
#include "net/OwnedBufferRequest.h"
#include "net/ServerSettings.h"
#include "platform/api/IVaneAbController.h"

#include <exception>
#include <utility>

namespace Corvane::Awards {

namespace Requests = AwardsSystem::Requests;
namespace Models = AwardsSystem::RequestsModels;

namespace {

std::string WithoutTrailingSlash(std::string base) {
    // "host//" becomes "host", and a base of slashes alone becomes empty, which FromBases takes as
    // no link.
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    return base;
}

void Fail(const std::function<void(const Net::CNetworkRequestFailedResult&)>& onFailed,
          Net::CNetworkRequestFailedReason reason, std::int64_t code) {
    if (onFailed) {
        onFailed(Net::CNetworkRequestFailedResult(reason, code));
    }
}

bool IsServerError(std::int64_t code) {
    return code >= 500 && code <= 599;
}

} // namespace

AwardsServiceLinks AwardsServiceLinks::FromBases(const std::string& profileBase,
                                                 const std::string& catalogBase) {
    // The two links are independent: a missing base leaves its URL empty, and the request methods
    // test for that before they send.
    AwardsServiceLinks links;
    if (const std::string base = WithoutTrailingSlash(profileBase); !base.empty()) {
        links.UpServerUrl = base + ProfilePath;
    }
    if (const std::string base = WithoutTrailingSlash(catalogBase); !base.empty()) {
        links.AwardsServerUrl = base + CatalogPath;
    }
    return links;
}

bool AwardsServiceLinks::HasServer() {
    return Net::ServerSettings::HasLink(ProfileModuleName) || Net::ServerSettings::HasLink(CatalogModuleName);
}

AwardsServiceLinks AwardsServiceLinks::FromServerSettings() {
    return FromBases(Net::ServerSettings::GetLink(ProfileModuleName).value_or(""),
                     Net::ServerSettings::GetLink(CatalogModuleName).value_or(""));
}

AwardsBackendController::AwardsBackendController(Net::CNetwork& network,
                                                 Localization::ILocalizationController& localization,
                                                 std::function<std::string()> languageFileCode,
                                                 AwardsDataManager& dataManager,
                                                 Platform::IVaneAppController& app,
                                                 Platform::IVaneAbController& ab, AwardsServiceLinks links)
    : _network(network), _upRequests(std::move(links.UpServerUrl), app),
      _awardsRequests(std::move(links.AwardsServerUrl), app), _localizationController(localization),
      _languageFileCode(std::move(languageFileCode)), _dataManager(dataManager), _abController(ab) {
    // The handler captures this, so the subscription is kept in a member of the controller.
    _languageChange = _localizationController.OnLanguageChange().Subscribe([this] { OnLanguageChange(); });
}

AwardsBackendController::~AwardsBackendController() = default;

void AwardsBackendController::Init() {
    // One link is enough to count as online; the requests of the other service are then refused
    // one by one.
    if (_upRequests.ServerUrl().empty() && _awardsRequests.ServerUrl().empty()) {
        Log::Write(Log::LogType::Log, "awards: no server link, offline");
    }
}

std::uint64_t
AwardsBackendController::Send(const std::string& url, bool post, Net::RequestHeaders headers,
                              std::optional<std::vector<std::uint8_t>> body,
                              std::function<void(const Net::CNetworkRequestSucceedResult&)> onSuccess,
                              std::function<void(const Net::CNetworkRequestFailedResult&)> onFailed) {
    // GET and POST share the same model and timeout and differ only in the network call; a GET
    // passes nullopt as its body.
    auto model = Net::OwnedBufferRequest(_alive, url, std::move(headers), std::move(body),
                                         AwardsRequests::RequestTimeoutSeconds, std::move(onSuccess),
                                         std::move(onFailed), false);
    return post ? _network.Post(std::move(model)) : _network.Get(std::move(model));
}

void AwardsBackendController::CheckAwardsRequestsPossibility(std::int64_t code) {
    // Only the first server error is kept: after a 503 and then a 500 from requests already under
    // way, refused calls report 503. A 404 does not block anything.
    if (IsServerError(code) && _requestsIsAllowedToAwards) {
        _requestsIsAllowedToAwards = false;
        _errorCodeToAwards = code;
    }
}

void AwardsBackendController::CheckUpRequestsPossibility(std::int64_t code) {
    // The same block for the profile service, kept apart so that a failing catalog does not stop
    // profile requests. GetUserAwards feeds it, and it holds back posts as well.
    if (IsServerError(code) && _requestsIsAllowedToUp) {
        _requestsIsAllowedToUp = false;
        _errorCodeToUp = code;
    }
}

void AwardsBackendController::GetUserAwards(
    std::function<void(const UserAwards&)> onSuccess,
    std::function<void(const Net::CNetworkRequestFailedResult&)> onFailed,
    std::function<void()> notModified) {
    // A blocked call looks to the caller like the server error that caused the block, with its
    // stored code. The callback runs before this method returns.
    if (!_requestsIsAllowedToUp) {
        Fail(onFailed, Net::CNetworkRequestFailedReason::ResponseCode, _errorCodeToUp);
        return;
    }
    if (_upRequests.ServerUrl().empty()) {
        Fail(onFailed, Net::CNetworkRequestFailedReason::Undefined, -1);
        return;
    }
    Net::RequestHeaders headers = _upRequests.GetHeaders();
    // The stamp of the last reply that decoded; without one the header is left out.
    if (const std::int64_t from = _dataManager.GetUserAwardsRequestTimestamp(); from > 0) {
        headers.emplace_back("x-vane-from", std::to_string(from));
    }
    Send(
        _upRequests.ServerUrl(), false, std::move(headers), std::nullopt,
        [this, onSuccess, onFailed, notModified](const Net::CNetworkRequestSucceedResult& result) {
            // Handled before the decoding below, where an empty body would count as a failure. The
            // stored stamp stays as it is.
            if (result.ResponseCode == 304) {
                Net::TakeBody(result);
                if (notModified) {
                    notModified();
                }
                return;
            }
            CheckUpRequestsPossibility(result.ResponseCode);
            const std::vector<std::uint8_t> body = Net::TakeBody(result);
            if (!body.empty()) {
                if (auto read = Requests::TryDeserialize<Models::UserAwardsResponseModel>(body)) {
                    // Stored only once the body has decoded, so after an unreadable reply the next
                    // request carries the old stamp. It is set before the callback, which
                    // therefore already sees the new value.
                    _dataManager.SetUserAwardsRequestTimestamp(read->timestamp);
                    if (onSuccess) {
                        onSuccess(UserAwards(read->awards.begin(), read->awards.end()));
                    }
                    return;
                }
            }
            CheckUpRequestsPossibility(result.ResponseCode);
            Fail(onFailed, Net::CNetworkRequestFailedReason::Undefined, -1);
        },
        [this, onFailed](const Net::CNetworkRequestFailedResult& result) {
            CheckUpRequestsPossibility(result.ResponseCode);
            if (onFailed) {
                onFailed(result);
            }
        });
}

void AwardsBackendController::PostUserClaimedAwards(ClaimedAwards userAwards,
                                                    std::function<void(const ClaimedAwards&)> onSuccess) {
    // Refused awards are not queued and onSuccess is not called, so a caller must not wait for an
    // answer.
    if (!_requestsIsAllowedToUp || _upRequests.ServerUrl().empty()) {
        return;
    }
    _requestsList.push_back({std::move(userAwards), std::move(onSuccess)});
    TrySendNextPost();
}

void AwardsBackendController::TrySendNextPost() {
    // Normally one pass: the flag set before Send ends the loop until the reply comes. It goes
    // round again after a dropped entry or when the request finished inside Send. With A and B
    // queued, A is sent and B follows from A's callback.
    while (!_userProfilePostInProgress && !_requestsList.empty() && _requestsIsAllowedToUp) {
        // Taken off the queue before sending, since a callback may come back into this method and
        // must find the next entry at the front.
        UserProfilePostRequestData entry = std::move(_requestsList.front());
        _requestsList.pop_front();
        Models::UserClaimedAwardsModel model;
        model.awards.assign(entry.Awards.begin(), entry.Awards.end());
        std::vector<std::uint8_t> body;
        try {
            body = Requests::Serialize(model);
        } catch (const std::exception& e) {
            // The record format's limits: this post can never be written, so
            // it is dropped and its awards keep their sync flag.
            Analytics::SendGameHandledException("UserClaimedAwards",
                                                Analytics::GameHandledException::serialize_error,
                                                std::nullopt, e.what());
            continue;
        }
        // Set before Send, so that a callback running inside it can clear the flag and is not
        // overwritten afterwards.
        _userProfilePostInProgress = true;
        Send(
            _upRequests.ServerUrl(), true, _upRequests.GetHeaders(), std::move(body),
            [this, onSuccess = std::move(entry.OnSuccess)](const Net::CNetworkRequestSucceedResult& result) {
                const std::vector<std::uint8_t> reply = Net::TakeBody(result);
                if (!reply.empty()) {
                    if (auto read = Requests::TryDeserialize<Models::UserClaimedAwardsModel>(reply);
                        read && onSuccess) {
                        onSuccess(ClaimedAwards(read->awards.begin(), read->awards.end()));
                    }
                }
                // Cleared only after onSuccess, so a post made from that callback is just queued
                // and the call below sends it in its turn.
                _userProfilePostInProgress = false;
                TrySendNextPost();
            },
            [this](const Net::CNetworkRequestFailedResult&) {
                // The failed entry has already left the queue and is not put back; the next one
                // gets its chance.
                _userProfilePostInProgress = false;
                TrySendNextPost();
            });
    }
}

void AwardsBackendController::GetAwardMetas(
    const std::string& etag, std::function<void(const Net::CNetworkRequestSucceedResult&)> onSuccess,
    std::function<void(const Net::CNetworkRequestFailedResult&)> onFailed) {
    if (!_requestsIsAllowedToAwards) {
        Fail(onFailed, Net::CNetworkRequestFailedReason::ResponseCode, _errorCodeToAwards);
        return;
    }
    if (_awardsRequests.ServerUrl().empty()) {
        Fail(onFailed, Net::CNetworkRequestFailedReason::Undefined, -1);
        return;
    }
    // From here until the reply OnLanguageChange only notes a change.
    _catalogRequestInProgress = true;
    Net::RequestHeaders headers = _awardsRequests.GetHeaders(etag);
    // Kept for CheckLanguage, which compares it with the language in use when the request has
    // ended.
    _actualLocalizationCode = _languageFileCode ? _languageFileCode() : std::string();
    headers.emplace_back("accept-language", _actualLocalizationCode);
    Models::AwardsCatalogRequestModel request;
    const std::vector<std::string> groups = _abController.ActualGroups();
    request.ab.assign(groups.begin(), groups.end());
    _getAwardMetasRequestId = Send(
        _awardsRequests.ServerUrl() + "awards", true, std::move(headers), Requests::Serialize(request),
        [this, onSuccess](const Net::CNetworkRequestSucceedResult& result) {
            CheckAwardsRequestsPossibility(result.ResponseCode);
            // The request state is reset before the callback, so that the callback may start
            // another catalog request without having its state cleared afterwards.
            _catalogRequestInProgress = false;
            _getAwardMetasRequestId = 0;
            if (onSuccess) {
                onSuccess(result);
            } else if (result.DownloadHandler) {
                // With a callback the result is passed on undisposed, so the callback has to deal
                // with the download handler; without one it is released here.
                result.DownloadHandler->Dispose();
            }
            // Last, so that a held-back language change is looked at after the caller has dealt
            // with this reply.
            EndCatalogRequest();
        },
        [this, onFailed](const Net::CNetworkRequestFailedResult& result) {
            CheckAwardsRequestsPossibility(result.ResponseCode);
            _catalogRequestInProgress = false;
            _getAwardMetasRequestId = 0;
            if (onFailed) {
                onFailed(result);
            }
            EndCatalogRequest();
        });
}

void AwardsBackendController::Migrate(
    const std::vector<std::string>& legacyIds,
    std::function<void(const Models::AwardsMigrationResponseModel&)> onSuccess,
    std::function<void()> onFailed) {
    // Answers through onFailed at once, which keeps the promise of IAwardsMigrateRequest that one
    // callback is called.
    if (!_requestsIsAllowedToAwards || _awardsRequests.ServerUrl().empty()) {
        if (onFailed) {
            onFailed();
        }
        return;
    }
    Models::AwardsMigrationRequestModel request;
    request.legacy_awards_ids.assign(legacyIds.begin(), legacyIds.end());
    Send(
        _awardsRequests.ServerUrl() + "migrate", true, _awardsRequests.GetHeaders(),
        Requests::Serialize(request),
        [this, onSuccess, onFailed](const Net::CNetworkRequestSucceedResult& result) {
            CheckAwardsRequestsPossibility(result.ResponseCode);
            const std::vector<std::uint8_t> body = Net::TakeBody(result);
            // An empty or unreadable body falls through to onFailed even though the request itself
            // succeeded.
            if (!body.empty()) {
                if (auto read = Requests::TryDeserialize<Models::AwardsMigrationResponseModel>(body)) {
                    if (onSuccess) {
                        onSuccess(*read);
                    }
                    return;
                }
            }
            if (onFailed) {
                onFailed();
            }
        },
        [this, onFailed](const Net::CNetworkRequestFailedResult& result) {
            CheckAwardsRequestsPossibility(result.ResponseCode);
            if (onFailed) {
                onFailed();
            }
        });
}

void AwardsBackendController::OnLanguageChange() {
    if (_catalogRequestInProgress) {
        // A single flag is enough: several changes during one request lead to one check of the
        // final language.
        _catalogRequestInQueue = true;
        return;
    }
    CheckLanguage();
}

void AwardsBackendController::CheckLanguage() {
    const std::string code = _languageFileCode ? _languageFileCode() : std::string();
    // Switching from "en" to "de" and back while an "en" request runs ends with equal codes, so no
    // second catalog is asked for.
    if (code != _actualLocalizationCode) {
        _onNeedUpdateCatalog.Invoke();
    }
}

void AwardsBackendController::EndCatalogRequest() {
    if (_catalogRequestInQueue) {
        // Cleared before the check, because a listener may start a new catalog request at once and
        // a language change during that one must be able to set the flag again.
        _catalogRequestInQueue = false;
        CheckLanguage();
    }
}

} // namespace Corvane::Awards
