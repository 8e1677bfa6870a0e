/*
 * Answers resource lookups from the cache, sends what is missing to the request layer, and has
 * cache hits checked for newer versions in batches. The asynchronous getters make a request
 * handle, wrap the caller's callbacks so that a cancelled handle silences them, then either answer
 * from the cache or fill a RequestResourceModel and pass it to State::Send. Work that outlasts a
 * call runs as routines on Helper; these own the shared State, not the provider, and the
 * destructor marks that State as disposed to stop them. Without a link Requests stays null, and
 * that null is what the offline paths test.
 */
#include "net/cgas/ResourcesProvider.h"

#include "core/log/CLog.h"
#include "core/log/Logging.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "net/cgas/CGASServerLink.h"
#include "net/cgas/CgasAnalytics.h"
#include "net/cgas/CoordController.h"
#include "net/cgas/RequestHelper.h"
#include "net/cgas/ResourceRequests.h"

#include <algorithm>

namespace Corvane::CGAS {
namespace {

using Paths = std::map<std::string, std::string>;

// Keeps the first occurrence of each id, in the caller's order. The number of ids is later
// compared with the size of a map keyed by id: {a, a, b} fully cached gives two entries against
// three ids, so without this step a complete answer would look partial and go to the service.
std::vector<std::string> Distinct(const std::vector<std::string>& ids) {
    std::vector<std::string> distinct;
    for (const auto& id : ids) {
        if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) {
            distinct.push_back(id);
        }
    }
    return distinct;
}

// The caller's callback, silent once its handle is cancelled.
template <typename... Args>
std::function<void(Args...)> Guarded(const std::shared_ptr<Net::CGASRequest>& handle,
                                     std::function<void(Args...)> f) {
    // An empty callback stays empty instead of becoming a wrapper around nothing: the result is
    // tested before it is called, and calling an empty std::function throws
    // std::bad_function_call.
    if (!f) {
        return {};
    }
    // Cancellation is read at call time, so a Cancel() made during a download or a file wait still
    // silences the callback. The closure shares ownership of the handle.
    return [handle, f = std::move(f)](Args... args) {
        if (!handle->Cancelled()) {
            f(args...);
        }
    };
}

} // namespace

// Held by shared_ptr so that unfinished work can outlast the provider: routines own it, while
// callbacks given to the cache and to the requests hold it weakly and lock it first.
struct ResourcesProvider::State : std::enable_shared_from_this<State> {
    std::shared_ptr<const CGASServerLink> ServerLink;
    std::shared_ptr<Analytics> Reports;
    // Coord and Requests are built on this cache, so it has to outlive them; the provider's
    // destructor resets both and leaves the cache to the State.
    std::unique_ptr<CacheController> Cache;
    // Not owned through this pointer. It turns null when the helper object is destroyed, after
    // which ScheduleUpdate and WaitForPaths start no routines.
    RequestHelper* Helper = nullptr;
    Base::Subscription HelperDestroyed;
    std::unique_ptr<CoordController> Coord;
    std::unique_ptr<ResourceRequests> Requests;
    // Insertion order, each id once.
    std::vector<std::string> ResourcesToUpdate;
    // True from the start of a gathering routine until it has taken ResourcesToUpdate, so that at
    // most one is gathering at a time.
    bool UpdateRoutineRunning = false;
    std::uint64_t LastResourceRequestId = 0;
    // Routines test this after each co_yield: they own the State, so its being alive does not tell
    // them that the provider still is.
    bool Disposed = false;

    std::shared_ptr<Net::CGASRequest> GenerateResourceRequest() {
        return std::make_shared<Net::CGASRequest>(++LastResourceRequestId);
    }

    void Send(const RequestResourceModel& model) {
        if (Requests) {
            Requests->RequestResource(model);
        } else if (model.NeedCallCallbacks && model.OnFailed) {
            // Offline the failure is reported inside this call, with the full id list, so a caller
            // may see onFailed before it has received its handle.
            model.OnFailed(model.ResourcesId);
        }
    }

