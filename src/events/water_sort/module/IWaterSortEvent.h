#pragma once

#include "base/Event.h"
#include "events/framework/analytics/CommonEventBannerAnalytics.h"
#include "events/water_sort/records/WaterSortEventMetaDataModel.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Events::WaterSort {
class WaterSortAnalyticsSource;
struct WaterSortEventDataModel;
struct WaterSortEventLevelProgressDataModel;
struct WaterSortFlaskColorsData;
struct WaterSortEventBundleData;
struct WaterSortEventBannerData;
class WaterSortEventOnboardingController;
class WaterSortEventProgressController;
} // namespace Corvane::Tallyrun::Events::WaterSort

namespace Corvane::Tallyrun::Events::WaterSort {

// What the type controller asks of one running event of the module.
class IWaterSortEvent {
public:
    virtual ~IWaterSortEvent() = default;
    virtual std::uint32_t EventId() const = 0;
    virtual WaterSortGeneralState GeneralState() const = 0;
    virtual Core::Analytics::CommonEventBannerAnalytics& BannerAnalytics() = 0;
    virtual bool IsTerminated() const { return false; }
    // Launched: its screens, cards and reminders may show.
    virtual bool IsCanShowFullUi() const { return false; }
    // The event's meta record, an element of the common data; null: none.
    virtual WaterSortEventMetaDataModel* MetaData() { return nullptr; }
    // Its progress record, which the screen's pour game changes, and its
    // saving; null: none.
    virtual WaterSortEventDataModel* EventRecord() { return nullptr; }
    virtual void SaveEventRecord() {}
    // The reward popup after the last level, on the event screen; false when
    // it does not open.
    virtual bool ShowRewardsPopup(std::function<void()> /*onClosed*/) { return false; }
    // The event screen tells it that it opens or unloads: a termination
    // while it is open closes it.
    virtual void SetScreenOpen(bool /*isOpen*/) {}
    // Its moves and levels; null: none.
    virtual WaterSortEventProgressController* Progress() { return nullptr; }
    // Its first-use steps; null: none.
    virtual WaterSortEventOnboardingController* Onboarding() { return nullptr; }
    // Its resources bundle's data once that package is valid; null: none.
    virtual const WaterSortEventBundleData* BundleData() const { return nullptr; }
    // Its banner bundle's data once that package is valid; null: none.
    virtual const WaterSortEventBannerData* BannerBundleData() const { return nullptr; }
    // Raised once when the event is terminated; null: never.
    virtual Base::Event<>* Terminated() { return nullptr; }
    // The level its screen plays, prepared; null when none can be found.
    // `palette` may be null.
    virtual std::shared_ptr<WaterSortEventLevelProgressDataModel>
    GetActualLevelSave(const WaterSortFlaskColorsData* /*palette*/) {
        return nullptr;
    }
    // The award its completion claims; 0: none.
    virtual std::uint32_t AwardId() const { return 0; }
    // What its reports name; null: none.
    virtual const WaterSortAnalyticsSource* Reports() const { return nullptr; }
    // The popup turns: true when the event showed its finish popup (the
    // reward popup after completion, on the start screen also the time-over
    // popup), which then calls `onPopupClosed` (may be empty) as it closes.
    // The popups come with the module's screens: until then none shows.
    virtual bool TryShowFinishPopupFromStartScreen(std::function<void()> /*onPopupClosed*/) { return false; }
    virtual bool TryShowFinishPopupFromWinScreen(std::function<void()> /*onPopupClosed*/) { return false; }
};

} // namespace Corvane::Tallyrun::Events::WaterSort
