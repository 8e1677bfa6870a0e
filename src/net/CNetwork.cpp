/*
 * Queues HTTP requests by priority, runs a limited number at once and retries failures within a
 * time budget. Submit validates a model and holds a new Request in _submitted; Tick later hands it
 * to Place, which starts it through Execute or sorts it into _waitList. Tick also polls the
 * running transports, runs the callbacks and sends failed attempts back to Place, through
 * _backingOff when a wait is due. One Request object travels through these containers, with a new
 * transport for each attempt. Callbacks may submit or abort from inside Tick, so it loops over
 * copies and erases afterwards.
 */
#include "net/CNetwork.h"

#include "base/Exceptions.h"
#include "core/log/EngineConsole.h"
#include "core/runtime/CTime.h"
#include "core/runtime/Runtime.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/Application.h"
#include "engine/Gamehost.h"
#include "net/CNetworkRequestHelper.h"
#include "net/RequestCallbacks.h"
#include "net/UrlPolicy.h"
#include "net/WebRequestGamehost.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Corvane::Net {

namespace {
struct QuitFlag {
    std::atomic<bool> Value{false};
};

// The flag lives in the current runtime rather than in a plain static, and the returned reference
// serves both the load and the store.
std::atomic<bool>& IsQuitFlag() {
    return Core::Runtime::Current().GetOrCreate<QuitFlag>().Value;
}

// A refused redirect or a client error other than "too slow" or "too many"
// would come back the same on every retry.
bool WithoutRetries(std::int64_t code) {
    // For example 404 ends the request at once, while 408, 429, 503 and a failure with a code
    // below 300 leave it open to a retry.
    return code >= 300 && code < 500 && code != 408 && code != 429;
}

} // namespace

// One accepted request across all its attempts. It is shared, so Tick's local lists can keep it
// alive after Abort has erased it from the queue's containers.
struct CNetwork::Request {
    std::uint64_t Id = 0;
    CNetworkRequestType Type = CNetworkRequestType::Get;
    // 0 marks a request that has never started. The highest value is 6: the first attempt plus
    // five retries.
    std::uint8_t AttemptNumber = 0;
    std::shared_ptr<const CNetworkRequestModel> Model;
    std::unique_ptr<IWebRequest> GamehostWebRequest;
    bool IsAborted = false;
    std::optional<float> TimeOutSecondsLast;
    float LastAttemptSeconds = 0;
    float BackoffLeft = 0;
    // Frame time since the attempt last moved a byte either way, and what it had moved then.
    float QuietSeconds = 0;
    std::uint64_t ReceivedLast = 0;
    float SentLast = 0;
    // The failed attempt's reply headers, for its Retry-After.
    ResponseHeaders RetryReply;

    void CountDown(float delta) {
        if (TimeOutSecondsLast) {
            *TimeOutSecondsLast -= delta;
        }
    }
    // Strictly below zero: a budget of 1 second charged with four frames of 0.25 reaches 0 and
    // still runs; the fifth frame ends it.
    bool TimedOut() const { return TimeOutSecondsLast && *TimeOutSecondsLast < 0; }
};

bool CNetwork::IsQuit() {
    return IsQuitFlag().load();
}
void CNetwork::SetQuit() {
    IsQuitFlag().store(true);
}

CNetwork::CNetwork(std::uint8_t concurrentRequestsAvailable, CNetworkOptions options)
    : _concurrentRequestsAvailable(concurrentRequestsAvailable), _options(std::move(options)) {
    if (!_options.TransportFactory) {
        _options.TransportFactory = [](CNetworkRequestType type,
                                       const std::string& url) -> std::unique_ptr<IWebRequest> {
            return std::make_unique<WebRequestGamehost>(type, url);
        };
    }
    if (_options.CreateDriver && Engine::Gamehost::CurrentOrNull()) {
        CNetworkRequestHelper* helper = CNetworkRequestHelper::Create(HelperObjectName);
        _tick = helper->OnUpdate().Subscribe([this](float delta) { Tick(delta); });
        _quitting = Engine::Application::quitting().Subscribe([] { SetQuit(); });
    }
}