    // Sets no callbacks and no handle: the outcome is not reported to the caller, and a download
    // shows up as a cache hit in a later lookup.
    void RequestResource(const std::string& id, std::int32_t priority) {
        RequestResourceModel model;
        model.ResourcesId = {id};
        model.Priority = priority;
        Send(model);
    }

    void ScheduleUpdate(const std::vector<std::string>& ids) {
        // Nothing to check asks the service nothing: an empty request would
        // only cost a round trip.
        if (!Requests || ids.empty()) {
            return;
        }
        // Ids already waiting are skipped, so a resource looked up ten times within one interval
        // is checked once.
        for (const auto& id : ids) {
            if (std::find(ResourcesToUpdate.begin(), ResourcesToUpdate.end(), id) ==
                ResourcesToUpdate.end()) {
                ResourcesToUpdate.push_back(id);
            }
        }
        if (!UpdateRoutineRunning && Helper) {
            // Raised before the start, so that a call made while the routine is being started adds
            // to the list instead of starting a second routine.
            UpdateRoutineRunning = true;
            Helper->StartCoroutine(RequestUpdates(shared_from_this()));
        }
    }

    // Waits at least one frame, then until the frame times add up to the interval: with frames of
    // 0.04 s the sum goes 0.04, 0.08, 0.12, and the request leaves after the third. Unscaled time
    // keeps this independent of the game's time scale. The State is a by-value parameter, so the
    // routine's own frame keeps it alive across the yields.
    static Engine::Routine RequestUpdates(std::shared_ptr<State> self) {
        float waited = 0;
        do {
            co_yield nullptr;
            if (self->Disposed) {
                co_return;
            }
            waited += Engine::Time::unscaledDeltaTime();
        } while (waited < _AccumulatingUpdateRequestsInterval);
        RequestResourceModel model;
        // The list is taken and the flag cleared before sending, so ids scheduled from inside Send
        // go to a fresh list with its own routine. With the flag still up they would sit in the
        // list until some later call started one.
        model.ResourcesId = std::exchange(self->ResourcesToUpdate, {});
        self->UpdateRoutineRunning = false;
        self->Send(model);
    }

    // Ends when the id's store is over, or after _FileExistsTimeoutSeconds.
    static Engine::Routine WaitForResourceExists(std::shared_ptr<State> self, std::string id,
                                                 std::function<void()> onWaitEnded) {
        // Both tests are needed, as an id listed as cached may still have a store running. An id
        // that is already settled passes without a yield.
        float waited = 0;
        while (!(self->Cache->IsResourceCached(id) && !self->Cache->IsCachingResource(id)) &&
               waited < _FileExistsTimeoutSeconds) {
            co_yield nullptr;
            if (self->Disposed) {
                co_return;
            }
            waited += Engine::Time::unscaledDeltaTime();
        }
        // Reached after a time-out too, so the callback must not assume that the file exists;
        // WaitForPaths looks the path up again and counts a missing one as failed.
        onWaitEnded();
    }

    // After a delivery of downloads: the paths of the delivered ids once
    // each store has ended; `done` gets the paths found and the ids without.
    void WaitForPaths(const BytesById& assets,
                      std::function<void(const Paths&, const std::vector<std::string>&)> done) {
        if (assets.empty() || !Helper) {
            return;
        }
        // Shared by the routines of one delivery, which may end after WaitForPaths has returned. A
        // plain counter is enough because they all run on the main thread.
        struct Waits {
            std::size_t Left = 0;
            Paths Found;
            std::vector<std::string> Failed;
        };
        auto waits = std::make_shared<Waits>();
        // Set to the full count before the first routine starts, since one whose id is already
        // stored may end at once. Three ids count 3, 2, 1, 0 and `done` runs once, at 0; counting
        // up with each start could reach 0 after the first id.
        waits->Left = assets.size();
        const std::weak_ptr<State> weak = weak_from_this();
        for (const auto& entry : assets) {
            const std::string& id = entry.first;
            Helper->StartCoroutine(WaitForResourceExists(shared_from_this(), id, [weak, waits, id, done] {
                const auto self = weak.lock();
                if (!self) {
                    return;
                }
                if (const auto path = self->Cache->ProvideResourcePath(id)) {
                    waits->Found[id] = path->string();
                } else {
                    waits->Failed.push_back(id);
                }
                if (--waits->Left == 0) {
                    done(waits->Found, waits->Failed);
                }
            }));
        }
    }
};

