/*
 * Answers requests for asset bundles from the file cache or by downloading from a list of hosts.
 * RequestContent joins a running Model of the same path, or makes one, tries the cache if allowed
 * and then calls RequestFromServer. A finished download goes through FileSuccess or MemorySuccess
 * to LoadAndDeliver and Deliver; a failed step leads to Fail, which moves to the next host or ends
 * the waiting requests. The Model carries this progress, and State is shared with the running work
 * so that it can outlive the provider.
 */
#include "net/cvcs/CVCSContentProvider.h"

#include "core/api/IVaneAppController.h"
#include "core/data/CrcCalculator.h"
#include "core/data/FileBinaryDataProvider.h"
#include "core/tasks/DetachedTasks.h"
#include "core/tasks/WorkerTasks.h"
#include "engine/Application.h"
#include "engine/packages/PackageAssetBundle.h"
#include "net/CNetwork.h"
#include "net/cvcs/CvcsAnalytics.h"

#include <filesystem>
#include <system_error>

namespace Corvane::CVCS {

namespace fs = std::filesystem;
using Analytics::GameHandledException;
using Bundle = std::shared_ptr<Engine::AssetBundle>;

// One download and the requests that wait for it. Requests can join while the download runs, so
// IsSilent and AnyRequestUsesCache are worked out at each call and may answer differently at its
// start and at its end.
struct CVCSContentProvider::Model {
    struct Request {
        std::uint64_t ContentRequestId = 0;
        std::function<void()> OnCached;
        std::function<void(const Bundle&)> OnSuccess;
        std::function<void()> OnFailed;
        bool CacheAvailable = false;
    };
    std::vector<Request> Requests;
    std::uint64_t NetworkRequestId = 0;
    std::string ContentRelativePath;
    std::int32_t Priority = 0;
    // The host in use. Fail raises it and nothing lowers it, so the tries of one model move
    // forward through the list.
    std::size_t CdnIndex = 0;
    // Taken from the request that made the model, like the hosts and settings; 0 skips the check.
    std::uint32_t Crc = 0;
    std::vector<std::string> CdnCollection;
    bool InternetCheck = true;
    float TimeOutSeconds = 0;

    // True when no request wants the bundle itself, for example when the callers only want the
    // file cached; loading it would then be wasted work.
    bool IsSilent() const {
        return std::none_of(Requests.begin(), Requests.end(),
                            [](const Request& r) { return static_cast<bool>(r.OnSuccess); });
    }
    bool AnyRequestUsesCache() const {
        return std::any_of(Requests.begin(), Requests.end(),
                           [](const Request& r) { return r.CacheAvailable; });
    }
};

// The provider and its coroutines in progress hold this by shared pointer, the network callbacks
// by weak pointer.
struct CVCSContentProvider::State : std::enable_shared_from_this<State> {
    using ModelPtr = std::shared_ptr<Model>;

    std::shared_ptr<Platform::IVaneAppController> AppController;
    std::shared_ptr<Net::CNetwork> Network;
    std::shared_ptr<CVCSCacheController> Cache;
    // Request id to model. Joined requests have an entry each, pointing to the same model, and
    // RequestContent searches here for a model to join.
    std::map<std::uint64_t, ModelPtr> ContentRequestsInProcess;
    std::uint64_t ContentRequestsCreated = 0;
    bool Disposed = false;

    void DropAll(const Model& model) {
        for (const auto& request : model.Requests) {
            ContentRequestsInProcess.erase(request.ContentRequestId);
        }
    }

    // Retries or ends a model. With three hosts, failures at indexes 0 and 1 move on to 1 and 2;
    // at index 2 the test 3 < 3 fails and the requests are told. `retry` false skips the remaining
    // hosts. After disposal no further host is asked and OnFailed isn't called.
    void Fail(const ModelPtr& model, bool retry) {
        if (Disposed) {
            return;
        }
        if (retry && !model->CdnCollection.empty() && model->CdnIndex + 1 < model->CdnCollection.size()) {
            ++model->CdnIndex;
            RequestFromServer(model);
            return;
        }
        for (const auto& request : model->Requests) {
            // The erase count guards the callback: a request that is no longer in process isn't
            // told again.
            if (ContentRequestsInProcess.erase(request.ContentRequestId) != 0 && request.OnFailed) {
                request.OnFailed();
            }
        }
    }

