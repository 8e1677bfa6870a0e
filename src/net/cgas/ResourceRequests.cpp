/*
 * Fetches resources in two stages: a POST to the content service tells which of the asked ids to
 * download, then those are fetched one by one from the content hosts, checked by CRC and handed to
 * the cache. A request starts at once when hosts are known and a place is free, else it waits in a
 * list; its place is held until the reply is settled or its batch has ended. Some failures start a
 * silent retry loop, which sends its attempts through the same entry. Routines hold the state
 * strongly, network callbacks weakly, and both quit once Disposed is set.
 */
#include "net/cgas/ResourceRequests.h"

#include "base/EnumNames.h"
#include "base/Subscription.h"
#include "core/data/CrcCalculator.h"
#include "core/log/EngineConsole.h"
#include "core/runtime/CTime.h"
#include "engine/Time.h"
#include "net/CNetwork.h"
#include "net/api/CGASRequest.h"
#include "net/cgas/CacheController.h"
#include "net/cgas/CgasAnalytics.h"
#include "net/cgas/CgasRecords.h"
#include "net/cgas/CoordController.h"
#include "net/cgas/Headers.h"
#include "net/cgas/RequestHelper.h"
#include "storage/serialization/GeneratedContainer.h"

#include <algorithm>
#include <deque>
#include <set>

namespace Corvane::CGAS {
namespace {

constexpr const char* ResourceApi = "content";

std::string Joined(const std::vector<std::string>& ids, std::string_view separator) {
    std::string text;
    for (const auto& id : ids) {
        if (!text.empty()) {
            text += separator;
        }
        text += id;
    }
    return text;
}

void Report(GameHandledException reason, std::string object, std::string message) {
    Analytics::SendGameHandledException(ModuleName, reason, std::move(object), std::move(message));
}

std::vector<std::uint8_t> BodyOf(const Net::CNetworkRequestSucceedResult& result) {
    return result.DownloadHandler ? result.DownloadHandler->data() : std::vector<std::uint8_t>{};
}

// The server's final answer; -1 when the transport failed (a body cut
// mid-way keeps the 200 of its headers, yet is no answer to stop at).
std::int64_t AnsweredCode(const Net::CNetworkRequestFailedResult& result) {
    return result.Reason == Net::CNetworkRequestFailedReason::ResponseCode ? result.ResponseCode : -1;
}

// Waits `seconds` of unscaled frame time, checking once a frame.
struct UnscaledWait {
    float left;
    // With 1 second left and frames of 0.4 it returns true at 0.6 and 0.2 and false at -0.2.
    // Callers yield before the first Step, so even a wait of 0 takes a frame.
    bool Step() {
        left -= Engine::Time::unscaledDeltaTime();
        return left > 0;
    }
};

} // namespace

using ModelPtr = std::shared_ptr<RequestResourceModel>;

// Lives apart from ResourceRequests so that suspended routines can hold it after the owner is
// gone; each checks Disposed after a resume before it touches the collaborators again.
struct ResourceRequests::State : std::enable_shared_from_this<State> {
    InitData Data;
    std::vector<ModelPtr> WaitList;
    // Requests that hold a place. RequestResourceUrl takes one, and ReleasePlace must follow
    // exactly once on each way out, or the limit shrinks for good.
    std::int32_t InProcess = 0;
    // Keyed by the ids themselves, so that "a_b" and ["a", "b"] stay apart.
    std::map<std::vector<std::string>, Engine::Coroutine> Retries;
    Base::Subscription CdnsUpdated;
    Base::Subscription HelperDestroyed;
    bool Disposed = false;

    // One batch of downloads of a content reply.
    struct Batch {
        std::vector<ResourceResponseModel> Entries;
        ModelPtr Model;
        BytesById Assets;
        std::vector<std::string> Failed;
        std::vector<std::string> Retry;
        // Finished resources plus one.
        std::size_t RequestCount = 1;
    };

    float Timeout() const { return static_cast<float>(Data.ServerLink->GetTimeout()); }

    Engine::Coroutine Start(Engine::Routine routine) {
        if (!Data.Helper) {
            return {};
        }
        return Data.Helper->StartCoroutine(std::move(routine));
    }

