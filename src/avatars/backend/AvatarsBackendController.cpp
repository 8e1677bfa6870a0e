/*
 * Sends the avatar requests to two services, the catalog and the user profile, and turns their
 * replies into callbacks. A request first passes its service's allowed flag and HasLink, then gets
 * its headers from Headers and goes out through Send. Replies to all but the claimed-avatar posts
 * feed ApplyServerErrorRule, which can close a service to later requests. Claimed avatars wait in
 * a queue that PumpPosts empties one post at a time, and the selected avatar is posted whenever
 * the data controller reports a change.
 */
#include "avatars/backend/AvatarsBackendController.h"

#include "avatars/core/AvatarsDataController.h"
#include "avatars/protocol/AvatarsCatalogModels.h"
#include "avatars/protocol/UserProfileModels.h"
#include "core/api/IVaneAppController.h"
#include "core/log/Logging.h"
#include "engine/Application.h"
#include "net/CNetwork.h"
#include "net/OwnedBufferRequest.h"
#include "net/ServerSettings.h"
#include "platform/api/IVaneAbController.h"
#include "storage/serialization/GeneratedContainer.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Corvane::Avatars {

namespace {

constexpr const char* BasicPath = "/api/v1/avatars/basic";
constexpr const char* SpecialPath = "/api/v1/avatars/special";
// Used with both services: on the catalog's base it is the general list, on the user profile's
// base the user's own avatars.
constexpr const char* AvatarsPath = "/api/v1/avatars";
constexpr const char* SelectedAvatarPath = "/api/v2/profile/avatar";
constexpr const char* ContentType = "application/octet-stream";

// The paths above begin with a slash, so all trailing ones are cut here to avoid a double slash
// when the two are joined. No link gives an empty string, which HasLink takes as a service that
// can't be reached.
std::string BaseAddress(std::optional<std::string> link) {
    std::string address = link.value_or("");
    while (!address.empty() && address.back() == '/') {
        address.pop_back();
    }
    return address;
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// {"a", "b"} gives "a,b", and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty()) {
            joined += ',';
        }
        joined += part;
    }
    return joined;
}

template <class T> std::vector<std::uint8_t> Encode(const T& record) {
    return Serialization::GeneratedContainer<T>::SerializeContainer(record);
}

AvatarsCatalogRequestModel IdsRequest(const std::vector<std::uint32_t>& ids) {
    AvatarsCatalogRequestModel request;
    request.ids.assign(ids.begin(), ids.end());
    return request;
}

} // namespace

AvatarsServiceLinks AvatarsServiceLinks::FromServerSettings() {
    return {BaseAddress(Net::ServerSettings::GetLink(CatalogModuleName)),
            BaseAddress(Net::ServerSettings::GetLink(UserProfileModuleName))};
}

AvatarsBackendController::AvatarsBackendController(Net::CNetwork& network, AvatarsDataController& data,
                                                   Platform::IVaneAppController& app,
                                                   Platform::IVaneAbController& ab,
                                                   std::function<std::string()> languageFileCode,
                                                   AvatarsServiceLinks links, float timeOutSeconds)
    : _network(network), _data(data), _app(app), _ab(ab),
      _languageFileCode(std::move(languageFileCode)), _links{BaseAddress(std::move(links.Catalog)),
                                                             BaseAddress(std::move(links.UserProfile))},
      _timeOutSeconds(timeOutSeconds) {
    // The links were trimmed again above, so ones passed in by hand may end in a slash too. From
    // here on a change of avatar is posted without any call to this class.
    _userAvatarChanged = _data.UserAvatarChanged().Subscribe([this] { PostSelectedAvatar(); });
}

AvatarsBackendController::~AvatarsBackendController() = default;

bool AvatarsBackendController::HasLink(Service service) {
    const bool catalog = service == Service::Catalog;
    if (!(catalog ? _links.Catalog : _links.UserProfile).empty()) {
        return true;
    }
    // One flag per service, taken by reference, so the missing link is logged once for each
    // service and not at every refused request.
    bool& logged = catalog ? _catalogLinkLogged : _userProfileLinkLogged;
    if (!logged) {
        logged = true;
        Log::Write(Log::LogType::Log, std::string("[avatars] no link for \"") +
                                          (catalog ? AvatarsServiceLinks::CatalogModuleName
                                                   : AvatarsServiceLinks::UserProfileModuleName) +
                                          "\": its requests are not sent");
    }
    return false;
}

