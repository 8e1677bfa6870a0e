#pragma once

#include "awards/ui/rows/AwardsPalette.h"
#include "awards/ui/rows/IAwardsListServices.h"
#include "base/Subscription.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Awards {
class AwardsManager;
}

namespace Corvane::Awards::UI {

// What the game gives the awards lists: the network, the daily challenge's
// calendar, the click sound and the shipped pictures. An unset hook reads
// as reachable, a calendar that does not open, no sound and no picture.
struct AwardsListHooks {
    // Whether an awards server is set at all.
    bool HasServer = true;
    std::function<bool()> IsNetworkReachable;
    std::function<bool(std::int32_t year, std::int32_t month)> OpenCalendar;
    std::function<void()> PlayClick;
    std::function<std::shared_ptr<Engine::Sprite>(const std::string& name, Engine::Vector4 border)>
        LoadSprite;
};

// The awards lists' services over the awards manager; its palette is
// configured at construction. `manager` must outlive it.
class ManagerListServices final : public IAwardsListServices {
public:
    ManagerListServices(AwardsManager& manager, AwardsListHooks hooks);

    void GetThumbnail(const Award& award,
                      std::function<void(const Award&, const Picture&)> callback) override;
    void ReleaseSprite(const Picture& picture) override;
    bool HasServer() const override { return _hooks.HasServer; }

    const AwardsPalette& Palette() const override { return _palette; }
    std::string DcCompletedText() const override;
    std::string ProgressText(const DataModels::AwardChallengeModel& cup) const override;
    std::string MonthTitle(std::int32_t month) const override;
    std::string AwardTitle(const Award& award) const override;
    std::string CollectedDateText(std::uint64_t receivedTimestamp) const override;
    std::int32_t MonthParam(std::uint32_t awardId) const override;
    std::int32_t YearParam(std::uint32_t awardId) const override;
    bool ShowProgressOnZero() const override;
    std::optional<CrownSettings> Crown(std::uint32_t medalType) const override;
    std::shared_ptr<Engine::Sprite> NamedSprite(const std::string& name,
                                                Engine::Vector4 border) const override;
    bool OpenCalendar(std::int32_t year, std::int32_t month) override;
    void PlayClick() override;
    void SendAction(Analytics::AwardsActions action) override;

    bool IsNetworkReachable() const override;
    bool IsCatalogUpdating() const override;
    bool IsCatalogDownloaded() const override;
    void UpdateAwardsCatalog() override;
    void ForceLastAttemptUpdateAwardsCatalog() override;
    void ShowChallengesAwardsRetry() override;
    void SendRetryAction() override { SendAction(Analytics::AwardsActions::retry); }

    std::string RetryTitle(bool offline) const override;
    std::string RetryDescription(bool offline) const override;
    std::string Text(const char* key) const override;
    Base::Event<bool>& CatalogUpdated() override;
    std::vector<Award> ChallengesAwards() const override;
    std::vector<std::pair<std::int32_t, std::vector<Award>>> TrophiesByYear() const override;
    const std::string* UiParamText(std::uint32_t awardId, const char* key) const override;
    bool HasCollected(bool challenges) const override;
    std::string YearText(std::int32_t year) const override;
    Base::Event<AwardType, std::uint32_t>& AwardLoadFail() override;
    ToastTexts ConfigureToastTexts() const override;
    void SendToastShow(Analytics::ToastType type) override;

private:
    AwardsManager& _manager;
    AwardsListHooks _hooks;
    AwardsPalette _palette;
};

} // namespace Corvane::Awards::UI