// Ends running attempts without any callback; requests that wait or back off hold no transport and
// simply go with their lists.
CNetwork::~CNetwork() {
    for (auto& [id, request] : _requestsInProcess) {
        request->IsAborted = true;
        ReleaseAttempt(*request, false);
    }
}

bool CNetwork::HasInternet() const {
    return _options.HasInternet ? _options.HasInternet() : Utils::ApplicationUtils::IsInternetConnection();
}

std::uint64_t CNetwork::Post(std::shared_ptr<const CNetworkRequestModel> model) {
    return Submit(CNetworkRequestType::Post, std::move(model));
}
std::uint64_t CNetwork::Get(std::shared_ptr<const CNetworkRequestModel> model) {
    return Submit(CNetworkRequestType::Get, std::move(model));
}

// A model that is null or has no handler factory throws; quitting, a bad URL and missing
// reachability refuse, in that order. A refusal runs OnFailed before 0 is returned, so the caller
// must expect the callback inside its own call.
std::uint64_t CNetwork::Submit(CNetworkRequestType type, std::shared_ptr<const CNetworkRequestModel> model) {
    if (!model) {
        throw Base::ArgumentNullException("model");
    }
    if (!model->DownloadHandlerProvider) {
        throw Base::ArgumentException("Every request needs a download handler provider.",
                                      "DownloadHandlerProvider");
    }
    // Captures model by reference, so it may be used only before the model is moved into the
    // request below.
    auto refuse = [&model](CNetworkRequestFailedReason reason) -> std::uint64_t {
        RequestCallbacks::Invoke(model->OnFailed, CNetworkRequestFailedResult(reason, -1, model->Url));
        return 0;
    };
    if (IsQuit()) {
        return refuse(CNetworkRequestFailedReason::Undefined);
    }
    if (const auto check = UrlPolicy::Check(model->Url); !check) {
        Log::EngineConsole::LogWarning("[NTWK] Request refused (" + check.Error().message + "): '" +
                                       model->Url + "'");
        return refuse(CNetworkRequestFailedReason::Undefined);
    }
    if (model->InternetCheck && !HasInternet()) {
        return refuse(CNetworkRequestFailedReason::NoInternet);
    }
    auto request = std::make_shared<Request>();
    // Incrementing first makes the first id 1 and leaves 0 free to mean refused.
    request->Id = ++_requestsCreated;
    request->Type = type;
    request->Model = std::move(model);
    // Held until the frame's pump: an abort later in this frame then never
    // lets a byte of it leave the machine.
    _submitted.push_back(request);
    if (Engine::Gamehost* host = Engine::Gamehost::CurrentOrNull()) {
        host->RequestFrame();
    }
    return request->Id;
}

void CNetwork::Place(const RequestPtr& request) {
    if (RequestsInProcessNow() < _concurrentRequestsAvailable) {
        Execute(request);
        return;
    }
    // Stops at the first entry of equal or lower priority, which keeps the list in descending
    // order for FillFreeSlots. With 5, 3, 1 waiting, a new 3 lands at index 1, ahead of the older
    // 3.
    const auto before = std::find_if(_waitList.begin(), _waitList.end(), [&request](const RequestPtr& w) {
        return w->Model->Priority <= request->Model->Priority;
    });
    _waitList.insert(before, request);
}

// Starts one attempt, first or retry, and resets the counters that belong to a single attempt.
// What is left of the overall budget is kept.
void CNetwork::Execute(const RequestPtr& request) {
    if (IsQuit()) {
        return;
    }
    const CNetworkRequestModel& model = *request->Model;
    ++request->AttemptNumber;
    request->LastAttemptSeconds = 0;
    request->QuietSeconds = 0;
    request->ReceivedLast = 0;
    request->SentLast = 0;
    request->GamehostWebRequest = _options.TransportFactory(request->Type, model.Url);
    IWebRequest& transport = *request->GamehostWebRequest;
    if (model.Data && !model.Data->empty()) {
        transport.SetUploadHandler(*model.Data);
    }
    SetHeaders(*request);
    const float budget = model.TimeOutSeconds > 0 ? model.TimeOutSeconds : _options.DeadlineSeconds;
    // The transport takes whole seconds, so 2.5 becomes 3; rounding down would let it end an
    // attempt before the budget does.
    transport.SetTimeout(budget > 0 ? static_cast<int>(std::ceil(budget)) : 0);
    // ReleaseAttempt decides what happens to the handler, since after a success the caller may
    // keep it longer than the transport lives.
    transport.SetDisposeDownloadHandlerOnDispose(false);
    transport.SetDownloadHandler(model.DownloadHandlerProvider());
    request->IsAborted = false;
    _requestsInProcess[request->Id] = request;
    transport.SendWebRequest();
    // Only the first attempt sets the budget; setting it again would give each retry a fresh one.
    if (request->AttemptNumber == 1 && budget > 0) {
        request->TimeOutSecondsLast = budget;
    }
}

