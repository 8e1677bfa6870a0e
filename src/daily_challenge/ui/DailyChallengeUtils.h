#pragma once

#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Small helpers of the module's windows.
namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeUtils {

// Stops a tween or sequence when there is one and it is still active;
// `complete` makes it jump to its end first.
void SafeKill(const std::optional<Engine::Tween>& tween, bool complete);
void SafeKill(const std::optional<Engine::Sequence>& sequence, bool complete);

// A texture of an encoded picture (PNG), applied; null when the bytes are
// no readable picture.
std::shared_ptr<Engine::Texture2D> ToTexture(std::span<const std::uint8_t> bytes);
// A texture of a PVR container with the given filtering, applied; null when
// the bytes are no PVR image of a drawable format.
std::shared_ptr<Engine::Texture2D> ToTexturePvr(std::span<const std::uint8_t> bytes,
                                                Engine::FilterMode filterMode);
// A sprite over the whole picture (a PVR one filtered bilinearly), pivot in
// the centre; null when the bytes cannot be read.
std::shared_ptr<Engine::Sprite> ToSprite(std::span<const std::uint8_t> bytes, bool isPvr,
                                         float pixelsPerUnit);
std::shared_ptr<Engine::Sprite> ToSprite(const std::shared_ptr<Engine::Texture2D>& texture,
                                         float pixelsPerUnit);

// The text with every ":" replaced by "_", for a date in a file name.
std::string ToDateTimeStringNormalized(std::string_view text);

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeUtils
