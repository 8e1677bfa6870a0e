/*
 * Pairs a fixed-size texture, made at construction, with an offscreen target made on first use.
 * Drawing goes into the target, and the texture follows only when CopyToTexture runs.
 */
#include "engine/render/RenderTexture.h"

#include "base/Exceptions.h"
#include "engine/RenderTarget.h"
#include "engine/TextureImage.h"

namespace Corvane::Engine {

RenderTexture::RenderTexture(Token, int width, int height)
    : _width(width), _height(height),
      _texture(Texture2D::Create(width, height, TextureFormat::RGBA32, 1, false)) {
    _name = "RenderTexture";
}

RenderTexture::~RenderTexture() = default;

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    if (width < 1 || width > MaxSize) {
        throw Base::ArgumentOutOfRangeException("width", "A render texture is 1 to 4096 pixels wide.");
    }
    if (height < 1 || height > MaxSize) {
        throw Base::ArgumentOutOfRangeException("height", "A render texture is 1 to 4096 pixels high.");
    }
    return std::make_shared<RenderTexture>(Token{}, width, height);
}

RenderTarget& RenderTexture::target() {
    // Made late, so a render texture that is never drawn into needs no target.
    if (!_target) {
        _target = RenderTarget::CreateOffscreen(_width, _height);
    }
    return *_target;
}

void RenderTexture::CopyToTexture() {
    // The texture is shared and can be destroyed on its own; the copy is then skipped.
    if (_texture->IsDestroyed() || !_texture->image()) {
        return;
    }
    _texture->Apply();
    target().ReadPixelsForDrawing(*_texture->image());
}

void RenderTexture::DestroyNow() {
    // Drops only the target; other holders may still use the shared texture.
    _target.reset();
    MarkDestroyed();
}

} // namespace Corvane::Engine