// Builds in order of dependency: Reports before the cache that receives it, the cache before Coord
// and Requests. Arguments needed twice, such as the network and the headers provider, are copied
// into Coord first and moved into the request data last.
ResourcesProvider::ResourcesProvider(Platform::IConfigController& configController,
                                     std::shared_ptr<const CGASServerLink> serverLink,
                                     std::shared_ptr<const Json::IJsonProvider> jsonProvider,
                                     std::shared_ptr<const IRequestsHeadersProvider> requestsHeadersProvider,
                                     std::shared_ptr<Net::CNetwork> network, std::int32_t requestsQueueSize,
                                     Environment environment)
    : _state(std::make_shared<State>()) {
    State& s = *_state;
    s.Reports = std::make_shared<Analytics>(Engine::Application::version());
    s.Reports->Init(configController);
    s.Cache = std::make_unique<CacheController>(environment.PersistentFolder, std::move(jsonProvider),
                                                s.Reports, std::move(environment.WorkRunner));
    s.ServerLink = std::move(serverLink);
    s.Helper = RequestHelper::Create();
    // A plain pointer, because the State itself holds this subscription: a shared pointer in the
    // callback would let the State keep itself alive.
    s.HelperDestroyed = s.Helper->Destroyed().Subscribe([state = _state.get()] { state->Helper = nullptr; });
    if (s.ServerLink->GetLink().empty()) {
        // Under the "[CGAS]" log switch, off by default: an offline start says nothing.
        if (Log::CLog::IsLog("[CGAS]")) {
            Log::Write(Log::LogType::Log,
                       "CGAS: no content service link set, resources come from the cache only");
        }
        // Cache and Helper exist in both modes; Coord and Requests are made with a link only.
        return;
    }
    s.Coord = std::make_unique<CoordController>(network, s.ServerLink, *s.Cache, environment.HasInternet,
                                                requestsHeadersProvider);
    ResourceRequests::InitData data;
    data.ServerLink = s.ServerLink;
    data.Cache = s.Cache.get();
    data.RequestsHeadersProvider = std::move(requestsHeadersProvider);
    data.Network = std::move(network);
    data.Helper = s.Helper;
    data.Coord = s.Coord.get();
    data.HasInternet = std::move(environment.HasInternet);
    data.RequestsQueueSize = requestsQueueSize;
    s.Requests = std::make_unique<ResourceRequests>(std::move(data));
}

ResourcesProvider::~ResourcesProvider() {
    // The flag goes first, for routines that still own the State. Requests goes before Coord, to
    // which it holds a plain pointer. The subscription is dropped before the helper is destroyed,
    // so that this destruction does not call back into the State. Helper may already be null if
    // the engine destroyed the object earlier.
    _state->Disposed = true;
    _state->Requests.reset();
    _state->Coord.reset();
    _state->HelperDestroyed = {};
    if (_state->Helper) {
        Engine::Object::DestroyImmediate(_state->Helper->gameObject());
    }
}

bool ResourcesProvider::Offline() const {
    return !_state->Requests;
}
CacheController& ResourcesProvider::Cache() {
    return *_state->Cache;
}

bool ResourcesProvider::IsResourceCached(std::string_view resourceId) {
    return _state->Cache->IsResourceCached(std::string(resourceId));
}

