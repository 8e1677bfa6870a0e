#pragma once

#include "base/EnumNames.h"
#include "events/framework/analytics/AnalyticsParameters.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/records/MasterConfig.h"
#include "events/holiday/analytics/IHolidayAnalyticsEvent.h"
#include "events/shared/OnboardingController.h"

#include <array>
#include <cstdint>
#include <string_view>

// The holiday's reports, sent through the framework's analytics: which
// event goes out, the state and message of a state report, and the
// module's additions that ride after the framework's parameters. Every
// handled exception of the module goes out here as "holiday" "2.7.1".
namespace Corvane::Tallyrun::Events::Preparation::EventPreparationAnalytics {

inline constexpr std::string_view ModuleName = "holiday";
inline constexpr std::string_view ModuleVersion = "2.7.1";

enum class WidgetType : std::int32_t { progress = 0, promo = 1, currency = 2, dynamic_progress = 3 };
constexpr auto EnumNames(WidgetType) {
    return std::to_array<Base::EnumName<WidgetType>>({{WidgetType::progress, "progress"},
                                                      {WidgetType::promo, "promo"},
                                                      {WidgetType::currency, "currency"},
                                                      {WidgetType::dynamic_progress, "dynamic_progress"}});
}

// Nothing goes out for an Active event that was skipped, nor for one fully
// finished by the player (only by the time check).
void EventStateChanged(const IHolidayAnalyticsEvent& ev, bool isAutoFinishedByTime);
void OnBannerClick(const IHolidayAnalyticsEvent& ev, std::string_view bannerType);
// Without an event: no analytics id, event id 0, no additions.
void Deeplink(const IHolidayAnalyticsEvent* ev, std::string_view url, bool isAccepted);
void StageFinish(const IHolidayAnalyticsEvent& ev, std::uint32_t segment, std::uint32_t stage,
                 std::int32_t levelNumber, std::uint32_t timeS);
void WidgetShow(const IHolidayAnalyticsEvent& ev, WidgetType type, std::int32_t position);
void WidgetAction(const IHolidayAnalyticsEvent& ev, WidgetType type, std::int32_t position);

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

// "lo_progress_source" once the levels mode is set; empty before.
Core::Analytics::AnalyticsParameters GetAdditions(const IHolidayAnalyticsEvent* ev);
// GetAdditions and "score_earned".
Core::Analytics::AnalyticsParameters GetFinishEventAdditions(const IHolidayAnalyticsEvent* ev);
// GetAdditions and the widget's progress, type, state, position (a text) and stage.
Core::Analytics::AnalyticsParameters GetWidgetAdditions(const IHolidayAnalyticsEvent* ev, WidgetType type,
                                                        std::int32_t position);

// The event's onboarding steps, sent with its additions of the moment;
// `saved` stores each new value in the event's record.
Shared::OnboardingController MakeOnboarding(const IHolidayAnalyticsEvent& ev, std::uint32_t value,
                                            Shared::OnboardingController::StepsUpdated saved);

} // namespace Corvane::Tallyrun::Events::Preparation::EventPreparationAnalytics
