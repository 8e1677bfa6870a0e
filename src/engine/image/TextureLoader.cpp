/*
 * Turns PNG bytes or files into textures and sprites. FromPngBytes does the real work: it checks,
 * decodes, limits the size, converts to 32-bit pixels and copies them into a new texture, and the
 * first failing step ends it with an error value. FromPngFile puts the file reading before it,
 * SpriteFromPngBytes drops the reason and returns null, and SpriteOrPlaceholder takes a finished
 * load result and logs its failure.
 */
#include "engine/image/TextureLoader.h"

#include "core/data/RegularFile.h"
#include "core/log/EngineConsole.h"
#include "engine/TextureImage.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fstream>
#include <iterator>
#include <vector>

namespace Corvane::Engine::TextureLoader {

using Base::Fail;

Base::Result<std::shared_ptr<Texture2D>, TextureLoadError> FromPngBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return Fail(TextureLoadError::NotPng, "The data is empty, not a PNG picture.");
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        return Fail(TextureLoadError::Unreadable, SDL_GetError());
    }
    // The signature test puts the stream position back, so the decoder below still starts at the
    // first byte. It separates foreign data (NotPng) from a damaged PNG (Unreadable).
    if (!IMG_isPNG(rw)) {
        SDL_RWclose(rw);
        return Fail(TextureLoadError::NotPng, "The data is not a PNG picture.");
    }
    SDL_Surface* decoded = IMG_LoadPNG_RW(rw);
    // IMG_LoadPNG_RW leaves the stream open, so it is closed here, before the result is looked at
    // and thus on both outcomes.
    SDL_RWclose(rw);
    if (!decoded) {
        return Fail(TextureLoadError::Unreadable,
                    std::string("The PNG picture cannot be decoded: ") + IMG_GetError());
    }
    if (decoded->w > MaxSide || decoded->h > MaxSide) {
        // The text is made before the surface is freed, as it reads the sides from it.
        const std::string size = std::to_string(decoded->w) + " x " + std::to_string(decoded->h);
        SDL_FreeSurface(decoded);
        return Fail(TextureLoadError::TooLarge,
                    "The picture is " + size + " pixels; at most 16384 on a side are taken.");
    }
    // Gives one packed layout whatever the PNG held (grey, palette, RGB), so the row copy below
    // can count 4 bytes a pixel.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!argb) {
        return Fail(TextureLoadError::Unreadable,
                    std::string("The PNG picture cannot be converted: ") + SDL_GetError());
    }
    auto texture = Texture2D::Create(argb->w, argb->h, TextureFormat::RGBA32, 1, false);
    auto pixels = texture->image()->pixels();
    // Copied row by row because a surface's pitch may exceed width x 4 through padding, while the
    // texture's rows lie close together. The target offset counts pixels, the source offset bytes:
    // with width 3 and pitch 16, row 2 goes from byte 32 to pixel 6.
    for (int y = 0; y < argb->h; ++y) {
        SDL_memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w),
                   static_cast<const Uint8*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch,
                   static_cast<std::size_t>(argb->w) * 4);
    }
    SDL_FreeSurface(argb);
    texture->Apply();
    return texture;
}

Base::Result<std::shared_ptr<Texture2D>, TextureLoadError> FromPngFile(const std::string& path) {
    namespace RegularFile = DataManagement::RegularFile;
    auto read = RegularFile::TryReadAll(path, RegularFile::Limits::Picture, RegularFile::Links::Follow);
    if (!read) {
        // Whatever the read failure, the code is Missing; the message tells an absent file from
        // another cause.
        return Fail(TextureLoadError::Missing, read.Error().reason == RegularFile::ReadFailure::Missing
                                                   ? "No picture at " + path + "."
                                                   : read.Error().message);
    }
    const std::vector<std::uint8_t> bytes = std::move(*read);
    auto loaded = FromPngBytes(bytes);
    if (loaded) {
        loaded.Value()->SetName(path);
    }
    return loaded;
}

std::shared_ptr<Sprite> SpriteFromPngBytes(std::span<const std::uint8_t> bytes) {
    const auto texture = FromPngBytes(bytes);
    if (!texture) {
        return nullptr;
    }
    const Rect rect{0, 0, static_cast<float>((*texture)->width()), static_cast<float>((*texture)->height())};
    return Sprite::Create(*texture, rect);
}

std::shared_ptr<Sprite>
SpriteOrPlaceholder(const Base::Result<std::shared_ptr<Texture2D>, TextureLoadError>& loaded,
                    const std::string& what, float pixelsPerUnit, Vector4 border) {
    if (!loaded) {
        Log::EngineConsole::LogError("The picture \"" + what +
                                     "\" cannot be shown: " + loaded.Error().message);
        return Sprite::Placeholder();
    }
    const auto& texture = loaded.Value();
    auto sprite = Sprite::Create(
        texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        {0.5f, 0.5f}, pixelsPerUnit, border);
    sprite->SetName(what);
    return sprite;
}

} // namespace Corvane::Engine::TextureLoader
