/*
 * Obtains the list of content hosts and repeats the request until a reply supplies one.
 * Construction takes the cached list, then starts a request whatever the cache held; TakeReply
 * stores a good list and raises the event, while a failed attempt starts a frame-based wait that
 * leads back to RequestCoordUntilGot. The state is a shared object apart from the controller
 * because network callbacks and the wait can outlast it: the callbacks hold it weakly, the wait
 * holds it strongly and checks Disposed.
 */
#include "net/cgas/CoordController.h"

#include "core/tasks/DetachedTasks.h"
#include "core/tasks/Yield.h"
#include "engine/Time.h"
#include "net/CNetwork.h"
#include "net/cgas/CacheController.h"
#include "net/cgas/CgasAnalytics.h"
#include "net/cgas/CgasRecords.h"
#include "net/cgas/Headers.h"
#include "storage/serialization/GeneratedContainer.h"

#include <algorithm>
#include <limits>

namespace Corvane::CGAS {

struct CoordController::State : std::enable_shared_from_this<State> {
    std::shared_ptr<Net::CNetwork> Network;
    std::shared_ptr<const Net::BaseServerLink> ServerLink;
    CacheController* Cache = nullptr;
    std::function<bool()> HasInternet;
    std::shared_ptr<const IRequestsHeadersProvider> HeadersProvider;
    float RequestCoordCooldown = 0;
    // Counts failed attempts to pick the next delay. A success leaves it alone;
    // ResetRequestCoordCooldown and RefreshCDNs set it back to 0.
    std::int32_t RequestCoordCooldownIndex = 0;
    std::optional<std::vector<std::string>> Cdns;
    // Set while the network has a coordinator request under way; it blocks a second one and is
    // what the destructor aborts.
    std::optional<std::uint64_t> CurrentRequestForCoord;
    bool Disposed = false;
    Base::Event<> CdnsUpdated;

    void RequestCdns() {
        if (const auto cached = Cache->GetCoordsContent()) {
            auto model =
                Serialization::GeneratedContainer<CoordContentResponseModelV2>::DeserializeContainerSafe(
                    *cached);
            if (model) {
                // An empty cached list leaves Cdns without a value, as if nothing had been cached.
                if (!model.Value().Cdns.empty()) {
                    Cdns = std::vector<std::string>(model.Value().Cdns.begin(), model.Value().Cdns.end());
                }
            } else {
                Analytics::SendGameHandledException(ModuleName, GameHandledException::parse_error, "coord",
                                                    model.Error().message);
                // Deleting the unreadable record keeps the next start from failing on the same
                // bytes.
                Cache->ClearCoordsContent();
            }
        }
        RequestCoordUntilGot();
    }

    void RequestCoordUntilGot() {
        if (CurrentRequestForCoord || Disposed) {
            return;
        }
        // A call made during a wait starts its request at once. Zeroing the cooldown ends that
        // wait on its next frame, and its own call then stops at the guard above while the request
        // runs.
        RequestCoordCooldown = 0;
        RequestCoord([weak = weak_from_this()](bool ok) {
            const auto self = weak.lock();
            if (!self || self->Disposed) {
                return;
            }
            self->CurrentRequestForCoord.reset();
            if (ok) {
                return;
            }
            const auto delays = self->ServerLink->GetRequestDelays().value_or(std::vector<std::int32_t>{});
            // With delays of 1, 5 and 30 the failures wait 1, 5, 30, 30 and so on: the index is
            // capped at the last entry while the counter keeps growing.
            const std::size_t index =
                delays.empty()
                    ? 0
                    : std::min<std::size_t>(static_cast<std::size_t>(self->RequestCoordCooldownIndex),
                                            delays.size() - 1);
            self->RequestCoordCooldown = delays.empty() ? 0.0f : static_cast<float>(delays[index]);
            ++self->RequestCoordCooldownIndex;
            Core::Tasks::Forget(WaitRequestCooldown(self));
        });
    }

    // Checks at once, then once a frame after taking the frame's time off.
    static Core::Tasks::Task<> WaitRequestCooldown(std::shared_ptr<State> self) {
        while (self->RequestCoordCooldown > 0) {
            co_await Core::Tasks::Yield();
            // The coroutine's own reference keeps the state alive across frames, so the controller
            // may have been destroyed during the yield.
            if (self->Disposed) {
                co_return;
            }
            self->RequestCoordCooldown -= Engine::Time::unscaledDeltaTime();
        }
        self->RequestCoordUntilGot();
    }