    // A limit below 1 means no limit; with a limit of 2, two running requests leave no place.
    bool HasPlace() const { return Data.RequestsQueueSize < 1 || InProcess < Data.RequestsQueueSize; }

    void RequestResource(const ModelPtr& model) {
        if (Disposed) {
            return;
        }
        // A new request by the caller replaces the loop for the same ids. A silent attempt must
        // not do so, for it is sent by that very loop and would stop it.
        if (!model->IsSilent) {
            StopRetries(model->ResourcesId);
        }
        if (Data.HasInternet && !Data.HasInternet()) {
            CantBeStarted(model);
            return;
        }
        if (Data.Coord->HasCDNs()) {
            if (HasPlace()) {
                RequestResourceUrl(model);
            } else {
                AddRequestToWaitList(model);
            }
            return;
        }
        // Queued before the coordinator is called, so that hosts arriving within that call would
        // find the request in the list.
        AddRequestToWaitList(model);
        Data.Coord->ResetRequestCoordCooldown();
    }

    // For a silent attempt no loop is started: its OnFailed lets the running loop go on to the
    // next delay.
    void CantBeStarted(const ModelPtr& model) {
        if (!model->IsSilent) {
            StartRequestSilentRetries(model);
        }
        if (model->NeedCallCallbacks && model->OnFailed) {
            model->OnFailed(model->ResourcesId);
        }
    }

    void AddRequestToWaitList(const ModelPtr& model) {
        WaitList.push_back(model);
        // With a time-out of 0 or less the request waits without a limit.
        if (Data.ServerLink->GetTimeout() > 0) {
            Start(TimeoutForRequestInWaitList(shared_from_this(), model, Timeout()));
        }
    }

    static Engine::Routine TimeoutForRequestInWaitList(std::shared_ptr<State> self, ModelPtr model,
                                                       float timeout) {
        UnscaledWait wait{timeout};
        do {
            co_yield nullptr;
            if (self->Disposed) {
                co_return;
            }
        } while (wait.Step());
        // Pointers are compared, so two requests for the same ids are told apart. A model no
        // longer in the list has been started, and its time-out has nothing to do.
        const auto it = std::find(self->WaitList.begin(), self->WaitList.end(), model);
        if (it == self->WaitList.end()) {
            co_return;
        }
        self->WaitList.erase(it);
        if (!model->IsSilent) {
            self->StartRequestSilentRetries(model);
        }
        if (model->OnFailed) {
            model->OnFailed(model->ResourcesId);
        }
    }

    void DoNextRequestInWaitList() {
        if (WaitList.empty() || !HasPlace() || Disposed) {
            return;
        }
        // The highest priority; the earliest among equals.
        const auto it =
            std::max_element(WaitList.begin(), WaitList.end(),
                             [](const ModelPtr& a, const ModelPtr& b) { return a->Priority < b->Priority; });
        // Priorities 1, 5, 5 pick the second entry. The pointer is copied because the erase
        // invalidates the iterator.
        const ModelPtr model = *it;
        WaitList.erase(it);
        RequestResourceUrl(model);
    }

    void HandleCdnsUpdated() {
        CdnsUpdated = {};
        // The count is fixed beforehand because each start shortens the list. With a limit of 3
        // and 5 waiting, 3 are started and the other 2 follow as places are released; without a
        // limit all 5 start.
        std::size_t count = WaitList.size();
        if (Data.RequestsQueueSize >= 1) {
            count = std::min(count, static_cast<std::size_t>(Data.RequestsQueueSize));
        }
        for (std::size_t i = 0; i < count; ++i) {
            DoNextRequestInWaitList();
        }
    }

    void ReleasePlace() {
        --InProcess;
        DoNextRequestInWaitList();
    }

    void Fail(const ModelPtr& model, const std::vector<std::string>& ids) {
        if (model->NeedCallCallbacks && model->OnFailed) {
            model->OnFailed(ids);
        }
    }

