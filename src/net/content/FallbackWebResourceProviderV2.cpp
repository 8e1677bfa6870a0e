/*
 * Serves content by stable id, whatever version is wanted at the moment. Registering stores the
 * descriptor and starts a preload, which raises an event at once, downloads, validates, moves the
 * tag and raises again. Loading tries the wanted file, then the tagged older one, then the shipped
 * copy. Coroutines share the State by pointer, so it outlives the facade while they run, and
 * generation numbers tell a preload's own entry from its successor's.
 */
#include "net/content/FallbackWebResourceProviderV2.h"

#include "core/tasks/DetachedTasks.h"
#include "core/tasks/TaskExceptions.h"
#include "net/content/ContentReports.h"
#include "net/content/FallbackParts.h"

#include <map>

namespace Corvane::Net::Content {

namespace {

// A resource without a validator accepts any bytes.
bool Accepts(const ResourceDescriptorV2& resource, const std::vector<std::uint8_t>& bytes) {
    return !resource.Validator || resource.Validator(bytes);
}

} // namespace

struct FallbackWebResourceProviderV2::State : FallbackParts {
    using FallbackParts::FallbackParts;

    // The descriptor last registered for each id; LoadBest knows no others.
    std::map<std::string, ResourceDescriptorV2> Resources;
    // The running download of each id; a preload drops only its own entry.
    struct Running {
        Core::Tasks::CancellationTokenSource Cancel;
        // Taken from Generations, which starts at 0 and is incremented first, so the first
        // download gets 1.
        std::uint64_t Generation = 0;
    };
    std::map<std::string, Running> LoadInProgress;
    std::uint64_t Generations = 0;
    Base::Event<const ResourceUpdateArgs&> ResourceUpdated;

