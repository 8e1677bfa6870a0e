/*
 * Checks a Banner index by walking a table of its required paths and joining one token per empty
 * path into a single error text, which stays unset when none is empty.
 */
#include "events/holiday/packages/EventPreparationBannerData.h"

#include "events/shared/StringBuilderHelper.h"

#include <utility>

namespace Corvane::Tallyrun::Events::Preparation {

std::optional<std::string> EventPreparationBannerData::IsDataValid() const {
    std::optional<std::string> error;
    // BannerTabletPath is left out because GetBanner falls back to the phone banner when it is
    // empty.
    const std::pair<const std::string*, const char*> paths[] = {
        {&BannerPhonePath, "banner_phone_path_null_or_empty,"},
        {&LocalizationTextFilesPath, "localization_text_files_path_null_or_empty,"},
        {&ThemesProviderPath, "themes_provider_path_null_or_empty,"},
        {&SoundEngineSettingsPath, "sound_engine_settings_path_null_or_empty,"},
    };
    for (const auto& [path, token] : paths) {
        if (path->empty()) {
            Shared::StringBuilderHelper::CreateAndAppend(error, token);
        }
    }
    return Shared::StringBuilderHelper::Finish(std::move(error));
}

} // namespace Corvane::Tallyrun::Events::Preparation
