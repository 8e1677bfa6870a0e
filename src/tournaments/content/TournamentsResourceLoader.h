#pragma once

#include "engine/Routine.h"
#include "tournaments/content/ITournamentsResourceLoader.h"
#include "tournaments/content/TournamentsBundleData.h"
#include "tournaments/content/TournamentsLocalizationController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class AssetBundle;
}
namespace Corvane::Net {
class IResourcesProvider;
}
namespace Corvane::Utils {
class RoutineManager;
}

namespace Corvane::Tallyrun::Tournaments {

class CachedResourcesDataWrapper;
class TournamentsPaths;

// A tournament's content: its bundle's bytes from the content service (by
// the info's Cgas id, or the default name), then the bundle opened from
// memory over a few frames and its data asset made current, its texts
// registered. The fetched ids are kept in "cached_resources" so that a new
// app version drops them from the content cache once. Main thread only.
class TournamentsResourceLoader final : public ITournamentsResourceLoader {
public:
    struct Services {
        // Null: every download fails.
        Net::IResourcesProvider* Resources = nullptr;
        TournamentsPaths* Paths = nullptr;
        Utils::RoutineManager* RoutineHost = nullptr;
        std::string AppVersion;
        std::string DefaultBundleDataName;
        // The banner kind the game asks for; empty for none.
        std::string RequiredBannerType;
        // Empty: HasRegisteredTemplate.
        TournamentsBundleData::TemplateLookup HasTemplate;
        // Null: the texts are not registered.
        std::shared_ptr<Localization::LocalizationControllerBase> Localization;
    };

    // Drops the cached ids of another app version at once.
    explicit TournamentsResourceLoader(Services services);
    ~TournamentsResourceLoader() override;
    TournamentsResourceLoader(const TournamentsResourceLoader&) = delete;
    TournamentsResourceLoader& operator=(const TournamentsResourceLoader&) = delete;

    // A Cgas id that is not a plain name (letters, digits, ".", "_", "-",
    // no "..") is refused like an empty one.
    static bool IsPlainResourceName(std::string_view id);
    // The reply's tournament's Cgas id, or the default name.
    std::string GetResourceName(const TournamentsResponseData& reply) const;

    void DownloadTournamentResources(const TournamentsResponseData& reply,
                                     std::function<void(const std::string& resourceName)> onSuccess) override;
    void CleanUpAfterDownload(const std::string& resourceName) override;
    void LoadBundleData(const std::string& tournamentName, std::function<void()> onLoaded,
                        std::function<void()> onFailed) override;
    bool HasCurrentBundle() const override { return _current.has_value(); }
    void ClearAllData() override;

    // Null without current data.
    const TournamentsBundleData* CurrentBundleData() const override {
        return _current ? &*_current : nullptr;
    }
    const std::string& CurrentResourceId() const { return _currentResourceId; }
    bool IsDownloading() const { return !_loadingCgasResourceId.empty(); }
    bool IsLoading() const { return !_loadingAssetResourceId.empty(); }
    bool HasDownloadedData() const override { return _data.has_value(); }

    // The checks of a bundle's bytes, as a load makes them: opened from
    // memory, its data asset read and checked. Empty when usable.
    // In the engine's registry, or one of the module's own names.
    static bool HasRegisteredTemplate(std::string_view name);
    static std::vector<std::string> CheckBundle(const std::vector<std::uint8_t>& bytes,
                                                std::string_view requiredBannerType,
                                                const TournamentsBundleData::TemplateLookup& hasTemplate);

private:
    struct RawBundleData {
        std::string ResourceId;
        std::vector<std::uint8_t> Bytes;
    };

    void OnDownloaded(const std::string& id, const std::string& name, const std::vector<std::uint8_t>& bytes,
                      const std::function<void(const std::string&)>& onSuccess);
    void OnDownloadFailed(const std::string& id, const std::string& name);
    void UnloadCgasResource(const std::string& id);
    void InvalidateResourcesFromOldVersion();
    void SetCurrentBundleData(std::string resourceId, std::optional<TournamentsBundleData> data);
    void CleanUpAfterLoadToMemory(const std::string& id);
    void UnloadBundle();
    Engine::Routine LoadSteps(std::shared_ptr<bool> alive, std::string name, std::vector<std::uint8_t> bytes,
                              std::function<void(TournamentsBundleData)> loaded,
                              std::function<void()> failed);
    bool HasTemplate(std::string_view name) const;

    Services _services;
    TournamentsLocalizationController _texts;
    std::shared_ptr<CachedResourcesDataWrapper> _cached;
    std::string _loadingCgasResourceId;
    std::string _loadingAssetResourceId;
    std::optional<RawBundleData> _data;
    std::shared_ptr<Engine::AssetBundle> _bundle;
    std::optional<TournamentsBundleData> _current;
    std::string _currentResourceId;
    bool _isLoading = false;
    bool _isCanceled = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Corvane::Tallyrun::Tournaments
