#pragma once

#include "events/framework/records/MasterConfig.h"
#include "events/holiday/module/EventPreparationItemsSettings.h"
#include "events/holiday/module/EventPreparationSpritesSettings.h"
#include "events/holiday/records/SegmentBalance.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Whether the objects taken from an event's packages fit together. Each
// failure is reported with the given package as the source; true when all
// is well.
namespace Corvane::Tallyrun::Events::Preparation::PackagesValidator {

using Package = Core::Records::MasterConfigEventPackage;

// The banner set: which of its four objects the package gave.
bool IsDataValid(bool hasBanner, bool hasThemesProvider, bool hasLocalizationTextFiles,
                 bool hasSoundEngineSettings, std::uint32_t eventId, const Package& package);
// The balance's item ids against the field.
bool IsDataValid(const SegmentBalance& segmentBalance, const ItemsList& fieldSettingsItems,
                 const LightingList* fieldSettingsLighting, std::uint32_t eventId, const Package& package);
// The event screen's view.
bool IsScreenViewValid(bool hasScreenView, std::uint32_t eventId, const Package& package);
// Every item's picture has a group; `itemsSpritesGroupsSettings` may be null.
bool IsDataValid(const EventPreparationItemsSettings& itemsSettings,
                 const EventPreparationSpritesGroupsSettings* itemsSpritesGroupsSettings,
                 std::uint32_t eventId, const Package& package);
// The groups holding those items' pictures, or none (reported).
std::optional<std::vector<std::string>>
IsDataValidAndGetGroupsNames(std::span<const std::uint32_t> itemsIds,
                             const EventPreparationSpritesGroupsSettings* itemsSpritesGroupsSettings,
                             std::uint32_t eventId, const Package& package);

} // namespace Corvane::Tallyrun::Events::Preparation::PackagesValidator
