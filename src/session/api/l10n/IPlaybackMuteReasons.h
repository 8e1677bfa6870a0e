#pragma once

#include <string_view>

namespace Corvane::Localization {

// Named mute reasons of the sound engine: sounds (music) stay muted while
// any reason is held. Adding a held reason or removing an absent one does
// nothing.
class IPlaybackMuteReasons {
public:
    virtual ~IPlaybackMuteReasons() = default;
    virtual void AddSoundMuteReason(std::string_view reason) = 0;
    virtual void RemoveSoundMuteReason(std::string_view reason) = 0;
    virtual void AddMusicMuteReason(std::string_view reason) = 0;
    virtual void RemoveMusicMuteReason(std::string_view reason) = 0;
};

} // namespace Corvane::Localization