    void Raise(const ResourceDescriptorV2& resource, bool hasValidationErrors) {
        ResourceUpdated.Invoke(ResourceUpdateArgs{resource, hasValidationErrors});
    }
    // If download 1 of an id is replaced by download 2, the entry holds 2 when 1 ends. The numbers
    // differ, so the newer entry stays and can still be cancelled.
    void DropOwn(const std::string& id, std::uint64_t generation) {
        if (const auto running = LoadInProgress.find(id);
            running != LoadInProgress.end() && running->second.Generation == generation) {
            LoadInProgress.erase(running);
        }
    }
};

namespace {

Core::Tasks::Task<> Preload(std::shared_ptr<FallbackWebResourceProviderV2::State> state,
                            ResourceDescriptorV2 resource) {
    if (!resource.RemotePath || resource.RemotePath->empty()) {
        // Without the tag, LoadBest no longer answers an older download and goes on to the shipped
        // copy.
        state->RemoveTag(resource.Id);
        state->Raise(resource, false);
        co_return;
    }
    const std::string remote = *resource.RemotePath;
    // The cached file is announced without validation here; LoadBest validates it when it is
    // loaded.
    if (state->CacheProvider->HasCached(remote)) {
        state->Raise(resource, false);
        co_return;
    }
    // Listeners load what is there now: an older download or the shipped copy.
    state->Raise(resource, false);
    if (const auto running = state->LoadInProgress.find(resource.Id);
        running != state->LoadInProgress.end()) {
        // Cancelled before the new download is entered, so that an id has at most one entry in
        // LoadInProgress.
        running->second.Cancel.Cancel();
        state->LoadInProgress.erase(running);
    }
    const std::uint64_t generation = ++state->Generations;
    Core::Tasks::CancellationTokenSource cancel;
    state->LoadInProgress[resource.Id] = {cancel, generation};
    try {
        // Called inside the try, so an exception thrown by the call itself is handled like one
        // from the await.
        auto load = state->WebProvider->Load(remote, cancel.Token());
        const std::optional<LoadResult> loaded = co_await load;
        bool hasValidationErrors = true;
        if (loaded && !loaded->Data.empty()) {
            if (Accepts(resource, loaded->Data)) {
                // The tag moves only after validation, because LoadBest answers a tagged file
                // without validating it again.
                state->UpdateTag(resource.Id, remote);
                hasValidationErrors = false;
            } else {
                // Deleted so that HasCached does not offer the rejected file to later loads and
                // preloads.
                state->CacheProvider->CleanCached(remote);
            }
        }
        // Dropped before the event, so that a listener registering the id again finds no finished
        // download to cancel.
        state->DropOwn(resource.Id, generation);
        state->Raise(resource, hasValidationErrors);
    } catch (const Core::Tasks::OperationCanceledException&) {
        // A newer preload or the destructor asked for the stop, so it is no failure: nothing is
        // reported and no second event is raised.
        state->DropOwn(resource.Id, generation);
    } catch (const std::exception& e) {
        Report("FallbackWebResourceProviderV2.PreloadAsync", Platform::ExceptionReason::download_error,
               remote, e.what());
        // Listeners get no second event after a failure; the one raised before the download
        // already let them load the fallback.
        state->DropOwn(resource.Id, generation);
    }
}

Core::Tasks::Task<std::optional<LoadResult>>
LoadBest(std::shared_ptr<FallbackWebResourceProviderV2::State> state, std::string id,
         Core::Tasks::CancellationToken token) {
    const auto found = state->Resources.find(id);
    if (found == state->Resources.end()) {
        co_return std::nullopt;
    }
    // Copied, because the id may be registered again during the awaits below, which would change
    // the map's entry.
    const ResourceDescriptorV2 resource = found->second;
    if (resource.RemotePath && !resource.RemotePath->empty() &&
        state->CacheProvider->HasCached(*resource.RemotePath)) {
        auto load = state->WebProvider->Load(*resource.RemotePath, token);
        std::optional<LoadResult> loaded = co_await load;
        if (!loaded) {
            co_return loaded;
        }
        if (Accepts(resource, loaded->Data)) {
            co_return loaded;
        }
        // The file can be in the cache without having passed this validator. Deleting it lets a
        // later preload fetch it again, and this load goes on to the older copies.
        state->CacheProvider->CleanCached(*resource.RemotePath);
    }
    // The tag is saved across restarts while its file may have been deleted, so both are checked.
    if (const auto stored = state->GetTag(id); stored && state->CacheProvider->HasCached(*stored)) {
        auto older = state->WebProvider->Load(*stored, token);
        co_return co_await older;
    }
    auto shipped = state->StreamingAssetsProvider->Load(resource.ShippedPath, token);
    co_return co_await shipped;
}

} // namespace

FallbackWebResourceProviderV2::FallbackWebResourceProviderV2(
    std::shared_ptr<IResourceProvider> webProvider,
    std::shared_ptr<IResourceProvider> streamingAssetsProvider, std::shared_ptr<ICacheProvider> cacheProvider,
    std::shared_ptr<DataManagement::IDataProvider> dataProvider)
    : _state(std::make_shared<State>(std::move(webProvider), std::move(streamingAssetsProvider),
                                     std::move(cacheProvider), std::move(dataProvider), TagsKey)) {}

FallbackWebResourceProviderV2::~FallbackWebResourceProviderV2() {
    // Stops the downloads still entered; their coroutines hold the state themselves and can finish
    // after this.
    for (auto& [id, running] : _state->LoadInProgress) {
        running.Cancel.Cancel();
    }
}

void FallbackWebResourceProviderV2::RegisterResource(ResourceDescriptorV2 resource) {
    if (resource.Id.empty()) {
        return;
    }
    // Stored before the preload starts, because listeners of its first event may load the id and
    // LoadBest must find it.
    _state->Resources[resource.Id] = resource;
    Core::Tasks::Forget(PreloadAsync(std::move(resource)));
}

Core::Tasks::Task<> FallbackWebResourceProviderV2::PreloadAsync(ResourceDescriptorV2 resource) {
    return Preload(_state, std::move(resource));
}

Core::Tasks::Task<std::optional<LoadResult>>
FallbackWebResourceProviderV2::Load(std::string id, Core::Tasks::CancellationToken token) {
    return LoadBest(_state, std::move(id), std::move(token));
}

Base::Subscription FallbackWebResourceProviderV2::SubscribeResourceUpdated(
    std::function<void(const ResourceUpdateArgs&)> handler) {
    return _state->ResourceUpdated.Subscribe(std::move(handler));
}

bool FallbackWebResourceProviderV2::HasCached(const std::string& fileName) {
    return _state->CacheProvider->HasCached(fileName);
}

void FallbackWebResourceProviderV2::CleanCached(const std::string& fileName) {
    _state->CacheProvider->CleanCached(fileName);
}

// Gives the saved remote path even if its file is no longer cached.
std::optional<std::string> FallbackWebResourceProviderV2::GetStoredResourceId(const std::string& id) const {
    return _state->GetTag(id);
}

} // namespace Corvane::Net::Content
