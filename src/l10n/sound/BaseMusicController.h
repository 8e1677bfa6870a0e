#pragma once

#include "engine/Routine.h"
#include "l10n/sound/BaseMixerController.h"
#include "l10n/sound/PlaylistPlayback.h"

#include <functional>
#include <optional>

namespace Corvane::Tallyrun::Sound {

// Music: one playlist at a time on the shared mixer under the category
// Music, its clips one after another. Switching cuts at once, cross-fades,
// or fades out and then starts the last playlist asked for.
class BaseMusicController {
public:
    static constexpr AudioCategory Category = AudioCategory::Music;
    static constexpr SwitchPlaylistsTransitionType DefaultSwitchPlaylistsTransitionType =
        SwitchPlaylistsTransitionType::Instant;

    // Both must outlive the controller.
    BaseMusicController(BaseMixerController& mixerController, bool mute, Base::Random& random);

    void UpdateMute(bool mute);
    // A playlist without clips is ignored.
    void PlayPlaylist(const MusicPlaylist& musicPlaylist);
    void PlayPlaylist(const MusicPlaylist& musicPlaylist,
                      SwitchPlaylistsTransitionType switchPlaylistsTransitionType,
                      float fadeInDurationSeconds, float fadeOutDurationSeconds);
    void StopCurrentMusicPlaylist();
    // Fades the current playlist's clips out; `callback` runs when a faded
    // clip ends, or at once when nothing of the playlist plays.
    void FadeOutCurrentMusicPlaylist(float fadeOutDurationSeconds, std::function<void()> callback);

    const MusicPlaylist* CurrentMusicPlaylist() const {
        return _currentMusicPlaylist ? &*_currentMusicPlaylist : nullptr;
    }
    bool FadingOut() const { return _fadingOutCurrentMusic; }

private:
    void SetCurrentMusicPlaylist(const MusicPlaylist& playlist, float fadeIn);
    // Carries out the switch pending now, once.
    void RunPendingSwitch();

    BaseMixerController& _mixer;
    Base::Random& _random;
    SwitchPlaylistsTransitionType _defaultSwitchPlaylistsTransitionType =
        DefaultSwitchPlaylistsTransitionType;
    std::optional<MusicPlaylist> _currentMusicPlaylist;
    Engine::Coroutine _currentMusicPlaylistRoutine;
    std::function<void()> _currentMusicFadedOutCallback;
    bool _fadingOutCurrentMusic = false;
    bool _mute;
};

} // namespace Corvane::Tallyrun::Sound