    void Deliver(const ModelPtr& model, const Bundle& bundle) {
        // The requests stay in process during the deletion and the retry, so new requests of the
        // path still join this model.
        if (!bundle) {
            Core::Tasks::Forget(InvalidateThenRetry(shared_from_this(), model));
            return;
        }
        // Reached when the cache answered a request that has no OnSuccess: no caller receives the
        // bundle, so it is unloaded here.
        if (model->IsSilent()) {
            DropAll(*model);
            bundle->Unload(false);
            return;
        }
        for (const auto& request : model->Requests) {
            // The id leaves first, so the request no longer counts as in process while its
            // callback runs.
            ContentRequestsInProcess.erase(request.ContentRequestId);
            if (request.OnSuccess) {
                request.OnSuccess(bundle);
            }
        }
    }

    // Ends a silent model; else loads its bundle and delivers it (a bundle
    // that throws while loading counts as none).
    void LoadAndDeliver(const ModelPtr& model, const std::function<Bundle()>& load, bool fromFile) {
        if (model->IsSilent()) {
            DropAll(*model);
            return;
        }
        Bundle bundle;
        try {
            bundle = load();
        } catch (const std::exception& e) {
            if (fromFile) {
                Analytics::SendGameHandledException(Analytics::ModuleName,
                                                    GameHandledException::read_exception,
                                                    model->ContentRelativePath, e.what());
            }
        }
        // A file load that throws sends two reports, the exception's text and this one; a load
        // from memory sends neither.
        if (!bundle && fromFile) {
            Analytics::SendGameHandledException(Analytics::ModuleName, GameHandledException::read_exception,
                                                model->ContentRelativePath,
                                                "error on load asset bundle from file");
        }
        Deliver(model, bundle);
    }

    // Covers joined requests too, even those that didn't allow the cache themselves.
    void CallOnCached(const Model& model) const {
        for (const auto& request : model.Requests) {
            if (request.OnCached) {
                request.OnCached();
            }
        }
    }

    void SendCrcFailed(const Model& model, std::uint32_t calculated) const {
        const std::string cdn = model.CdnIndex < model.CdnCollection.size()
                                    ? model.CdnCollection[model.CdnIndex]
                                    : std::to_string(model.CdnIndex);
        Analytics::SendCrcFailed(model.ContentRelativePath, model.Crc, calculated, cdn);
    }

    // Starts a download from the current host. A missing host or a path outside the cache folder
    // ends the model without a retry, since moving to another host would cure neither.
    void RequestFromServer(const ModelPtr& model) {
        if (model->CdnCollection.empty() || model->CdnIndex >= model->CdnCollection.size()) {
            Fail(model, false);
            return;
        }
        Net::DownloadHandlerFactory handlers = Net::CNetworkDownloadHandlerProviders::BufferHandlerProvider();
        // Settled once per attempt and captured by the success callback: a request that joins
        // later may change what AnyRequestUsesCache says, but not where this download went.
        const bool toFile = model->AnyRequestUsesCache();
        if (toFile) {
            const auto file = Cache->GetContentAbsolutePath(model->ContentRelativePath);
            if (!file) {
                Analytics::SendGameHandledException(
                    Analytics::ModuleName, GameHandledException::invalid_value, model->ContentRelativePath,
                    "The path leaves the cache folder");
                Fail(model, false);
                return;
            }
            std::error_code error;
            // The error code keeps a failure from throwing out of here; the attempt goes on
            // regardless.
            fs::create_directories(fs::path(*file).parent_path(), error);
            handlers = Net::CNetworkDownloadHandlerProviders::FileHandlerProvider(*file);
        }
        const std::string caid = AppController ? AppController->Caid() : std::string();
        const std::string cuid = AppController ? AppController->Cuid() : std::string();
        Net::RequestHeaders headers{{"user-agent", caid + "/" + Engine::Application::version()},
                                    {"x-vane-caid", caid},
                                    {"x-vane-cuid", cuid}};
        // The state holds the network, and the network's request holds these callbacks, so a
        // strong pointer would keep the state alive until the request ended.
        std::weak_ptr<State> weak = weak_from_this();
        // Host and path are joined as they stand: "cdn/" and "a/b" give "cdn/a/b", so the slash
        // must come from one of them.
        auto request = std::make_shared<Net::CNetworkRequestModel>(
            model->CdnCollection[model->CdnIndex] + model->ContentRelativePath, handlers, model->Priority,
            std::move(headers), std::nullopt, model->TimeOutSeconds,
            [weak, model, toFile](const Net::CNetworkRequestSucceedResult& result) {
                const auto self = weak.lock();
                if (!self || self->Disposed) {
                    return;
                }
                if (toFile) {
                    Core::Tasks::Forget(FileSuccess(self, model));
                } else {
                    std::vector<std::uint8_t> body;
                    if (result.DownloadHandler) {
                        body = result.DownloadHandler->data();
                    }
                    Core::Tasks::Forget(MemorySuccess(self, model, std::move(body)));
                }
            },
            [weak, model](const Net::CNetworkRequestFailedResult&) {
                // Disposed needs no test here, as Fail makes it first.
                if (const auto self = weak.lock()) {
                    self->Fail(model, true);
                }
            },
            model->InternetCheck, true);
        model->NetworkRequestId = Network->Get(request);
    }

