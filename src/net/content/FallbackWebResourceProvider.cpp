#include "net/content/FallbackWebResourceProvider.h"

#include "base/Event.h"
#include "core/tasks/DetachedTasks.h"
#include "net/content/ContentReports.h"
#include "net/content/FallbackParts.h"

#include <map>

namespace Corvane::Net::Content {

struct FallbackWebResourceProvider::State : FallbackParts {
    using FallbackParts::FallbackParts;

    // The running preload of each key; it stays until a later preload of the
    // key replaces it.
    std::map<std::string, Core::Tasks::CancellationTokenSource> Pending;
    // The descriptor last preloaded under each remote name.
    std::map<std::string, ResourceDescriptor> Descriptors;
    Base::Event<const PreloadResult&> PreloadFinished;
};

namespace {

// Takes the state by shared pointer and the descriptor by value, because both are used after the
// await, when the facade and the caller's argument may no longer exist.
Core::Tasks::Task<> PreloadOne(std::shared_ptr<FallbackWebResourceProvider::State> state,
                               ResourceDescriptor resource) {
    const std::string name = resource.Name.value_or(resource.Key());
    // A cached name needs no descriptor, since Load answers it before looking at Descriptors.
    if (state->CacheProvider->HasCached(name)) {
        state->PreloadFinished.Invoke(PreloadResult{resource, false});
        co_return;
    }
    // Entries are found by key, not by remote name, so preloading a new version of a resource
    // cancels the download of the one before.
    if (const auto pending = state->Pending.find(resource.Key()); pending != state->Pending.end()) {
        pending->second.Cancel();
        state->Pending.erase(pending);
    }
    // Recorded before the download starts, so that Load can already find a fallback for this name.
    state->Descriptors[name] = resource;
    // With no remote name the descriptor lies under the key itself. Once the tag is removed, Load
    // of the key goes to the shipped copy, unless a file of that name is cached.
    if (!resource.Name) {
        // The file the tag named stays in the cache folder.
        state->RemoveTag(resource.Key());
        state->PreloadFinished.Invoke(PreloadResult{resource, false});
        co_return;
    }
    Core::Tasks::CancellationTokenSource cancel;
    auto load = state->WebProvider->Load(*resource.Name, cancel.Token());
    // Stored before the await, so that a later preload of the key or the destructor can cancel
    // this download while it runs.
    state->Pending[resource.Key()] = cancel;
    // Stays true for a missing result, empty data, rejected bytes or an exception; only accepted
    // bytes clear it.
    bool hasValidationErrors = true;
    try {
        const std::optional<LoadResult> loaded = co_await load;
        if (loaded && !loaded->Data.empty()) {
            if (resource.Validate && !resource.Validate(loaded->Data)) {
                // A rejected file left in the cache would pass HasCached next time and be served
                // without validation.
                state->CacheProvider->CleanCached(*resource.Name);
            } else {
                hasValidationErrors = false;
                state->UpdateTag(resource.Key(), *resource.Name);
            }
        }
    } catch (const std::exception& e) {
        Report("FallbackWebResourceProvider.Preload", Platform::ExceptionReason::download_error,
               *resource.Name, e.what());
    }
    state->PreloadFinished.Invoke(PreloadResult{resource, hasValidationErrors});
}

} // namespace

FallbackWebResourceProvider::FallbackWebResourceProvider(
    std::shared_ptr<IResourceProvider> webProvider,
    std::shared_ptr<IResourceProvider> streamingAssetsProvider, std::shared_ptr<ICacheProvider> cacheProvider,
    std::shared_ptr<DataManagement::IDataProvider> dataProvider)
    : _state(std::make_shared<State>(std::move(webProvider), std::move(streamingAssetsProvider),
                                     std::move(cacheProvider), std::move(dataProvider), TagsKey)) {}

FallbackWebResourceProvider::~FallbackWebResourceProvider() {
    // The map also holds sources of preloads that have already ended, as entries are not erased on
    // completion.
    for (auto& [key, cancel] : _state->Pending) {
        cancel.Cancel();
    }
}

Core::Tasks::Task<std::optional<LoadResult>>
FallbackWebResourceProvider::Load(const std::string& resourceName, Core::Tasks::CancellationToken token) {
    const State& state = *_state;
    if (state.CacheProvider->HasCached(resourceName)) {
        return state.WebProvider->Load(resourceName, std::move(token));
    }
    if (const auto found = state.Descriptors.find(resourceName); found != state.Descriptors.end()) {
        const ResourceDescriptor& resource = found->second;
        // For key "k" with "k_2" still downloading and tag "k_1", a load of "k_2" answers "k_1" if
        // that file is still cached, otherwise the shipped file "k".
        if (const auto tag = state.GetTag(resource.Key()); tag && state.CacheProvider->HasCached(*tag)) {
            return state.WebProvider->Load(*tag, std::move(token));
        }
        return state.StreamingAssetsProvider->Load(resource.Key(), std::move(token));
    }
    Report("FallbackWebResourceProvider.Load", Platform::ExceptionReason::no_data, resourceName, "No data");
    return Core::Tasks::Task<std::optional<LoadResult>>::FromResult(std::optional<LoadResult>());
}

Base::Subscription
FallbackWebResourceProvider::SubscribePreloadFinished(std::function<void(const PreloadResult&)> handler) {
    return _state->PreloadFinished.Subscribe(std::move(handler));
}

void FallbackWebResourceProvider::Preload(ResourceDescriptor resource) {
    Core::Tasks::Forget(PreloadAsync(std::move(resource)));
}

Core::Tasks::Task<> FallbackWebResourceProvider::PreloadAsync(ResourceDescriptor resource) {
    return PreloadOne(_state, std::move(resource));
}

bool FallbackWebResourceProvider::HasCached(const std::string& fileName) {
    return _state->CacheProvider->HasCached(fileName);
}

void FallbackWebResourceProvider::CleanCached(const std::string& fileName) {
    _state->CacheProvider->CleanCached(fileName);
}

std::optional<std::string> FallbackWebResourceProvider::GetTag(const std::string& tagName) const {
    return _state->GetTag(tagName);
}

} // namespace Corvane::Net::Content
