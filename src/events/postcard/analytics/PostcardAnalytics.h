#pragma once

#include "base/EnumNames.h"
#include "events/framework/analytics/EventKitAnalytics.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/postcard/module/IPostcardEventParts.h"
#include "events/postcard/module/PostcardConstants.h"
#include "events/postcard/records/PostcardBalanceData.h"
#include "events/postcard/records/PostcardCommonData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Every report of the postcard module: the framework's "lo_" events filled
// in with the module's identity ("postcard", "1.4.2"), its handled
// exceptions, and its own "lo_migrated" and "lo_synced". Nothing is reported
// back to the caller. Main thread.
namespace Corvane::Tallyrun::Events::Postcard::PostcardAnalytics {

using Core::Analytics::AnalyticsParameters;
using Core::Analytics::EventState;
using Core::Analytics::ExceptionReason;
using Core::Analytics::ScreenActionType;

enum class ScreenType { ge_screen };
constexpr auto EnumNames(ScreenType) {
    return std::to_array<Base::EnumName<ScreenType>>({{ScreenType::ge_screen, "ge_screen"}});
}
enum class WidgetType { progress, promo, currency };
constexpr auto EnumNames(WidgetType) {
    using enum WidgetType;
    return std::to_array<Base::EnumName<WidgetType>>(
        {{progress, "progress"}, {promo, "promo"}, {currency, "currency"}});
}
using Core::Analytics::WidgetActionType;

void StateChanged(EventState state, const PostcardEventMetaData& eventMeta, std::string_view message = {});
void StateNew(const IPostcardEventParts& ev);
void StateActive(const IPostcardEventParts& ev);
void StateTimeout(const IPostcardEventParts& ev);
void StateCompleted(const IPostcardEventParts& ev);
void StateTerminated(const IPostcardEventParts& ev);
// An event the master config stopped naming.
void StateRemoved(const PostcardEventMetaData& metaData);
// With the package report (GetWaitText) as message.
void StateWait(const IPostcardEventParts& ev);

void EventStart(const IPostcardEventParts& ev);
// "stage" counts postcards from 1.
void EventFinish(const IPostcardEventParts& ev, bool isComplete);
// "ready" once all four packages are registered, else "loading".
void OnBannerShown(const IPostcardEventParts& ev, std::string_view bannerType);
void OnBannerClick(const IPostcardEventParts& ev, std::string_view bannerType);
void WidgetShow(const IPostcardEventParts& ev, WidgetType type, std::int32_t position);
void WidgetAction(const IPostcardEventParts& ev, WidgetType type, WidgetActionType actionType,
                  std::int32_t position);
// "award", each reward by its type's name, "avatar"; two rewards of one type
// are summed into one entry. Nothing to claim sends nothing.
void RewardsClaim(const IPostcardEventParts& ev, std::optional<std::uint32_t> awardId,
                  std::span<const PostcardEventBalanceReward> rewards, std::optional<std::uint32_t> avatarId);
void OnScreenShow(const IPostcardEventParts& ev, ScreenType screen, std::string_view placement);
void OnScreenShow(const IPostcardEventParts& ev, std::string_view screen, std::string_view placement);
void OnScreenAction(const IPostcardEventParts& ev, ScreenType screen, ScreenActionType action);
void OnScreenAction(const IPostcardEventParts& ev, std::string_view screen, ScreenActionType action);
void OnScreenAction(const IPostcardEventParts& ev, std::string_view screen, std::string_view action);
// `meta` null: the link named no event ("id" empty, "uid" 0).
void Deeplink(const Core::Analytics::AnalyticsEventMeta* meta, std::string_view url, bool isOpen);

// The module's identity in the kit's shared reports.
inline constexpr Core::Analytics::EventKitAnalytics Kit{Constants::ModuleName, Constants::Version};
// "lo_validation_error" with the object "package_<type>_<id>".
using Core::Analytics::PackageInvalid;
inline constexpr auto& HandledException = Core::Analytics::EventKitHandledException<Kit>;
// Source "packages", object "ev_<event>_<type>_<id>".
inline constexpr auto& PackageException = Core::Analytics::EventKitPackageException<Kit>;
void ActionSheetDataError(const IPostcardEventParts& ev, std::string_view message);
void WinScreenDataError(const IPostcardEventParts& ev, std::string_view message);
void MigrationException(std::string_view subject, std::string_view message, ExceptionReason reason);
// Source "sync.getdata" or "sync.setData".
void HandleSyncException(std::string_view errorMessage, bool getData, ExceptionReason reason);

void OnEventMigration(std::uint32_t eventId, PostcardGeneralState state, std::uint32_t levelNum,
                      std::uint32_t stage, std::int32_t segment);
// The first four keys only.
void OnFinishedEventMigration(std::uint32_t eventId);
void OnSyncCurrent(std::uint32_t eventId, PostcardGeneralState state, std::uint32_t levelNumAfterMerge,
                   std::uint32_t stageAfterMerge, std::int32_t segmentAfterMerge,
                   std::uint32_t levelNumBeforeMerge, std::uint32_t stageBeforeMerge,
                   std::int32_t segmentBefore);
// The first 20 ids; none sends nothing.
void OnSyncFinished(std::span<const std::uint32_t> syncedIds);

// "position", "progress", "segment_id", "stage" (from 0), "state", "type".
AnalyticsParameters GetWidgetAdditions(const IPostcardEventParts& ev, WidgetType type, std::int32_t position);
// The reached steps of a waiting event, comma-separated; "" for none.
std::string GetWaitText(const IPostcardEventParts& ev);
// "banner", "resources", "localization", "levels"; "" for another type.
using Core::Analytics::PackageTypeName;
std::string_view StateName(PostcardGeneralState state);

} // namespace Corvane::Tallyrun::Events::Postcard::PostcardAnalytics