    void RequestCoord(std::function<void(bool)> callback) {
        // Being offline counts as a failed attempt and so uses up a delay; without a HasInternet
        // function the request is always tried.
        if (HasInternet && !HasInternet()) {
            callback(false);
            return;
        }
        // No separator is added, so the link has to end with its own slash.
        const std::string url = ServerLink->GetLink() + _CoordApi;
        std::weak_ptr<State> weak = weak_from_this();
        auto model = std::make_shared<Net::CNetworkRequestModel>(
            url, Net::CNetworkDownloadHandlerProviders::BufferHandlerProvider(),
            std::numeric_limits<std::int32_t>::max(), Headers::CreateForCoord(*HeadersProvider), std::nullopt,
            static_cast<float>(ServerLink->GetTimeout()),
            [weak, callback, url](const Net::CNetworkRequestSucceedResult& result) {
                const auto self = weak.lock();
                if (!self) {
                    return;
                }
                self->CurrentRequestForCoord.reset();
                std::vector<std::uint8_t> bytes;
                // A result without a handler leaves the bytes empty, which TakeReply treats as a
                // failed attempt.
                if (result.DownloadHandler) {
                    bytes = result.DownloadHandler->data();
                }
                callback(self->TakeReply(bytes, url));
            },
            [weak, callback](const Net::CNetworkRequestFailedResult&) {
                if (const auto self = weak.lock()) {
                    self->CurrentRequestForCoord.reset();
                    callback(false);
                }
            },
            false, true);
        const std::uint64_t id = Network->Get(model);
        // An id of 0 is not recorded, so the guard stays open for a later call.
        if (id != 0) {
            CurrentRequestForCoord = id;
        }
    }

    // Returns true only once a list with at least one host is stored and announced; each false
    // makes the caller schedule another attempt.
    bool TakeReply(const std::vector<std::uint8_t>& bytes, const std::string& url) {
        if (bytes.empty()) {
            return false;
        }
        auto reply = Serialization::GeneratedContainer<CoordResponseModelV2>::DeserializeContainerSafe(bytes);
        if (!reply) {
            return false;
        }
        try {
            const auto& cdns = reply.Value().Content.Cdns;
            Cdns = std::vector<std::string>(cdns.begin(), cdns.end());
            if (Cdns->empty()) {
                return false;
            }
            // The list is set and handed to the cache before the event, so handlers that read
            // CDNs() find the new hosts.
            Cache->CacheCoord(reply.Value().Content);
            CdnsUpdated.Invoke();
            // An exception caught below still makes the attempt count as failed, but a list
            // already assigned to Cdns stays.
            return true;
        } catch (const std::exception& e) {
            Analytics::SendGameHandledException(ModuleName, GameHandledException::parse_error, url, e.what());
            return false;
        }
    }
};

CoordController::CoordController(std::shared_ptr<Net::CNetwork> network,
                                 std::shared_ptr<const Net::BaseServerLink> serverLink,
                                 CacheController& cacheController, std::function<bool()> hasInternet,
                                 std::shared_ptr<const IRequestsHeadersProvider> requestsHeadersProvider)
    : _state(std::make_shared<State>()) {
    _state->Network = std::move(network);
    _state->ServerLink = std::move(serverLink);
    _state->Cache = &cacheController;
    _state->HasInternet = std::move(hasInternet);
    _state->HeadersProvider = std::move(requestsHeadersProvider);
    // Comes last because it uses the collaborators assigned above and may start a request straight
    // away.
    _state->RequestCdns();
}

CoordController::~CoordController() {
    // Set before the abort, so that a failure callback arriving during or after it cannot start
    // another wait.
    _state->Disposed = true;
    if (_state->CurrentRequestForCoord) {
        _state->Network->Abort(*_state->CurrentRequestForCoord);
    }
}

const std::optional<std::vector<std::string>>& CoordController::CDNs() const {
    return _state->Cdns;
}
bool CoordController::HasCDNs() const {
    // Both tests are needed, since a decoded reply without hosts leaves an empty list, not an
    // absent one.
    return _state->Cdns && !_state->Cdns->empty();
}
Base::Event<>& CoordController::OnCDNsUpdated() {
    return _state->CdnsUpdated;
}
void CoordController::RequestCoordUntilGot() {
    _state->RequestCoordUntilGot();
}

void CoordController::ResetRequestCoordCooldown() {
    // The next failure waits the first delay again, and a wait in progress is cut short by the
    // immediate request.
    _state->RequestCoordCooldownIndex = 0;
    _state->RequestCoordUntilGot();
}

void CoordController::RefreshCDNs() {
    // HasCDNs is false from here until a reply brings hosts, as the cached file is not read again.
    // If a request is already running, no second one starts and its reply fills the list.
    _state->Cdns.reset();
    _state->RequestCoordCooldownIndex = 0;
    _state->RequestCoordUntilGot();
}

} // namespace Corvane::CGAS
