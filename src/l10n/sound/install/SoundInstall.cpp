/*
 * Wires sound into the game at startup: loads the two sound sets, registers them with the playback
 * controller, applies the player's mute setting and binds the service for other code to use.
 */
#include "l10n/sound/install/SoundInstall.h"

#include "core/di/ServiceBinding.h"
#include "l10n/sound/PlaybackController.h"
#include "l10n/sound/PlaybackServices.h"
#include "l10n/sound/SoundSettingsAssets.h"
#include "platform/api/StartupReport.h"

namespace Corvane::Tallyrun::Sound {

std::shared_ptr<PlaybackControllerService> MakePlayback() {
    return std::make_shared<PlaybackControllerService>();
}

std::vector<std::shared_ptr<SoundEngineSettingsScriptable>> Install(Core::ContextBase& context,
                                                                    const SoundInstallDeps& deps) {
    std::vector<std::shared_ptr<SoundEngineSettingsScriptable>> sets;
    // The order matters for equal ids: at equal priority the set registered later, the widgets'
    // one, wins.
    for (const char* name : {"game_sounds.json", "widget_sounds.json"}) {
        const std::filesystem::path file = deps.Assets / "settings" / "sounds" / name;
        auto set = SoundSettingsAssets::Load(deps.Assets, file);
        if (!set) {
            Platform::ReportStartupFailure(deps.Errors.get(), Platform::ExceptionReason::no_file, name,
                                           "cannot read " + file.string() + ": " + set.Error().message);
            continue;
        }
        // Copies the shared pointer, so it must come before the move in the next line empties the
        // result.
        PlaybackController::AddSettings(*set);
        sets.push_back(std::move(set).Value());
    }
    // Both kinds are muted under one reason, so turning sound back on must remove it from both.
    if (!deps.SoundOn) {
        deps.Playback->AddSoundMuteReason(deps.MuteReason);
        deps.Playback->AddMusicMuteReason(deps.MuteReason);
    }
    Core::DI::BindService<IPlaybackController>(context, deps.Playback);
    return sets;
}

} // namespace Corvane::Tallyrun::Sound