// The content type and the caid go with every set. Catalog adds version, language, user agent and
// the etag; Ids adds only version and language; Profile adds user agent and cuid. The conditions
// exclude one set each, so a new HeaderSet value would get the version, language and user agent
// unless they are changed.
Net::RequestHeaders AvatarsBackendController::Headers(HeaderSet set, const std::string& etag) {
    const std::string caid = _app.Caid();
    const std::string& version = Engine::Application::version();
    Net::RequestHeaders headers{{"Content-Type", ContentType}, {"x-vane-caid", caid}};
    if (set != HeaderSet::Profile) {
        headers.emplace_back("x-vane-version", version);
        headers.emplace_back("accept-language", _languageFileCode ? _languageFileCode() : std::string());
    }
    if (set != HeaderSet::Ids) {
        headers.emplace_back("user-agent", caid + "/" + version);
    }
    if (set == HeaderSet::Profile) {
        headers.emplace_back("x-vane-cuid", _app.Cuid());
    }
    // Without an etag the header is left out, which makes the request unconditional.
    if (set == HeaderSet::Catalog && !etag.empty()) {
        headers.emplace_back("If-None-Match", etag);
    }
    return headers;
}

// Joins base and path without looking at the base, so callers must have passed HasLink first.
// Returns the network's request id, which SendCatalog keeps for a later abort.
std::uint64_t
AvatarsBackendController::Send(Service service, const std::string& path, bool post,
                               Net::RequestHeaders headers, std::optional<std::vector<std::uint8_t>> body,
                               std::function<void(const Net::CNetworkRequestSucceedResult&)> onSuccess,
                               std::function<void(const Net::CNetworkRequestFailedResult&)> onFailed,
                               bool disposeHandlerAfterSuccess) {
    const std::string& base = service == Service::Catalog ? _links.Catalog : _links.UserProfile;
    auto model =
        Net::OwnedBufferRequest(_alive, base + path, std::move(headers), std::move(body), _timeOutSeconds,
                                std::move(onSuccess), std::move(onFailed), disposeHandlerAfterSuccess);
    return post ? _network.Post(std::move(model)) : _network.Get(std::move(model));
}

// Only 500 to 599 count, so a 404 changes nothing. The first such code closes the service and is
// kept: after a 503, a later 500 finds the flag already cleared and the stored code stays 503. The
// catalog flag stops both catalog calls; the other stops the reading and posting of user avatars.
void AvatarsBackendController::ApplyServerErrorRule(Service service, std::int64_t responseCode) {
    if (responseCode < 500 || responseCode > 599) {
        return;
    }
    bool& allowed = service == Service::Catalog ? _catalogAllowed : _userAvatarsAllowed;
    if (allowed) {
        allowed = false;
        (service == Service::Catalog ? _catalogErrorCode : _userAvatarsErrorCode) = responseCode;
    }
}

namespace {

AvatarsCatalogReply CatalogReply(const Net::CNetworkRequestSucceedResult& result) {
    AvatarsCatalogReply reply;
    reply.StatusCode = result.ResponseCode;
    reply.Url = result.Url;
    for (const auto& [name, value] : result.ResponseHeaders) {
        // Names are lowered because HTTP header names ignore case: "ETag" and "etag" both end up
        // under "etag".
        reply.Headers.emplace(Lower(name), value);
    }
    reply.Body = Net::TakeBody(result);
    return reply;
}

} // namespace

// A body makes the request a POST, no body a GET. `recordId` is true for whole-catalog requests
// only, so a lookup by ids can't be reached by AbortCatalogUpdating.
void AvatarsBackendController::SendCatalog(AvatarType type, const std::string& path,
                                           Net::RequestHeaders headers,
                                           std::optional<std::vector<std::uint8_t>> body, bool recordId,
                                           std::function<void(const AvatarsCatalogReply&)> onSuccess,
                                           std::function<void()> onFailed) {
    const bool post = body.has_value();
    const std::uint64_t id = Send(
        Service::Catalog, path, post, std::move(headers), std::move(body),
        [this, type, recordId, onSuccess](const Net::CNetworkRequestSucceedResult& result) {
            // The id is dropped before the callback runs; if the callback asks for the same kind
            // again, the new request's id is not the one erased.
            if (recordId) {
                _catalogRequestsIds.erase(type);
            }
            // Applied before onSuccess, so a callback that sends another request already meets the
            // closed service. The code itself isn't filtered: onSuccess must look at StatusCode.
            ApplyServerErrorRule(Service::Catalog, result.ResponseCode);
            const AvatarsCatalogReply reply = CatalogReply(result);
            if (onSuccess) {
                onSuccess(reply);
            }
        },
        [this, type, recordId, onFailed](const Net::CNetworkRequestFailedResult& result) {
            if (recordId) {
                _catalogRequestsIds.erase(type);
            }
            ApplyServerErrorRule(Service::Catalog, result.ResponseCode);
            if (onFailed) {
                onFailed();
            }
        });
    // An id of 0 isn't stored, so there is nothing to abort for it.
    if (recordId && id != 0) {
        _catalogRequestsIds[type] = id;
    }
}