    void RequestResourceUrl(const ModelPtr& model) {
        ++InProcess;
        ResourcesRequest body;
        for (const auto& id : model->ResourcesId) {
            const auto meta = Data.Cache->GetCachedResourceMeta(id);
            body.Resources.TryAdd(id, meta && !meta->ETag.empty() ? meta->ETag : std::string());
        }
        std::vector<std::uint8_t> bytes;
        try {
            bytes = Serialization::GeneratedContainer<ResourcesRequest>::SerializeContainer(body);
        } catch (const std::exception& e) {
            Log::EngineConsole::LogError(std::string("CGAS: the content request cannot be encoded: ") +
                                         e.what());
            // Nothing was sent, so no callback will come: the failure and the place are settled
            // here.
            Fail(model, model->ResourcesId);
            ReleasePlace();
            return;
        }
        // A weak pointer lets the state go while a request is under way. A late reply then finds
        // nothing, or finds Disposed set when a routine still keeps the state.
        const std::weak_ptr<State> weak = weak_from_this();
        auto request = std::make_shared<Net::CNetworkRequestModel>(
            Data.ServerLink->GetLink() + ResourceApi,
            Net::CNetworkDownloadHandlerProviders::BufferHandlerProvider(), model->Priority,
            Headers::CreateForResource(*Data.RequestsHeadersProvider), std::move(bytes), Timeout(),
            [weak, model](const Net::CNetworkRequestSucceedResult& result) {
                if (const auto self = weak.lock(); self && !self->Disposed) {
                    self->OnContentReply(model, BodyOf(result));
                }
            },
            [weak, model](const Net::CNetworkRequestFailedResult& result) {
                if (const auto self = weak.lock(); self && !self->Disposed) {
                    self->OnContentFailed(model, result);
                }
            },
            false, true);
        Data.Network->Post(request);
    }

    // The code decides about retries: 500 or a broken transfer (-1) starts a loop unless this is
    // already an attempt of one, while 404 stops the loop for these ids, including one that sent
    // this attempt.
    void OnContentFailed(const ModelPtr& model, const Net::CNetworkRequestFailedResult& result) {
        Fail(model, model->ResourcesId);
        if (NeedRetryByCode(AnsweredCode(result))) {
            if (!model->IsSilent) {
                StartRequestSilentRetries(model);
            }
        } else {
            StopRetries(model->ResourcesId);
        }
        ReleasePlace();
    }

    void OnContentReply(const ModelPtr& model, const std::vector<std::uint8_t>& bytes) {
        const std::vector<std::string>& ids = model->ResourcesId;
        // An empty or undecodable reply fails the ids without starting a loop; if a loop sent the
        // request, the failure lets it go on.
        if (bytes.empty()) {
            Fail(model, ids);
            Report(GameHandledException::no_data, Joined(ids, ", "), "Response data is empty");
            ReleasePlace();
            return;
        }
        auto reply =
            Serialization::GeneratedContainer<ResourcesResponseModelV2>::DeserializeContainerSafe(bytes);
        if (!reply) {
            Fail(model, ids);
            Report(GameHandledException::parse_error, Joined(ids, ", "), reply.Error().message);
            ReleasePlace();
            return;
        }
        // Only entries for requested ids, each id once: nothing is stored
        // under a name the service chose.
        std::vector<ResourceResponseModel> entries;
        std::set<std::string> named;
        // Asked for a and b, a reply of a, a, c keeps the first a and reports the second a and c.
        // The id check comes before the insert, so an id that was not asked for does not enter the
        // set.
        for (const auto& entry : reply.Value().Value) {
            if (std::find(ids.begin(), ids.end(), entry.ResourceId) == ids.end() ||
                !named.insert(entry.ResourceId).second) {
                Report(GameHandledException::invalid_value, entry.ResourceId, "not requested");
                continue;
            }
            entries.push_back(entry);
        }
        // Both lists hold distinct ids, so equal sizes mean that the whole request is to be
        // downloaded. The place stays taken until the batch ends.
        if (entries.size() == ids.size()) {
            StartRequestResourcesFromCdn(std::move(entries), model);
            return;
        }
        // The service leaves out what is current.
        StopRetries(ids);
        // One of the two ways gives the place back: the batch at its end, or this call when there
        // is nothing to download.
        if (!entries.empty()) {
            StartRequestResourcesFromCdn(std::move(entries), model);
        } else {
            ReleasePlace();
        }
        for (const auto& id : ids) {
            if (named.contains(id)) {
                continue;
            }
            // An id left out of the reply counts as current if the cache has it, and its
            // expiration is set to 0 seconds; if the cache lacks it, there is nothing to serve and
            // the id fails.
            if (Data.Cache->IsResourceCached(id)) {
                Data.Cache->UpdateResourceExpirationSeconds(id, 0);
            } else {
                Fail(model, {id});
                Report(GameHandledException::no_data, id, "missing resource");
            }
        }
        if (model->CgasRequest) {
            model->CgasRequest->OnFinished();
        }
    }

