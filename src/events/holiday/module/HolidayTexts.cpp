/*
 * Adds an event's package texts to the framework's localization and takes them out again. Register
 * turns the settings object into a file set and wraps it in a provider; Unregister finds it by
 * event type, event id and part name, so both have to build the name through Part.
 */
#include "events/holiday/module/HolidayTexts.h"

#include "events/framework/ui/texts/LocalizationUtils.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/holiday/event/PreparationEvent.h"
#include "l10n/LocalizationFiles.h"
#include "l10n/TextAsset.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::Preparation::HolidayTexts {

namespace {

using PackageType = Core::Records::EventPackageType;

// The one language file of the set, the texts of every language; none when
// it holds no text.
std::shared_ptr<Localization::LocalizationFiles> TextSet(const nlohmann::json& json,
                                                         const std::string& name) {
    // One string value is enough: an object with only numbers, such as {"a": 1}, gives no set. The
    // object test comes first because an array of strings would otherwise pass as well.
    const bool anyText = json.is_object() && std::ranges::any_of(json, [](const nlohmann::json& value) {
                             return value.is_string();
                         });
    return anyText ? Core::LocalizationUtils::FlatTextFiles(json, name) : nullptr;
}

// Everything but Banner maps to resources, so a further package type would share that name with
// Resources.
std::string Part(PackageType part) {
    return part == PackageType::Banner ? "banner" : "resources";
}

} // namespace

void Register(Core::SubControllerLocalization& texts, std::uint32_t eventId, PackageType part,
              const nlohmann::json& settings) {
    // A null set ends the registration here, with no provider created.
    if (const auto files = TextSet(settings, Part(part))) {
        texts.TryAddLocalizationEvent(
            texts.CreateAdditionalProvider(PreparationEvent::EventTypeId, eventId, files, Part(part),
                                           part == PackageType::Banner ? 0 : 1, true));
    }
}

void Unregister(Core::SubControllerLocalization& texts, std::uint32_t eventId, PackageType part) {
    // Called without checking whether Register added a provider for this part.
    texts.TryRemoveLocalizationEvent(PreparationEvent::EventTypeId, eventId, Part(part));
}

} // namespace Corvane::Tallyrun::Events::Preparation::HolidayTexts
