/*
 * Checks objects taken from an event's packages and reports each failed check to analytics. Each
 * check builds a condition or an optional error text and hands a failure to one shared helper,
 * which sends the report and yields false. Nothing is stored between calls, so the checks can run
 * in whatever order the caller needs, and a repeated failing call reports again.
 */
#include "events/holiday/packages/PackagesValidator.h"

#include "events/holiday/analytics/EventPreparationAnalytics.h"
#include "events/holiday/module/HolidayBalance.h"
#include "events/shared/StringBuilderHelper.h"

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using Core::Analytics::ExceptionReason;
constexpr const char* GroupsObject = "EventPreparationItemsSpritesGroupsSettings";

// Returns false so that callers can write "ok || Fail(...)": the report goes out only when the
// left side is false. For event 7 without a screen view the text is "event_id:7
// error:event_preparation_screen_view_null".
bool Fail(const PackagesValidator::Package& package, ExceptionReason reason, const char* object,
          std::uint32_t eventId, const std::string& error) {
    EventPreparationAnalytics::GameHandledException(
        package, reason, object, "event_id:" + std::to_string(eventId) + " error:" + error);
    return false;
}

} // namespace

bool PackagesValidator::IsDataValid(bool hasBanner, bool hasThemesProvider, bool hasLocalizationTextFiles,
                                    bool hasSoundEngineSettings, std::uint32_t eventId,
                                    const Package& package) {
    std::optional<std::string> error;
    const std::pair<bool, const char*> parts[] = {{hasBanner, "banner_null,"},
                                                  {hasThemesProvider, "themes_provider_null,"},
                                                  {hasLocalizationTextFiles, "localization_text_files_null,"},
                                                  {hasSoundEngineSettings, "sound_engine_settings_null,"}};
    // Goes through all four parts before reporting, so one report covers every gap: with no banner
    // and no sounds, "banner_null," and then "sound_engine_settings_null," are appended.
    for (const auto& [present, token] : parts) {
        if (!present) {
            Shared::StringBuilderHelper::CreateAndAppend(error, token);
        }
    }
    error = Shared::StringBuilderHelper::Finish(std::move(error));
    // The error is dereferenced only on the right of ||, where it is known to be set.
    return !error || Fail(package, ExceptionReason::invalid_value, "EventPreparationBanner", eventId, *error);
}

bool PackagesValidator::IsDataValid(const SegmentBalance& segmentBalance, const ItemsList& fieldSettingsItems,
                                    const LightingList* fieldSettingsLighting, std::uint32_t eventId,
                                    const Package& package) {
    const auto error = HolidayBalance::IsDataValid(segmentBalance, fieldSettingsItems, fieldSettingsLighting);
    return !error || Fail(package, ExceptionReason::invalid_value, "balance", eventId, *error);
}

bool PackagesValidator::IsScreenViewValid(bool hasScreenView, std::uint32_t eventId, const Package& package) {
    return hasScreenView || Fail(package, ExceptionReason::invalid_value, "EventPreparationScreenView",
                                 eventId, "event_preparation_screen_view_null");
}

bool PackagesValidator::IsDataValid(const EventPreparationItemsSettings& itemsSettings,
                                    const EventPreparationSpritesGroupsSettings* itemsSpritesGroupsSettings,
                                    std::uint32_t eventId, const Package& package) {
    // Must return before the settings are dereferenced below. Absent settings are reported as
    // no_data, while settings that fail their own check are reported as invalid_value.
    if (itemsSpritesGroupsSettings == nullptr) {
        return Fail(package, ExceptionReason::no_data, GroupsObject, eventId,
                    "sprites_groups_settings_is_null");
    }
    std::vector<std::uint32_t> ids;
    // An absent item list reads as an empty one, and null entries are skipped without a report, so
    // only real items' ids are checked.
    for (const auto& item : itemsSettings.items.value_or(ItemsList{})) {
        if (item) {
            ids.push_back(item->id);
        }
    }
    const auto error = itemsSpritesGroupsSettings->IsDataValid(ids);
    return !error || Fail(package, ExceptionReason::invalid_value, GroupsObject, eventId, *error);
}

std::optional<std::vector<std::string>> PackagesValidator::IsDataValidAndGetGroupsNames(
    std::span<const std::uint32_t> itemsIds,
    const EventPreparationSpritesGroupsSettings* itemsSpritesGroupsSettings, std::uint32_t eventId,
    const Package& package) {
    auto names =
        itemsSpritesGroupsSettings ? itemsSpritesGroupsSettings->GetGroupsNames(itemsIds) : std::nullopt;
    // Null settings and a failed lookup both end here with the same report. Fail's result is
    // dropped because the caller learns of the failure from the empty optional.
    if (!names) {
        Fail(package, ExceptionReason::no_data, GroupsObject, eventId, "groups_names_for_ids_is_null");
    }
    return names;
}

} // namespace Corvane::Tallyrun::Events::Preparation