void AvatarsBackendController::GetCatalog(AvatarType type, const std::string& etag, bool,
                                          std::function<void(const AvatarsCatalogReply&)> onSuccess,
                                          std::function<void()> onFailed) {
    // A refusal calls onFailed at once, before GetCatalog returns, so callers must be ready for
    // that.
    if (!_catalogAllowed || type == AvatarType::None) {
        if (onFailed) {
            onFailed();
        }
        return;
    }
    if (type != AvatarType::Basic && type != AvatarType::Special && type != AvatarType::General) {
        return;
    }
    if (!HasLink(Service::Catalog)) {
        if (onFailed) {
            onFailed();
        }
        return;
    }
    // Basic is the one kind fetched with GET: it sends no ids and carries the A/B groups in a
    // header instead.
    if (type == AvatarType::Basic) {
        Net::RequestHeaders headers = Headers(HeaderSet::Catalog, etag);
        headers.emplace_back("x-vane-ab", Joined(_ab.ActualGroups()));
        SendCatalog(type, BasicPath, std::move(headers), std::nullopt, true, std::move(onSuccess),
                    std::move(onFailed));
        return;
    }
    const bool special = type == AvatarType::Special;
    // The other two kinds post the ids already cached for them. They are encoded before sending,
    // so a later change of the cache doesn't touch this request.
    const auto& ids = special ? _data.Data().CachedSpecialIds : _data.Data().CachedGeneralIds;
    SendCatalog(type, special ? SpecialPath : AvatarsPath, Headers(HeaderSet::Catalog, etag),
                Encode(IdsRequest(ids)), true, std::move(onSuccess), std::move(onFailed));
}

// Uses the same paths as GetCatalog but with the caller's ids, no etag and no recorded request id.
void AvatarsBackendController::GetAvatarsWithIds(AvatarType type, const std::vector<std::uint32_t>& ids, bool,
                                                 std::function<void(const AvatarsCatalogReply&)> onSuccess,
                                                 std::function<void()> onFailed) {
    // Basic has no lookup by ids: the call ends here and neither callback runs.
    if (type == AvatarType::Basic) {
        return;
    }
    if (!_catalogAllowed || !HasLink(Service::Catalog)) {
        if (onFailed) {
            onFailed();
        }
        return;
    }
    SendCatalog(type, type == AvatarType::Special ? SpecialPath : AvatarsPath, Headers(HeaderSet::Ids),
                Encode(IdsRequest(ids)), false, std::move(onSuccess), std::move(onFailed));
}

void AvatarsBackendController::AbortCatalogUpdating(AvatarType type) {
    // The id stays until the kind's next request replaces it.
    if (const auto found = _catalogRequestsIds.find(type); found != _catalogRequestsIds.end()) {
        _network.Abort(found->second);
    }
}

// Has to agree with the paths GetCatalog picks for each kind. Without a catalog link the result is
// the path alone.
std::string AvatarsBackendController::CatalogUrl(AvatarType type) const {
    switch (type) {
    case AvatarType::Basic:
        return _links.Catalog + BasicPath;
    case AvatarType::Special:
        return _links.Catalog + SpecialPath;
    default:
        return _links.Catalog + AvatarsPath;
    }
}