    void StartRequestResourcesFromCdn(std::vector<ResourceResponseModel> entries, const ModelPtr& model) {
        auto batch = std::make_shared<Batch>();
        batch->Entries = std::move(entries);
        batch->Model = model;
        // Without a helper no routine runs to release the place, so it is released here.
        if (!Start(RequestResourcesFromCdn(shared_from_this(), batch))) {
            ReleasePlace();
        }
    }

    static Engine::Routine RequestResourcesFromCdn(std::shared_ptr<State> self,
                                                   std::shared_ptr<Batch> batch) {
        self->StartNextDownload(batch);
        // With two entries RequestCount goes 1, 2, 3 as they finish, and 3 > 2 ends the wait. The
        // network callbacks drive the downloads; this routine watches the counter and does the
        // closing work.
        while (batch->RequestCount <= batch->Entries.size()) {
            co_yield nullptr;
            if (self->Disposed) {
                co_return;
            }
        }
        const ModelPtr& model = batch->Model;
        if (batch->Assets.size() == batch->Entries.size()) {
            std::vector<std::string> listed;
            for (const auto& entry : batch->Entries) {
                listed.push_back(entry.ResourceId);
            }
            self->StopRetries(listed);
            if (model->CgasRequest) {
                model->CgasRequest->OnFinished();
            }
        }
        if (!batch->Failed.empty() && model->OnFailed) {
            model->OnFailed(batch->Failed);
        }
        if (!batch->Retry.empty()) {
            // The copy keeps the callbacks and the priority but narrows the ids: if only b of a,
            // b, c failed, the loop asks for b alone.
            auto clone = std::make_shared<RequestResourceModel>(*model);
            clone->ResourcesId = batch->Retry;
            self->StartRequestSilentRetries(clone);
        }
        // Released last, so a request made from OnFailed while the queue is full joins the list
        // and can be picked by this release.
        self->ReleasePlace();
    }

    void StartNextDownload(const std::shared_ptr<Batch>& batch) {
        if (batch->RequestCount > batch->Entries.size() || Disposed) {
            return;
        }
        const auto& hosts = Data.Coord->CDNs();
        // Every resource gets its own copy of the host list and so begins with the first host
        // again. A missing list leaves the queue empty, which fails the resource as one to retry.
        auto queue = std::make_shared<std::deque<std::string>>();
        if (hosts) {
            queue->assign(hosts->begin(), hosts->end());
        }
        RequestResourceFromCdn(batch, batch->Entries[batch->RequestCount - 1], queue);
    }

    void FinishDownload(const std::shared_ptr<Batch>& batch, const std::string& id, bool failed, bool retry) {
        if (failed) {
            if (batch->Model->NeedCallCallbacks) {
                batch->Failed.push_back(id);
            }
            if (retry && !batch->Model->IsSilent) {
                batch->Retry.push_back(id);
            }
        }
        // The counter must rise before the next start, which uses it to find its entry; past the
        // last entry StartNextDownload does nothing.
        ++batch->RequestCount;
        StartNextDownload(batch);
    }