std::shared_ptr<Net::CGASRequest> ResourcesProvider::GetResourcesAsBytesArrays(
    const std::vector<std::string>& resourceIds, std::function<void(const BytesById&)> onSuccess,
    std::function<void(const std::vector<std::string>&)> onFailed,
    std::function<void(const BytesById&)> onRetrySuccess, int priority) {
    auto handle = _state->GenerateResourceRequest();
    onSuccess = Guarded(handle, std::move(onSuccess));
    onFailed = Guarded(handle, std::move(onFailed));
    onRetrySuccess = Guarded(handle, std::move(onRetrySuccess));
    const std::vector<std::string> ids = Distinct(resourceIds);
    // Weak, so that a pending cache read does not keep the State alive. Locking alone proves too
    // little, as a routine may still own the State, hence the Disposed test as well.
    const std::weak_ptr<State> weak = _state;
    _state->Cache->ProvideResourcesAsDictionary(
        ids, _state->ServerLink->GetTimeout(),
        [weak, handle, ids, onSuccess, onFailed, onRetrySuccess, priority](BytesById cached) {
            const auto self = weak.lock();
            if (!self || self->Disposed) {
                return;
            }
            // A full hit needs no request of its own, just the background check. An empty id list
            // ends here too: 0 equals 0, onSuccess gets an empty map and ScheduleUpdate returns at
            // once.
            if (cached.size() == ids.size()) {
                handle->OnFinished();
                if (onSuccess) {
                    onSuccess(cached);
                }
                self->ScheduleUpdate(ids);
                return;
            }
            // On a partial hit the cached part is handed over now, and onSuccess can run again
            // with the downloads added. The request still names every id, so the cached ones are
            // checked as well.
            if (!cached.empty() && onSuccess) {
                onSuccess(cached);
            }
            RequestResourceModel model;
            model.ResourcesId = ids;
            model.OnSuccess = [cached, onSuccess](const BytesById& downloaded) {
                // Starting from the downloads makes them win, since insert leaves existing keys
                // alone: cached {a: v1, b: v1} and downloaded {a: v2, c: v1} give {a: v2, b: v1,
                // c: v1}.
                BytesById merged = downloaded;
                merged.insert(cached.begin(), cached.end());
                if (onSuccess) {
                    onSuccess(merged);
                }
            };
            model.OnFailed = onFailed;
            model.OnRetrySuccess = onRetrySuccess;
            model.NeedCallCallbacks = true;
            model.Priority = priority;
            model.CgasRequest = handle;
            self->Send(model);
        });
    return handle;
}

std::shared_ptr<Net::CGASRequest> ResourcesProvider::GetResourceAsBytesArray(
    std::string_view resourceId, std::function<void(const Bytes&)> onSuccess, std::function<void()> onFailed,
    std::function<void(const Bytes&)> onRetrySuccess, int priority) {
    const std::string id(resourceId);
    // Adapts a single-resource callback to the batch form. No callback gives an empty function,
    // which the batch method's own tests then skip; a batch without the id calls nothing.
    auto pick = [id](std::function<void(const Bytes&)> f) -> std::function<void(const BytesById&)> {
        if (!f) {
            return {};
        }
        return [id, f = std::move(f)](const BytesById& assets) {
            if (const auto it = assets.find(id); it != assets.end()) {
                f(it->second);
            }
        };
    };
    std::function<void(const std::vector<std::string>&)> failed;
    if (onFailed) {
        failed = [id, onFailed = std::move(onFailed)](const std::vector<std::string>& ids) {
            for (const auto& each : ids) {
                if (each == id) {
                    onFailed();
                }
            }
        };
    }
    return GetResourcesAsBytesArrays({id}, pick(std::move(onSuccess)), std::move(failed),
                                     pick(std::move(onRetrySuccess)), priority);
}