    // Awaited tasks are named locals: GCC 12 mishandles temporaries in co_await.
    static Core::Tasks::Task<> InvalidateThenRetry(std::shared_ptr<State> self, ModelPtr model) {
        // The deletion must be over before Fail starts the next host: a download to a file writes
        // outside the cache's per-path chain of jobs, so a late deletion could remove the new
        // file.
        auto invalidate = self->Cache->InvalidateCachedFile(model->ContentRelativePath);
        co_await invalidate;
        self->Fail(model, true);
    }

    static Core::Tasks::Task<> FileSuccess(std::shared_ptr<State> self, ModelPtr model) {
        // RequestFromServer ends the attempt for a path that has no place in the cache folder, so
        // the optional holds a value here.
        const std::string file = *self->Cache->GetContentAbsolutePath(model->ContentRelativePath);
        if (!self->Cache->FileExists(file)) {
            self->Fail(model, true);
            co_return;
        }
        if (model->Crc != 0) {
            std::uint32_t calculated = 0;
            try {
                // Reading a whole file would hold up the main thread, hence the worker. If it
                // throws, `calculated` stays 0 and, since Crc isn't 0 in this branch, that counts
                // as a mismatch.
                auto crc = Core::Tasks::RunOnWorker(
                    [path = fs::path(file)] { return DataManagement::CrcCalculator::GetCrc(path); });
                calculated = co_await crc;
            } catch (const std::exception&) {
            }
            if (calculated != model->Crc) {
                self->SendCrcFailed(*model, calculated);
                auto invalidate = self->Cache->InvalidateCachedFile(model->ContentRelativePath);
                co_await invalidate;
                self->Fail(model, true);
                co_return;
            }
        }
        // Listing comes before OnCached, so a callback that asks ContentCached can find the file.
        self->Cache->MarkContentCached(model->ContentRelativePath);
        self->CallOnCached(*model);
        self->LoadAndDeliver(
            model, [&file] { return Engine::PackageAssetBundle::LoadFromFile(file); }, true);
    }

