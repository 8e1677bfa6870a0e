#pragma once

#include "base/EnumNames.h"
#include "events/book_story/analytics/IBookAnalyticsEvent.h"
#include "events/framework/analytics/AnalyticsParameters.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/records/MasterConfig.h"
#include "events/shared/OnboardingController.h"

#include <array>
#include <cstdint>
#include <string_view>

// The book story module's reports. Most go through the framework's
// analytics; "lo_progress" is built here. Banner clicks, deep links and
// handled exceptions carry the module's own "book" and "1.7.4", whatever
// the event's meta says.
namespace Corvane::Tallyrun::Events::BookStory::EventsBookStoryAnalytics {

enum class WidgetType : std::int32_t { progress = 0, promo = 1, currency = 2 };
constexpr auto EnumNames(WidgetType) {
    return std::to_array<Base::EnumName<WidgetType>>({{WidgetType::progress, "progress"},
                                                      {WidgetType::promo, "promo"},
                                                      {WidgetType::currency, "currency"}});
}

// Nothing goes out for an Active event that was skipped, nor for one that
// disappeared by the player's doing (only by the time check).
void EventStateChanged(const IBookAnalyticsEvent& ev, bool isDisappearedBecauseAutoFinishedByTime);
void OnBannerClick(const IBookAnalyticsEvent& ev, std::string_view bannerType);
// A null meta sends no analytics id and event id 0.
void Deeplink(const Core::Analytics::AnalyticsEventMeta* meta, std::string_view url, bool isAccepted);
void Deeplink(std::string_view analyticsId, std::uint32_t eventId, std::string_view url, bool isAccepted);
void StageFinish(const Core::Analytics::AnalyticsEventMeta& meta, std::uint32_t segment, std::uint32_t stage,
                 std::uint32_t timeS);
// "lo_progress": a chapter closed.
void ProgressChanged(const Core::Analytics::AnalyticsEventMeta& meta, std::uint32_t segment,
                     std::uint8_t chapter, std::uint32_t timeS);
void WidgetShow(const IBookAnalyticsEvent& ev, WidgetType type, std::int32_t position);
void WidgetAction(const IBookAnalyticsEvent& ev, WidgetType type, Core::Analytics::WidgetActionType action,
                  std::int32_t position);
// "progress", "type", "state", "stage", "position" (a text).
Core::Analytics::AnalyticsParameters GetWidgetAdditions(const IBookAnalyticsEvent& ev, WidgetType type,
                                                        std::int32_t position);

void GameHandledException(std::string_view source, Core::Analytics::ExceptionReason reason,
                          std::string_view subject, std::string_view message);
// Source "package_<type number>_<id>".
void GameHandledException(const Core::Records::MasterConfigEventPackage& package,
                          Core::Analytics::ExceptionReason reason, std::string_view subject,
                          std::string_view message);
// Source "package_<type name>".
void GameHandledException(Core::Records::EventPackageType packageType,
                          Core::Analytics::ExceptionReason reason, std::string_view subject,
                          std::string_view message);
// Source "package_<type name>_<id>", subject "EventsBookStoryData".
void InvalidLocalizationInPackage(Core::Records::EventPackageType packageType, std::uint32_t packageId,
                                  std::uint32_t eventId, std::string_view localizationKey);

// The event's onboarding steps, sent without additions; `saved` stores each
// new value in the event's progress record.
Shared::OnboardingController MakeOnboarding(const Core::Analytics::AnalyticsEventMeta& meta,
                                            std::uint32_t value,
                                            Shared::OnboardingController::StepsUpdated saved);

} // namespace Corvane::Tallyrun::Events::BookStory::EventsBookStoryAnalytics
