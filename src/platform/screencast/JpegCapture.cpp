/*
 * Reads the current host's render target back into memory and has SDL_image encode it as a JPEG,
 * returning a failure when there is no target, no surface or no file.
 */
#include "platform/screencast/JpegCapture.h"

#include "engine/Gamehost.h"
#include "engine/RenderTarget.h"
#include "engine/TextureImage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <memory>

namespace Corvane::Platform::JpegCapture {

ScreencastResult SaveLastFrame(const std::filesystem::path& file) {
    Engine::Gamehost* host = Engine::Gamehost::CurrentOrNull();
    Engine::RenderTarget* target = host ? host->renderTarget() : nullptr;
    if (!target) {
        return Base::Fail(ScreencastFailure::CannotWrite, "no frame to capture into " + file.string());
    }
    Engine::TextureImage image(target->width(), target->height());
    target->ReadPixels(image);
    // The surface borrows the image's pixels without copying them, so `image` must outlive it;
    // being declared earlier, it is destroyed later. The row pitch is 4 bytes per pixel, so a
    // width of 1280 gives 5120.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(image.pixels().data(), image.width(), image.height(), 32,
                                           image.width() * 4, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (!surface || IMG_SaveJPG(surface.get(), file.string().c_str(), Quality) != 0) {
        return Base::Fail(ScreencastFailure::CannotWrite,
                          "cannot write " + file.string() + ": " + SDL_GetError());
    }
    return {};
}

} // namespace Corvane::Platform::JpegCapture
