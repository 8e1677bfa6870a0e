/*
 * Adapts the free functions of the playback namespace to two interfaces, so code holding an
 * interface pointer reaches the same process-wide player. The class declares no fields, so every
 * instance acts on the same sounds and mute reasons.
 */
#pragma once

#include "l10n/sound/PlaybackController.h"
#include "session/api/l10n/IPlaybackController.h"
#include "session/api/l10n/IPlaybackMuteReasons.h"

#include <string>

namespace Corvane::Tallyrun::Sound {

// The static playback controller behind the interfaces that lower
// subsystems (the player profile, the game screen) are given.
class PlaybackControllerService final : public IPlaybackController,
                                        public Localization::IPlaybackMuteReasons {
public:
    // Plays once with no finish callback, since the controller's defaults fill the last two
    // arguments. The view is copied into a string because the controller takes one by reference.
    void PlaySound(std::string_view id, float firstPlayDelaySeconds) override {
        PlaybackController::PlaySound(std::string(id), firstPlayDelaySeconds);
    }
    void AddSoundMuteReason(std::string_view reason) override {
        PlaybackController::AddSoundMuteReason(std::string(reason));
    }
    void RemoveSoundMuteReason(std::string_view reason) override {
        PlaybackController::RemoveSoundMuteReason(std::string(reason));
    }
    void AddMusicMuteReason(std::string_view reason) override {
        PlaybackController::AddMusicMuteReason(std::string(reason));
    }
    void RemoveMusicMuteReason(std::string_view reason) override {
        PlaybackController::RemoveMusicMuteReason(std::string(reason));
    }
};

} // namespace Corvane::Tallyrun::Sound