void CNetwork::SetHeaders(Request& request) {
    IWebRequest& transport = *request.GamehostWebRequest;
    auto set = [&transport](const std::string& key, const std::string& value) {
        RequestCallbacks::SetHeader(transport, key, value);
    };
    if (request.Model->Headers) {
        for (const auto& [key, value] : *request.Model->Headers) {
            if (!key.empty() && value) {
                set(key, *value);
            }
        }
    }
    // Read back after the caller's headers are in, so the caller's value wins: with "close", for
    // example, neither default is added.
    const std::string connection = transport.GetRequestHeader(RequestHeaderConnection);
    if (connection.empty()) {
        set(RequestHeaderConnection, RequestHeaderConnectionValue);
        set(RequestHeaderKeepAlive, RequestHeaderKeepAliveValue);
    } else if (connection == RequestHeaderConnectionValue) {
        set(RequestHeaderKeepAlive, RequestHeaderKeepAliveValue);
    }
}

void CNetwork::ReleaseAttempt(Request& request, bool keepHandler) {
    // Already released when a callback aborted its own request; the code that ran the callback
    // then calls this a second time.
    if (!request.GamehostWebRequest) {
        return;
    }
    // Fetched before the transport goes, because afterwards nothing here could reach the handler
    // to dispose it.
    std::shared_ptr<Engine::DownloadHandler> handler = request.GamehostWebRequest->downloadHandler();
    request.GamehostWebRequest->Dispose();
    request.GamehostWebRequest.reset();
    if (handler && !keepHandler) {
        handler->Dispose();
    }
}

void CNetwork::Fail(const Request& request, CNetworkRequestFailedReason reason, std::int64_t code) {
    RequestCallbacks::Invoke(request.Model->OnFailed,
                             CNetworkRequestFailedResult(reason, code, request.Model->Url));
}

bool CNetwork::TimeOutUnfinished(Request& request) {
    if (request.IsAborted) {
        return true;
    }
    if (!request.TimedOut()) {
        return false;
    }
    request.IsAborted = true;
    if (request.GamehostWebRequest) {
        request.GamehostWebRequest->Abort();
    }
    Fail(request, CNetworkRequestFailedReason::TimeOut, -1);
    ReleaseAttempt(request, false);
    return true;
}

bool CNetwork::AbortStalled(Request& request, float deltaSeconds) const {
    if (!_options.StallSeconds) {
        return false;
    }
    IWebRequest& transport = *request.GamehostWebRequest;
    const std::uint64_t received = transport.downloadedBytes();
    const float sent = transport.uploadProgress();
    // Movement in either direction restarts the quiet time, so a long upload with no reply yet is
    // not a stall.
    if (received != request.ReceivedLast || sent != request.SentLast) {
        request.ReceivedLast = received;
        request.SentLast = sent;
        request.QuietSeconds = 0;
        return false;
    }
    // With StallSeconds at 2 and frames of 0.5, the quiet time goes 0.5, 1, 1.5, 2 and the fourth
    // quiet frame aborts.
    request.QuietSeconds += deltaSeconds;
    if (request.QuietSeconds < *_options.StallSeconds) {
        return false;
    }
    // Ends as the transport's own stall does: a connection error, retried.
    transport.Abort();
    return true;
}