std::shared_ptr<Net::CGASRequest>
ResourcesProvider::GetResourcesPathsAsync(const std::vector<std::string>& resourceIds,
                                          std::function<void(const Paths&)> onSuccess,
                                          std::function<void(const std::vector<std::string>&)> onFailed,
                                          std::function<void(const Paths&)> onRetrySuccess, int priority) {
    auto handle = _state->GenerateResourceRequest();
    onSuccess = Guarded(handle, std::move(onSuccess));
    onFailed = Guarded(handle, std::move(onFailed));
    onRetrySuccess = Guarded(handle, std::move(onRetrySuccess));
    const auto found = _state->Cache->ProvideResourcePath(resourceIds);
    // One missing path is enough to send the whole list to the service, found ids included.
    if (found.Paths.size() == resourceIds.size()) {
        handle->OnFinished();
        Paths paths;
        for (const auto& [id, path] : found.Paths) {
            paths[id] = path.string();
        }
        if (onSuccess) {
            onSuccess(paths);
        }
        _state->ScheduleUpdate(resourceIds);
        return handle;
    }
    const std::weak_ptr<State> weak = _state;
    RequestResourceModel model;
    model.ResourcesId = resourceIds;
    // Bytes can be delivered before their files are stored, so paths are looked up after the wait.
    // One delivery may call both callbacks: if a is stored and b is not in time, onSuccess gets
    // a's path and onFailed gets {b}.
    model.OnSuccess = [weak, onSuccess, onFailed](const BytesById& assets) {
        if (const auto self = weak.lock()) {
            self->WaitForPaths(
                assets, [onSuccess, onFailed](const Paths& paths, const std::vector<std::string>& failed) {
                    if (!paths.empty() && onSuccess) {
                        onSuccess(paths);
                    }
                    if (!failed.empty() && onFailed) {
                        onFailed(failed);
                    }
                });
        }
    };
    model.OnFailed = onFailed;
    // Runs onRetrySuccess even with an empty map; GetResourcePathAsync depends on that to turn a
    // missing path into onFailed.
    model.OnRetrySuccess = [weak, onRetrySuccess](const BytesById& assets) {
        if (const auto self = weak.lock()) {
            self->WaitForPaths(assets, [onRetrySuccess](const Paths& paths, const std::vector<std::string>&) {
                if (onRetrySuccess) {
                    onRetrySuccess(paths);
                }
            });
        }
    };
    model.NeedCallCallbacks = true;
    model.Priority = priority;
    model.CgasRequest = handle;
    _state->Send(model);
    return handle;
}

std::shared_ptr<Net::IResourceRequest> ResourcesProvider::GetResourcePathAsync(
    std::string_view resourceId, std::function<void(const std::string&)> onSuccess,
    std::function<void()> onFailed, std::function<void(const std::string&)> onRetrySuccess, int priority) {
    const std::string id(resourceId);
    // Shared because three closures need the same callback: both path adapters and the failure
    // handler.
    auto shared = std::make_shared<std::function<void()>>(std::move(onFailed));
    auto pick = [id, shared](std::function<void(const std::string&)> f,
                             const char* batch) -> std::function<void(const Paths&)> {
        // A wrapper is returned even for an empty f, because the missing-path branch must still
        // report and call onFailed. `batch` points to a string literal, so keeping the pointer is
        // enough.
        return [id, shared, f = std::move(f), batch](const Paths& paths) {
            if (const auto it = paths.find(id); it != paths.end()) {
                if (f) {
                    f(it->second);
                }
                return;
            }
            Analytics::SendGameHandledException(ModuleName, GameHandledException::invalid_value, id,
                                                std::string("(") + batch + ") Not path for resource");
            if (*shared) {
                (*shared)();
            }
        };
    };
    auto failed = [id, shared](const std::vector<std::string>& ids) {
        for (const auto& each : ids) {
            if (each == id && *shared) {
                (*shared)();
            }
        }
    };
    return GetResourcesPathsAsync({id}, pick(std::move(onSuccess), "OnSuccessBatch"), failed,
                                  pick(std::move(onRetrySuccess), "OnRetrySuccessBatch"), priority);
}

std::optional<std::string> ResourcesProvider::GetResourcePath(std::string_view resourceId) {
    const std::string id(resourceId);
    if (const auto path = _state->Cache->ProvideResourcePath(id)) {
        _state->ScheduleUpdate({id});
        return path->string();
    }
    // The caller is not told when the download ends; it has to ask again, and gets the path once
    // the cache has it.
    _state->RequestResource(id, 0);
    return std::nullopt;
}

void ResourcesProvider::InvalidateResource(std::string_view resourceId) {
    _state->Cache->ClearCachedResource(std::string(resourceId));
}

} // namespace Corvane::CGAS