    static Core::Tasks::Task<> MemorySuccess(std::shared_ptr<State> self, ModelPtr model,
                                             std::vector<std::uint8_t> body) {
        // Fails even when Crc is 0 and would accept any content.
        if (body.empty()) {
            self->Fail(model, true);
            co_return;
        }
        if (model->Crc != 0) {
            const std::uint32_t calculated = DataManagement::CrcCalculator::GetCrc(body);
            if (calculated != model->Crc) {
                self->SendCrcFailed(*model, calculated);
                self->Fail(model, true);
                co_return;
            }
        }
        if (model->AnyRequestUsesCache()) {
            // A joined request allowed the cache after the download began.
            auto write = self->Cache->CacheContent(model->ContentRelativePath, body, model->Crc);
            if (co_await write) {
                self->CallOnCached(*model);
            }
        }
        // Capturing by reference works because LoadAndDeliver calls the function before it
        // returns, while this coroutine's variables still exist.
        self->LoadAndDeliver(
            model,
            [&body, &model] {
                return Engine::PackageAssetBundle::LoadFromMemory(body, model->ContentRelativePath);
            },
            false);
    }
};

namespace {

std::shared_ptr<CVCSCacheController> CacheOver(std::shared_ptr<DataManagement::IBinaryDataProvider> folder) {
    return std::make_shared<CVCSCacheController>(std::make_shared<CachedContentProvider>(std::move(folder)));
}

} // namespace

// `subfolder` must be relative: the operator/ of fs::path lets an absolute right side replace the
// left one.
CVCSContentProvider::CVCSContentProvider(std::shared_ptr<Platform::IVaneAppController> appController,
                                         std::shared_ptr<Net::CNetwork> network,
                                         DataManagement::FileDataType contentType,
                                         const std::string& subfolder)
    : CVCSContentProvider(std::move(appController), std::move(network),
                          std::make_shared<DataManagement::FileBinaryDataProvider>(
                              contentType, (fs::path("com.corvane.cvcs") / subfolder).string())) {}

CVCSContentProvider::CVCSContentProvider(std::shared_ptr<Platform::IVaneAppController> appController,
                                         std::shared_ptr<Net::CNetwork> network,
                                         std::shared_ptr<DataManagement::IBinaryDataProvider> folder)
    : _state(std::make_shared<State>()), _cacheController(CacheOver(std::move(folder))) {
    _state->AppController = std::move(appController);
    _state->Network = std::move(network);
    // The same controller as the provider's own, so work in progress still has the cache after the
    // provider is gone.
    _state->Cache = _cacheController;
}

CVCSContentProvider::~CVCSContentProvider() {
    // Running downloads aren't cancelled; their callbacks find the state gone or this flag set.
    _state->Disposed = true;
}

void CVCSContentProvider::RequestContent(ContentRequest request) {
    State& state = *_state;
    Model::Request entry{++state.ContentRequestsCreated, std::move(request.OnCached),
                         std::move(request.OnSuccess), std::move(request.OnFailed), request.CacheAvailable};
    // Copied out because `entry` is moved away before the id is used. The first id is 1.
    const std::uint64_t id = entry.ContentRequestId;
    // The map is keyed by id, so the path is searched for. A joining request adds its callbacks
    // and its CacheAvailable; its own CRC, hosts, priority and timeout are dropped, and it waits
    // for the running model without looking in the cache.
    for (const auto& [running, model] : state.ContentRequestsInProcess) {
        if (model->ContentRelativePath == request.ContentRelativePath) {
            model->Requests.push_back(std::move(entry));
            state.ContentRequestsInProcess.emplace(id, model);
            if (request.OnRegister) {
                request.OnRegister(id);
            }
            return;
        }
    }
    auto model = std::make_shared<Model>();
    model->ContentRelativePath = request.ContentRelativePath;
    model->Priority = request.Priority;
    model->Crc = request.Crc;
    model->CdnCollection = std::move(request.CdnCollection);
    model->InternetCheck = request.InternetCheck;
    model->TimeOutSeconds = request.TimeOutSeconds;
    model->Requests.push_back(std::move(entry));
    // Entered before the cache and network steps, so that OnRegister precedes any answer and a
    // request made meanwhile finds this model.
    state.ContentRequestsInProcess.emplace(id, model);
    if (request.OnRegister) {
        request.OnRegister(id);
    }
    if (request.CacheAvailable) {
        // Null stands both for a file that isn't cached and for one that gave no bundle; either
        // way the download follows.
        if (auto bundle = _cacheController->GetContent(model->ContentRelativePath)) {
            state.Deliver(model, bundle);
            return;
        }
    }
    state.RequestFromServer(model);
}

bool CVCSContentProvider::ContentCached(const std::string& contentRelativePath) const {
    return _cacheController->ContentCached(contentRelativePath);
}

Core::Tasks::Task<> CVCSContentProvider::InvalidateContent(const std::string& contentRelativePath) {
    return _cacheController->InvalidateCachedFile(contentRelativePath);
}

} // namespace Corvane::CVCS