// Ends in one of three ways: notModified on 304, onSuccess when the body decodes, onFailed for a
// refusal, a failed request or an empty or unreadable body.
void AvatarsBackendController::GetUserAvatars(
    std::function<void(const std::vector<UserAvatarsResponseAvatarModel>&)> onSuccess,
    std::function<void()> onFailed, std::function<void()> notModified) {
    if (!_userAvatarsAllowed || !HasLink(Service::UserProfile)) {
        if (onFailed) {
            onFailed();
        }
        return;
    }
    Net::RequestHeaders headers = Headers(HeaderSet::Profile);
    // The timestamp comes from the last reply that decoded, not from the local clock. Zero means
    // there was none yet, and the header is left out.
    if (const std::uint64_t from = _data.Data().UserAvatarsRequestTimestamp; from != 0) {
        headers.emplace_back("x-vane-from", std::to_string(from));
    }
    Send(
        Service::UserProfile, AvatarsPath, false, std::move(headers), std::nullopt,
        [this, onSuccess, onFailed, notModified](const Net::CNetworkRequestSucceedResult& result) {
            if (result.ResponseCode == 304) {
                Net::TakeBody(result);
                if (notModified) {
                    notModified();
                }
                return;
            }
            ApplyServerErrorRule(Service::UserProfile, result.ResponseCode);
            const std::vector<std::uint8_t> body = Net::TakeBody(result);
            if (!body.empty()) {
                if (auto read =
                        Serialization::GeneratedContainer<UserAvatarsResponseModel>::DeserializeContainerSafe(
                            body)) {
                    // Moved forward only once the body has decoded; after a failure the next
                    // request asks from the same point again.
                    _data.Data().UserAvatarsRequestTimestamp = read.Value().timestamp;
                    _data.Save();
                    if (onSuccess) {
                        onSuccess(read.Value().avatars);
                    }
                    return;
                }
            }
            ApplyServerErrorRule(Service::UserProfile, result.ResponseCode);
            if (onFailed) {
                onFailed();
            }
        },
        [this, onFailed](const Net::CNetworkRequestFailedResult& result) {
            ApplyServerErrorRule(Service::UserProfile, result.ResponseCode);
            if (onFailed) {
                onFailed();
            }
        });
}

// While the service is closed or has no link, the avatars are dropped, not queued, and onSuccess
// isn't called.
void AvatarsBackendController::PostUserClaimedAvatars(
    std::vector<UserClaimedAvatarModel> avatars,
    std::function<void(const std::vector<UserClaimedAvatarModel>&)> onSuccess) {
    if (!_userAvatarsAllowed || !HasLink(Service::UserProfile)) {
        return;
    }
    _userProfileRequestsList.push_back({std::move(avatars), std::move(onSuccess)});
    PumpPosts();
}

// Keeps one post in flight. With A and B queued, A is sent and B waits; A's reply or failure
// clears the flag and calls this again, which sends B. If another request closes the service
// meanwhile, the remaining entries stay in the queue.
void AvatarsBackendController::PumpPosts() {
    if (_userProfilePostInProgress || _userProfileRequestsList.empty() || !_userAvatarsAllowed) {
        return;
    }
    // The entry leaves the queue before it is sent, so a failed post isn't tried again.
    PostRequest entry = std::move(_userProfileRequestsList.front());
    _userProfileRequestsList.pop_front();
    // Set before Send, so that a further call during the sending finds the post in progress and
    // leaves the queue alone.
    _userProfilePostInProgress = true;
    UserClaimedAvatarsModel body;
    body.avatars.assign(entry.Avatars.begin(), entry.Avatars.end());
    // A post's 5xx blocks nothing: the next queued post goes all the same.
    Send(
        Service::UserProfile, AvatarsPath, true, Headers(HeaderSet::Profile), Encode(body),
        [this, onSuccess = entry.OnSuccess](const Net::CNetworkRequestSucceedResult& result) {
            const std::vector<std::uint8_t> reply = Net::TakeBody(result);
            if (!reply.empty()) {
                if (auto read =
                        Serialization::GeneratedContainer<UserClaimedAvatarsModel>::DeserializeContainerSafe(
                            reply);
                    read && onSuccess) {
                    // Runs while the flag is still set: avatars posted from this callback join the
                    // end of the queue and wait for the PumpPosts below, which keeps the order.
                    onSuccess(read.Value().avatars);
                }
            }
            _userProfilePostInProgress = false;
            PumpPosts();
        },
        [this](const Net::CNetworkRequestFailedResult&) {
            _userProfilePostInProgress = false;
            PumpPosts();
        });
}

// Reads the avatar id at the moment of the call and goes out directly, past the claimed-avatar
// queue. Unlike those posts, a 5xx here does close the user profile service.
void AvatarsBackendController::PostSelectedAvatar() {
    if (!_userAvatarsAllowed || !HasLink(Service::UserProfile)) {
        return;
    }
    Send(
        Service::UserProfile, SelectedAvatarPath, true, Headers(HeaderSet::Profile),
        Encode(UserSetAvatarModel{_data.Data().UserAvatarId}),
        [this](const Net::CNetworkRequestSucceedResult& result) {
            // This handler never takes the reply's body, as the other success handlers do; the
            // final `true` asks Send to have the handler disposed after success.
            ApplyServerErrorRule(Service::UserProfile, result.ResponseCode);
        },
        [this](const Net::CNetworkRequestFailedResult& result) {
            ApplyServerErrorRule(Service::UserProfile, result.ResponseCode);
        },
        true);
}

} // namespace Corvane::Avatars
