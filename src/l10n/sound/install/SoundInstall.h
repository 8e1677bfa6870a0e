#pragma once

#include "core/di/ContextBase.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Platform {
class IGameErrorsAndExceptionsAnalyticsSender;
}

// The game's sound and music.
namespace Corvane::Tallyrun::Sound {

class PlaybackControllerService;
class SoundEngineSettingsScriptable;

// The playback service the player's profile mutes through; made before the
// profile, installed after it.
std::shared_ptr<PlaybackControllerService> MakePlayback();

struct SoundInstallDeps {
    std::filesystem::path Assets;
    std::shared_ptr<PlaybackControllerService> Playback;
    // The player's sound setting, and the reason it mutes with, so turning
    // sound on unmutes.
    bool SoundOn = true;
    std::string MuteReason;
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
};

// Adds the game's and the widgets' sound sets; one that cannot be read is
// reported and the game plays on without it. Binds the playback as
// IPlaybackController. Returns the sets read, kept for the run.
std::vector<std::shared_ptr<SoundEngineSettingsScriptable>> Install(Core::ContextBase& context,
                                                                    const SoundInstallDeps& deps);

} // namespace Corvane::Tallyrun::Sound
