#pragma once

#include "engine/Object.h"
#include "engine/Texture2D.h"

#include <memory>

namespace Corvane::Engine {

class RenderTarget;

// A picture cameras draw into: an offscreen target of its own, and a
// texture that shows what was last drawn (raw images and sprites draw it).
class RenderTexture final : public Object {
public:
    // The largest side a render texture may have.
    static constexpr int MaxSize = 4096;
    // Throws ArgumentOutOfRangeException for a side below 1 or above MaxSize.
    static std::shared_ptr<RenderTexture> Create(int width, int height);
    ~RenderTexture() override;

    int width() const { return _width; }
    int height() const { return _height; }
    RenderTarget& target();
    // What was drawn into the target as of the last CopyToTexture: an RGBA32
    // texture of the same size, the same object for the texture's life.
    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    // Copies the target's pixels into texture() and applies it.
    void CopyToTexture();

    struct Token {};
    RenderTexture(Token, int width, int height);

protected:
    void DestroyNow() override;

private:
    int _width;
    int _height;
    std::unique_ptr<RenderTarget> _target;
    std::shared_ptr<Texture2D> _texture;
};

} // namespace Corvane::Engine
