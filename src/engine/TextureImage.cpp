#include "engine/TextureImage.h"

#include "base/Exceptions.h"
#include "engine/RenderTarget.h"

namespace Corvane::Engine {

namespace {
std::uint64_t NextId() {
    static std::uint64_t next = 0;
    return ++next;
}
} // namespace

TextureImage::TextureImage(int width, int height) : _width(width), _height(height), _id(NextId()) {
    if (width < 1) {
        throw Base::ArgumentOutOfRangeException("width", "A texture image is at least one pixel wide.");
    }
    if (height < 1) {
        throw Base::ArgumentOutOfRangeException("height", "A texture image is at least one pixel high.");
    }
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

TextureImage::~TextureImage() {
    RenderTarget::ReleaseEverywhere(_id);
}

} // namespace Corvane::Engine
