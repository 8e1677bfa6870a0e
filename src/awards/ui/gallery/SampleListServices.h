#pragma once

#include "awards/manager/AwardsManagerSettings.h"
#include "awards/ui/rows/AwardsPalette.h"
#include "awards/ui/rows/IAwardsListServices.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Corvane::Localization {
class LocalizationControllerBase;
}
namespace Corvane::Engine {
class Texture2D;
}

namespace Corvane::Awards::UI::Gallery {

// The awards lists' services over sample awards, texts of the current
// language, the shipped pictures and settings, and a scripted catalog and
// picture source: pictures come `PictureFrames` ticks after they are asked
// for, except for the failing and the lost ones; a catalog request ends
// `CatalogFrames` ticks after it starts, failing while `ServerDown`.
class SampleListServices final : public IAwardsListServices {
public:
    // `localization` must outlive the services.
    SampleListServices(const Localization::LocalizationControllerBase& localization,
                       std::filesystem::path assets);

    // Sample data: cups of 2022 to 2026 (May 2026 31 of 31, April 12 of 30,
    // March 0 of 31 first) and trophies of 2024 to 2026 with crowns.
    void AddSampleAwards();
    std::vector<Award> Cups;
    std::map<std::int32_t, std::vector<Award>, std::greater<>> Trophies;
    std::map<std::uint32_t, std::map<std::string, std::string>> Params;
    std::set<std::uint32_t> FailingPictures;
    std::set<std::uint32_t> LostPictures;
    int PictureFrames = 12;
    int CatalogFrames = 60;
    bool CatalogDownloaded = true;
    bool ServerDown = false;
    bool NetworkReachable = true;
    bool OpenCalendarAnswer = false;
    // The shipped setting at first.
    bool ProgressOnZero = true;

    // One frame of the scripted sources.
    void Tick();
    // A picture or a catalog request is on its way.
    bool Busy() const { return !_pending.empty() || _catalogLeft > 0; }
    // Pictures lent and not handed back.
    int Lent() const { return _lent; }
    int Clicks = 0;
    std::vector<Analytics::AwardsActions> Actions;
    int CatalogRequests = 0;

    void GetThumbnail(const Award& award,
                      std::function<void(const Award&, const Picture&)> callback) override;
    void ReleaseSprite(const Picture& picture) override;
    const AwardsPalette& Palette() const override { return _palette; }
    std::string DcCompletedText() const override;
    std::string ProgressText(const DataModels::AwardChallengeModel& cup) const override;
    std::string MonthTitle(std::int32_t month) const override;
    std::string AwardTitle(const Award& award) const override;
    std::string CollectedDateText(std::uint64_t receivedTimestamp) const override;
    std::int32_t MonthParam(std::uint32_t awardId) const override;
    std::int32_t YearParam(std::uint32_t awardId) const override;
    bool ShowProgressOnZero() const override { return ProgressOnZero; }
    std::optional<CrownSettings> Crown(std::uint32_t medalType) const override;
    std::shared_ptr<Engine::Sprite> NamedSprite(const std::string& name,
                                                Engine::Vector4 border) const override;
    bool OpenCalendar(std::int32_t, std::int32_t) override { return OpenCalendarAnswer; }
    void PlayClick() override { ++Clicks; }
    void SendAction(Analytics::AwardsActions action) override { Actions.push_back(action); }

    bool IsNetworkReachable() const override { return NetworkReachable; }
    bool IsCatalogUpdating() const override { return _catalogLeft > 0; }
    bool IsCatalogDownloaded() const override { return CatalogDownloaded; }
    void UpdateAwardsCatalog() override;
    void ForceLastAttemptUpdateAwardsCatalog() override {}
    void ShowChallengesAwardsRetry() override {}
    void SendRetryAction() override { SendAction(Analytics::AwardsActions::retry); }

    std::string RetryTitle(bool offline) const override;
    std::string RetryDescription(bool offline) const override;
    std::string Text(const char* key) const override;
    Base::Event<bool>& CatalogUpdated() override { return _catalogUpdated; }
    std::vector<Award> ChallengesAwards() const override { return Cups; }
    std::vector<std::pair<std::int32_t, std::vector<Award>>> TrophiesByYear() const override;
    const std::string* UiParamText(std::uint32_t awardId, const char* key) const override;
    bool HasCollected(bool challenges) const override;
    std::string YearText(std::int32_t year) const override;
    Base::Event<AwardType, std::uint32_t>& AwardLoadFail() override { return _awardLoadFail; }
    ToastTexts ConfigureToastTexts() const override;
    void SendToastShow(Analytics::ToastType type) override { Toasts.push_back(type); }
    std::vector<Analytics::ToastType> Toasts;

private:
    struct Pending {
        Award For;
        std::function<void(const Award&, const Picture&)> Callback;
        int FramesLeft = 0;
    };
    std::string Shaped(std::string text) const;
    Picture Thumbnail(const Award& award);

    const Localization::LocalizationControllerBase& _localization;
    std::filesystem::path _assets;
    AwardsManagerSettings _settings;
    AwardsPalette _palette;
    std::vector<Pending> _pending;
    std::map<std::string, std::shared_ptr<Engine::Texture2D>> _thumbnails;
    mutable std::map<std::string, std::shared_ptr<Engine::Sprite>> _sprites;
    int _lent = 0;
    int _catalogLeft = 0;
    Base::Event<bool> _catalogUpdated;
    Base::Event<AwardType, std::uint32_t> _awardLoadFail;
};

} // namespace Corvane::Awards::UI::Gallery