// The retry number equals the number of the attempt that just failed, so it is 1 or more in
// practice. With the default table, 1 to 5 give 0.5, 1, 2, 4 and 8 seconds.
float CNetwork::BackoffBefore(std::uint8_t retry, const ResponseHeaders& reply) const {
    const auto& delays = _options.RetryBackoffSeconds;
    float wait =
        delays.empty() || retry == 0 ? 0 : delays[std::min<std::size_t>(retry - 1, delays.size() - 1)];
    // Retry-After can only lengthen the wait. Where the table gives 1, a reply asking for 10 gives
    // 10, and one asking for 120 gives 30 under the default cap.
    if (const std::optional<std::string> asked = FindHeader(reply, "Retry-After")) {
        if (const std::optional<double> seconds = RetryAfterSeconds(*asked, Core::CTime::UtcNow())) {
            wait =
                std::max(wait, static_cast<float>(std::min<double>(*seconds, _options.MaxRetryAfterSeconds)));
        }
    }
    return wait;
}

void CNetwork::FillFreeSlots() {
    // Without this check the loop would drain _waitList into Execute, which starts nothing once
    // quitting is set.
    if (IsQuit()) {
        return;
    }
    while (RequestsInProcessNow() < _concurrentRequestsAvailable && !_waitList.empty()) {
        RequestPtr head = _waitList.front();
        _waitList.erase(_waitList.begin());
        Execute(head);
    }
}

void CNetwork::PlaceSubmitted() {
    std::vector<RequestPtr> submitted;
    // Swapped out first, so a request submitted while these are being started lands in the emptied
    // member and waits for the next Tick.
    submitted.swap(_submitted);
    for (const RequestPtr& r : submitted) {
        Place(r);
    }
}

