#include "events/framework/common/CommonEventPackageSounds.h"

#include "core/log/Logging.h"
#include "l10n/sound/SoundSettingsAssets.h"

namespace Corvane::Tallyrun::Events::Core {

void AddPackageSoundSet(CommonEventSoundsControllerSimple& sounds, std::uint32_t eventId,
                        std::string_view text, const std::filesystem::path& assets,
                        const std::string& where) {
    auto set = Sound::SoundSettingsAssets::Parse(assets, text, where);
    if (!set) {
        Log::Write(Log::LogType::Warning, set.Error().message + "; they are left out");
        return;
    }
    sounds.AddSettings(eventId, *set);
}

} // namespace Corvane::Tallyrun::Events::Core
