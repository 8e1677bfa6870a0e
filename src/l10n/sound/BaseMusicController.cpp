/*
 * Keeps one playlist current and plays its clips in turn through the shared mixer. A routine run
 * by the mixer asks the playlist's order for a clip, plays it once and waits for the mixer's
 * callback before taking the next. PlayPlaylist swaps playlists by a cut, a cross-fade or a
 * fade-out followed by a start; in the last case the new playlist waits in a pending callback that
 * the end of the fade carries out.
 */
#include "l10n/sound/BaseMusicController.h"

#include <memory>

namespace Corvane::Tallyrun::Sound {

BaseMusicController::BaseMusicController(BaseMixerController& mixerController, bool mute,
                                         Base::Random& random)
    : _mixer(mixerController), _random(random), _mute(mute) {}

// The field serves clips still to come, since the routine reads it at each start; the mixer call
// serves those already playing.
void BaseMusicController::UpdateMute(bool mute) {
    _mute = mute;
    _mixer.SetCategoryMute(Category, mute);
}

void BaseMusicController::PlayPlaylist(const MusicPlaylist& musicPlaylist) {
    PlayPlaylist(musicPlaylist, _defaultSwitchPlaylistsTransitionType, 0, 0);
}

void BaseMusicController::PlayPlaylist(const MusicPlaylist& musicPlaylist, SwitchPlaylistsTransitionType type,
                                       float fadeInDurationSeconds, float fadeOutDurationSeconds) {
    // The current music goes on untouched when the new playlist has no clips.
    if (musicPlaylist.AudioClipModels.empty()) {
        return;
    }
    switch (type) {
    case SwitchPlaylistsTransitionType::Instant:
        // The pending switch and the flag are cleared by hand: the stop below releases the
        // sources, which ends their fades without the callback that would clear them.
        _currentMusicFadedOutCallback = nullptr;
        _fadingOutCurrentMusic = false;
        StopCurrentMusicPlaylist();
        SetCurrentMusicPlaylist(musicPlaylist, 0);
        break;
    case SwitchPlaylistsTransitionType::Crossfade:
        if (_fadingOutCurrentMusic) {
            // The fade already running goes on, but its end now finds no pending switch and so
            // cannot replace the playlist started below.
            _currentMusicFadedOutCallback = nullptr;
        } else {
            FadeOutCurrentMusicPlaylist(fadeOutDurationSeconds, nullptr);
        }
        // The old playlist plays no further clip (its routine stops); its
        // fading clips are released when their fades end.
        SetCurrentMusicPlaylist(musicPlaylist, fadeInDurationSeconds);
        break;
    case SwitchPlaylistsTransitionType::FadeInFadeOut: {
        // Set before the fade-out is asked for, because with nothing playing that call runs its
        // callback at once. If B and then C are requested during one fade, C overwrites B and only
        // C starts. The playlist is captured by value since the caller's may be gone by then.
        _currentMusicFadedOutCallback = [this, musicPlaylist, fadeInDurationSeconds] {
            SetCurrentMusicPlaylist(musicPlaylist, fadeInDurationSeconds);
        };
        if (!_fadingOutCurrentMusic) {
            FadeOutCurrentMusicPlaylist(fadeOutDurationSeconds, [this] { RunPendingSwitch(); });
        }
        break;
    }
    }
}

void BaseMusicController::RunPendingSwitch() {
    // The member is emptied before the switch runs. A fade calls back once per source, so a second
    // call finds nothing and does not start the playlist again.
    if (auto pending = std::exchange(_currentMusicFadedOutCallback, nullptr)) {
        pending();
    }
}

void BaseMusicController::FadeOutCurrentMusicPlaylist(float fadeOutDurationSeconds,
                                                      std::function<void()> callback) {
    if (!_currentMusicPlaylist || _mixer.GetPlayingSounds(_currentMusicPlaylist->Id) == 0) {
        // Nothing to fade (none current, or between two clips): the switch
        // happens now rather than never.
        if (_currentMusicPlaylist) {
            _mixer.StopCoroutine(_currentMusicPlaylistRoutine);
        }
        if (callback) {
            callback();
        }
        return;
    }
    // Set before the fades start, as their callback is what clears it.
    _fadingOutCurrentMusic = true;
    _mixer.StopAll(_currentMusicPlaylist->Id, fadeOutDurationSeconds, [this, callback] {
        _fadingOutCurrentMusic = false;
        if (callback) {
            callback();
        }
    });
}

void BaseMusicController::StopCurrentMusicPlaylist() {
    if (!_currentMusicPlaylist) {
        return;
    }
    // A stopped clip does not call back, so the routine cannot move on to another clip between
    // this stop and its own end.
    _mixer.StopAll(_currentMusicPlaylist->Id);
    _mixer.StopCoroutine(_currentMusicPlaylistRoutine);
    _currentMusicPlaylistRoutine = {};
    _currentMusicPlaylist.reset();
}

void BaseMusicController::SetCurrentMusicPlaylist(const MusicPlaylist& playlist, float fadeIn) {
    // The old routine must end first, or two would feed clips to the mixer at once.
    _mixer.StopCoroutine(_currentMusicPlaylistRoutine);
    _currentMusicPlaylist = playlist;
    auto routine = [](BaseMusicController* self, MusicPlaylist list, float fade) -> Engine::Routine {
        std::unique_ptr<IPlaylistPlayback> order;
        if (list.ShuffleClips) {
            order = std::make_unique<ShufflePlaylistPlayback>(list.AudioClipModels, self->_random);
        } else {
            order = std::make_unique<DefaultPlaylistPlayback>(list.AudioClipModels);
        }
        while (true) {
            // A copy, so the clip does not depend on what the playback order does with its own
            // data.
            const AudioClipModel clip = order->Next();
            // Shared by the routine and the mixer's callback, so the flag stays valid whichever of
            // them goes first.
            auto playing = std::make_shared<bool>(true);
            // The count of 1 matters: 0 would loop the clip and never call back. `fade` applies to
            // every clip of the playlist, not just the first.
            self->_mixer.Play(
                list.Id, clip, self->_mute, Category, 0, 1, [playing] { *playing = false; }, fade);
            // Only a clip that ends by itself clears the flag. After a stop or fade-out the
            // routine stays here and starts nothing more.
            while (*playing) {
                co_yield nullptr;
            }
        }
    };
    _currentMusicPlaylistRoutine = _mixer.StartCoroutine(routine(this, playlist, fadeIn));
}

} // namespace Corvane::Tallyrun::Sound