    void RequestResourceFromCdn(const std::shared_ptr<Batch>& batch, const ResourceResponseModel& entry,
                                const std::shared_ptr<std::deque<std::string>>& hosts) {
        if (hosts->empty()) {
            Report(GameHandledException::download_error, entry.Url, "No content host");
            FinishDownload(batch, entry.ResourceId, true, true);
            return;
        }
        // The host is taken out before the request is sent, so nextHostOr sees only hosts not yet
        // tried. With h1 and h2, a time-out at h1 leads to h2, and a wrong CRC there to the final
        // report.
        const std::string url = hosts->front() + "/" + entry.Url;
        hosts->pop_front();
        const std::weak_ptr<State> weak = weak_from_this();
        // The next host, or the report once none is left.
        auto nextHostOr = [weak, batch, entry, hosts, url](const char* message) {
            const auto self = weak.lock();
            if (!self || self->Disposed) {
                return;
            }
            if (!hosts->empty()) {
                self->RequestResourceFromCdn(batch, entry, hosts);
                return;
            }
            Report(GameHandledException::download_error, url, message);
            self->FinishDownload(batch, entry.ResourceId, true, true);
        };
        auto request = std::make_shared<Net::CNetworkRequestModel>(
            url, Net::CNetworkDownloadHandlerProviders::BufferHandlerProvider(), batch->Model->Priority,
            std::nullopt, std::nullopt, Timeout(),
            [weak, batch, entry, nextHostOr](const Net::CNetworkRequestSucceedResult& result) {
                const auto self = weak.lock();
                if (!self || self->Disposed) {
                    return;
                }
                Bytes bytes = BodyOf(result);
                const std::uint32_t crc =
                    DataManagement::CrcCalculator::GetCrc(std::span<const std::uint8_t>(bytes));
                // A CRC of 0 in the entry accepts any body. A mismatch counts against the host,
                // not the resource, so the next host is tried.
                if (entry.Crc != 0 && entry.Crc != crc) {
                    nextHostOr("Crc failed");
                    return;
                }
                self->Store(batch, entry, std::move(bytes), crc);
            },
            [weak, batch, entry, url, nextHostOr](const Net::CNetworkRequestFailedResult& result) {
                const auto self = weak.lock();
                if (!self || self->Disposed) {
                    return;
                }
                // A time-out, like a wrong CRC, moves on to the next host; other failures end this
                // resource at once, and their code decides about a retry.
                if (result.Reason == Net::CNetworkRequestFailedReason::TimeOut) {
                    nextHostOr("Server timedOut error on download file");
                    return;
                }
                Report(GameHandledException::download_error, url,
                       "Error on download file. Reason: " + std::string(Base::NameOf(result.Reason)) + " ");
                const bool retry = NeedRetryByCode(AnsweredCode(result));
                if (!retry) {
                    self->StopRetries({entry.ResourceId});
                }
                self->FinishDownload(batch, entry.ResourceId, true, retry);
            },
            false, true);
        Data.Network->Get(request);
    }

    void Store(const std::shared_ptr<Batch>& batch, const ResourceResponseModel& entry, Bytes bytes,
               std::uint32_t crc) {
        CachedResourceMetaV2 meta;
        meta.ETag = entry.Etag;
        meta.ExpirationSeconds = std::max(0, entry.ExpirationTime);
        meta.LastAccessTimeUtc = Core::CTime::UtcNow().ToString();
        meta.Crc = crc;
        const bool wasCached = Data.Cache->IsResourceCached(entry.ResourceId);
        const ModelPtr& model = batch->Model;
        std::function<void(bool)> stored = [](bool) {};
        if (model->CgasRequest) {
            stored = [handle = model->CgasRequest](bool isCached) { handle->OnCachedStateChanged(isCached); };
        }
        const bool deliver = model->NeedCallCallbacks && !wasCached;
        if (deliver) {
            // Copied here, because the call to the cache below moves the bytes away.
            batch->Assets[entry.ResourceId] = bytes;
        }
        Data.Cache->CacheResource(entry.ResourceId, std::move(bytes), std::move(meta), std::move(stored));
        if (deliver && model->OnSuccess) {
            model->OnSuccess(batch->Assets);
        }
        FinishDownload(batch, entry.ResourceId, false, false);
    }

    void StartRequestSilentRetries(const ModelPtr& model) {
        // The old loop is stopped first, for overwriting its entry would leave it running with no
        // handle to stop it by.
        StopRetries(model->ResourcesId);
        if (Engine::Coroutine routine = Start(SilentRequestingResource(shared_from_this(), model))) {
            Retries[model->ResourcesId] = std::move(routine);
        }
    }