// Runs one frame in a fixed order: expire waiting requests, poll running ones, refill slots from
// _waitList, then place retries, ended back-offs and new submissions. Requests already waiting
// therefore get the freed slots first.
void CNetwork::Tick(float deltaSeconds) {
    // Retries waiting for a slot or backing off spend their budget; requests
    // that never started do not.
    std::vector<RequestPtr> timedOut;
    std::erase_if(_waitList, [&](const RequestPtr& r) {
        if (r->AttemptNumber == 0) {
            return false;
        }
        r->CountDown(deltaSeconds);
        if (r->TimedOut()) {
            timedOut.push_back(r);
            return true;
        }
        return false;
    });
    std::vector<RequestPtr> due;
    // The budget is checked before the back-off, so a request that runs out of both in one frame
    // times out instead of retrying.
    std::erase_if(_backingOff, [&](const RequestPtr& r) {
        r->CountDown(deltaSeconds);
        if (r->TimedOut()) {
            timedOut.push_back(r);
            return true;
        }
        r->BackoffLeft -= deltaSeconds;
        if (r->BackoffLeft <= 0) {
            due.push_back(r);
            return true;
        }
        return false;
    });
    // Reported after both scans, since OnFailed may call Abort, which edits the lists that
    // erase_if was walking.
    for (const RequestPtr& r : timedOut) {
        r->IsAborted = true;
        Fail(*r, CNetworkRequestFailedReason::TimeOut, -1);
    }

    std::vector<RequestPtr> retries;
    if (!_requestsInProcess.empty()) {
        // A copy, because callbacks can abort requests and so let others start, changing the map.
        // One started meanwhile is not in the copy and is charged nothing this frame.
        std::vector<RequestPtr> snapshot;
        snapshot.reserve(_requestsInProcess.size());
        for (const auto& [id, r] : _requestsInProcess) {
            snapshot.push_back(r);
        }
        std::vector<std::uint64_t> finished;
        for (const RequestPtr& r : snapshot) {
            if (r->IsAborted || !r->GamehostWebRequest) {
                finished.push_back(r->Id);
                continue;
            }
            r->CountDown(deltaSeconds);
            r->LastAttemptSeconds += deltaSeconds;
            IWebRequest& transport = *r->GamehostWebRequest;
            // A finished transport is not tested for a stall. An attempt aborted as stalled
            // carries on below and is judged like other ended attempts.
            if (!transport.isDone() && !AbortStalled(*r, deltaSeconds)) {
                if (TimeOutUnfinished(*r)) {
                    finished.push_back(r->Id);
                }
                continue;
            }
            const bool succeeded = !transport.isHttpError() && !transport.isNetworkError();
            const std::shared_ptr<Engine::DownloadHandler> handler = transport.downloadHandler();
            bool keepHandler = false;
            if (!handler || handler->isDisposed()) {
                Fail(*r, CNetworkRequestFailedReason::DownloadHandlerDisposed, -1);
            } else if (succeeded) {
                CNetworkRequestSucceedResult result{r->Model->Url,
                                                    transport.GetResponseHeaders(),
                                                    transport.responseCode(),
                                                    static_cast<std::int32_t>(r->AttemptNumber) - 1,
                                                    r->LastAttemptSeconds,
                                                    handler};
                keepHandler = !r->Model->DisposeDownloadHandlerAfterSuccess;
                RequestCallbacks::Invoke(r->Model->OnSuccess, result);
            } else {
                const std::int64_t code = transport.responseCode();
                // The code is judged before the budget: a 404 that arrives in the frame the budget
                // ends is reported as ResponseCode, not TimeOut.
                if (WithoutRetries(code)) {
                    Fail(*r, CNetworkRequestFailedReason::ResponseCode, code);
                } else if (r->TimedOut()) {
                    Fail(*r, CNetworkRequestFailedReason::TimeOut, -1);
                } else if (r->AttemptNumber <= _RetryAttempts) {
                    // Copied now, because ReleaseAttempt disposes the transport before
                    // BackoffBefore reads the headers.
                    r->RetryReply = transport.GetResponseHeaders();
                    retries.push_back(r);
                } else {
                    Fail(*r, CNetworkRequestFailedReason::MaxRetryAttemptsAchieved, code);
                }
            }
            finished.push_back(r->Id);
            ReleaseAttempt(*r, keepHandler);
        }
        if (!finished.empty()) {
            // Must come before retries are placed: Execute stores a retry under the same id, and a
            // later erase would drop it.
            for (std::uint64_t id : finished) {
                _requestsInProcess.erase(id);
            }
            FillFreeSlots();
        }
    }
    for (const RequestPtr& r : retries) {
        // A callback later in the polling loop may have aborted it while it was still in the
        // running map.
        if (r->IsAborted) {
            continue;
        }
        const float wait = BackoffBefore(r->AttemptNumber, r->RetryReply);
        if (wait > 0) {
            r->BackoffLeft = wait;
            _backingOff.push_back(r);
        } else {
            Place(r);
        }
    }
    for (const RequestPtr& r : due) {
        if (!r->IsAborted) {
            Place(r);
        }
    }
    // Last, so what goes out now is first looked at, and charged time, in the
    // next frame.
    PlaceSubmitted();
    // Budgets and back-offs count the frames' time, and a window loop sleeps
    // while nothing changes: frames keep coming while any request waits.
    if (!_waitList.empty() || !_backingOff.empty() || !_requestsInProcess.empty()) {
        if (Engine::Gamehost* host = Engine::Gamehost::CurrentOrNull()) {
            host->RequestFrame();
        }
    }
}

// Looks in the running map first, then in the three lists; an id found in none of them, such as a
// finished one, is ignored.
void CNetwork::Abort(std::uint64_t id) {
    if (auto it = _requestsInProcess.find(id); it != _requestsInProcess.end()) {
        RequestPtr request = it->second;
        request->IsAborted = true;
        if (request->GamehostWebRequest) {
            request->GamehostWebRequest->Abort();
        }
        ReleaseAttempt(*request, false);
        _requestsInProcess.erase(it);
        // The freed slot goes to the next waiting request at once, without waiting for a Tick.
        FillFreeSlots();
        return;
    }
    for (auto* list : {&_submitted, &_waitList, &_backingOff}) {
        auto found =
            std::find_if(list->begin(), list->end(), [id](const RequestPtr& r) { return r->Id == id; });
        if (found != list->end()) {
            (*found)->IsAborted = true;
            list->erase(found);
            return;
        }
    }
}

} // namespace Corvane::Net
