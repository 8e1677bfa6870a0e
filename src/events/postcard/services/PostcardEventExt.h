#pragma once

#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <cstdint>
#include <memory>
#include <span>

// Pictures from a package's bytes.
namespace Corvane::Tallyrun::Events::Postcard::PostcardEventExt {

// An encoded image (PNG); null when it does not decode.
std::shared_ptr<Engine::Texture2D> ToTexture(std::span<const std::uint8_t> bytes);
// A PVR container with `filterMode` set; null, with the exception line
// "[LiveOpsUtils] ToTexturePvr: <cause>" logged, when the bytes are not one
// this renderer draws.
std::shared_ptr<Engine::Texture2D> ToTexturePvr(std::span<const std::uint8_t> bytes,
                                                Engine::FilterMode filterMode);
// A picture over the whole texture, pivot at the centre; null when the
// texture is. PVR bytes are filtered bilinearly.
std::shared_ptr<Engine::Sprite> ToSprite(std::span<const std::uint8_t> bytes, bool isPvr,
                                         float pixelsPerUnit);

} // namespace Corvane::Tallyrun::Events::Postcard::PostcardEventExt