    static Engine::Routine SilentRequestingResource(std::shared_ptr<State> self, ModelPtr model) {
        const auto delays = self->Data.ServerLink->GetRequestDelays().value_or(std::vector<std::int32_t>{});
        // Delays of 5 and 30 give an attempt after 5 seconds and, unless StopRetries steps in,
        // another 30 seconds after the first has a result. Without delays there is no attempt.
        for (const std::int32_t delay : delays) {
            UnscaledWait wait{static_cast<float>(delay)};
            do {
                co_yield nullptr;
                if (self->Disposed) {
                    co_return;
                }
            } while (wait.Step());
            // On the heap, because the attempt's callbacks may be called after the loop was
            // stopped and its frame is gone.
            auto ended = std::make_shared<bool>(false);
            auto attempt = std::make_shared<RequestResourceModel>(*model);
            attempt->OnSuccess = [ended, onRetrySuccess = model->OnRetrySuccess](const BytesById& assets) {
                *ended = true;
                if (onRetrySuccess) {
                    onRetrySuccess(assets);
                }
            };
            attempt->OnFailed = [ended](const std::vector<std::string>&) { *ended = true; };
            // The handle is dropped so that an attempt does not report to the caller's request.
            // Callbacks are switched on because Fail and Store look at that flag, and without them
            // the wait below would not end.
            attempt->CgasRequest = nullptr;
            attempt->NeedCallCallbacks = true;
            attempt->IsSilent = true;
            self->RequestResource(attempt);
            while (!*ended) {
                co_yield nullptr;
                if (self->Disposed) {
                    co_return;
                }
            }
        }
        self->Retries.erase(model->ResourcesId);
    }

    // Only a loop for exactly this list in this order is found: stopping a leaves a loop for a and
    // b running.
    void StopRetries(const std::vector<std::string>& ids) {
        const auto it = Retries.find(ids);
        if (it == Retries.end()) {
            return;
        }
        const Engine::Coroutine routine = it->second;
        Retries.erase(it);
        if (Data.Helper) {
            Data.Helper->StopCoroutine(routine);
        }
    }
};

ResourceRequests::ResourceRequests(InitData data) : _state(std::make_shared<State>()) {
    _state->Data = std::move(data);
    if (_state->Data.Helper) {
        // The raw pointer avoids a cycle: the state owns this subscription, and a shared pointer
        // inside it would keep the state alive by itself.
        _state->HelperDestroyed = _state->Data.Helper->Destroyed().Subscribe([state = _state.get()] {
            state->Data.Helper = nullptr;
            state->Retries.clear();
        });
    }
    if (!_state->Data.Coord->HasCDNs()) {
        _state->CdnsUpdated = _state->Data.Coord->OnCDNsUpdated().Subscribe(
            [state = _state.get()] { state->HandleCdnsUpdated(); });
    }
}

ResourceRequests::~ResourceRequests() {
    // Set first, so that whatever still holds the state quits. Retry loops are stopped below,
    // while batches and time-outs quit when they are next resumed.
    _state->Disposed = true;
    _state->CdnsUpdated = {};
    _state->HelperDestroyed = {};
    if (_state->Data.Helper) {
        for (const auto& [ids, routine] : _state->Retries) {
            _state->Data.Helper->StopCoroutine(routine);
        }
    }
    _state->Retries.clear();
}

void ResourceRequests::RequestResource(const RequestResourceModel& model) {
    // The copy makes the request independent of the caller's model and gives it the pointer by
    // which the wait list knows it.
    _state->RequestResource(std::make_shared<RequestResourceModel>(model));
}

std::int32_t ResourceRequests::RequestsInProcess() const {
    return _state->InProcess;
}
std::size_t ResourceRequests::WaitingRequests() const {
    return _state->WaitList.size();
}
std::size_t ResourceRequests::RunningRetries() const {
    return _state->Retries.size();
}

bool ResourceRequests::NeedRetryByCode(std::int64_t responseCode) {
    // So 500, 403 and the -1 of AnsweredCode ask for a retry, while the three codes here are
    // final.
    return responseCode != 200 && responseCode != 304 && responseCode != 404;
}

} // namespace Corvane::CGAS
