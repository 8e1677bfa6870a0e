#pragma once

#include "base/Result.h"
#include "l10n/sound/SoundModels.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Sound {

enum class SoundSettingsError { Unreadable, Invalid };

// A shipped sound set:
//
//   {"Priority": 127,
//    "Sounds": [{"Id": "Match", "MaxCountSameTime": 2,
//                "Clips": [{"File": "sounds/match.wav", "MinPitch": 0.95, "MaxPitch": 1.05, "VolumeFactor":
//                1}]}],
//    "Playlists": [{"Id": "Menu", "ShuffleClips": false, "Clips": [...]}]}
//
// with clip files relative to the assets folder. A clip file that is
// missing or cannot be decoded is logged and its variant left out; a sound
// left with no variant then plays nothing.
namespace SoundSettingsAssets {

Base::Result<std::shared_ptr<SoundEngineSettingsScriptable>, SoundSettingsError>
Load(const std::filesystem::path& assets, const std::filesystem::path& file);
// The same from a set's text, `where` naming it in the messages (a package's
// sounds, say).
Base::Result<std::shared_ptr<SoundEngineSettingsScriptable>, SoundSettingsError>
Parse(const std::filesystem::path& assets, std::string_view text, const std::string& where);

} // namespace SoundSettingsAssets

} // namespace Corvane::Tallyrun::Sound
