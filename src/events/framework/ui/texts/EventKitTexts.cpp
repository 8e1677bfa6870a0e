/*
 * The non-template half of event text and sound registration: EventKitTexts fetches the package
 * bytes, and these functions parse them and hand the result to the text or sound controller. Texts
 * are keyed by event type and id plus a part, sounds by event id alone. Bytes that are absent
 * register nothing.
 */
#include "events/framework/ui/texts/EventKitTexts.h"

#include "core/log/Logging.h"
#include "events/framework/common/CommonEventPackageSounds.h"
#include "events/framework/common/CommonEventSoundsController.h"
#include "events/framework/ui/texts/LocalizationUtils.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "l10n/LocalizationFiles.h"
#include "l10n/TextAsset.h"

namespace Corvane::Tallyrun::Events::Core {

namespace {

constexpr const char* BannerTextsPart = "banner";
constexpr int BannerTextsPriority = 0;
constexpr int FullTextsPriority = 1;

} // namespace

void AddModuleEventTexts(SubControllerLocalization& texts, std::uint32_t eventType, std::uint32_t eventId,
                         bool isBanner, const std::optional<std::vector<std::uint8_t>>& bytes,
                         const std::string& path, std::string_view logName) {
    // Absent bytes and bytes that are not a JSON object both end as null files, so one warning
    // covers both cases.
    const auto files = bytes ? LocalizationUtils::ReadFlatTextFiles(*bytes, path) : nullptr;
    if (!files) {
        Log::Write(Log::LogType::Warning, std::string(logName) + ": event " + std::to_string(eventId) +
                                              " has no readable texts in \"" + path + "\"");
        return;
    }
    // The full texts pass an empty part, which becomes "main", so they sit beside the banner's
    // provider rather than under its part name.
    texts.TryAddLocalizationEvent(
        texts.CreateAdditionalProvider(eventType, eventId, files, isBanner ? BannerTextsPart : "",
                                       isBanner ? BannerTextsPriority : FullTextsPriority, true));
}

void AddModuleEventSounds(CommonEventSoundsControllerSimple& sounds, std::uint32_t eventId,
                          const std::optional<std::vector<std::uint8_t>>& bytes,
                          const std::filesystem::path& assets, std::string_view logName) {
    // Absent sounds are skipped without a log line, unlike absent texts.
    if (!bytes) {
        return;
    }
    // The view borrows the bytes without copying, so it holds only while the caller's buffer
    // lives.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    AddPackageSoundSet(sounds, eventId, text, assets,
                       std::string(logName) + ": event " + std::to_string(eventId) + "'s sounds");
}

void RemoveModuleEventTexts(SubControllerLocalization& texts, std::uint32_t eventType,
                            std::uint32_t eventId) {
    // No part is passed, so the banner and the full texts go together.
    texts.TryRemoveLocalizationEvent(eventType, eventId);
}

void RemoveModuleEventSounds(CommonEventSoundsControllerSimple& sounds, std::uint32_t eventId) {
    sounds.RemoveSettings(eventId);
}

} // namespace Corvane::Tallyrun::Events::Core
