/*
 * Takes an id from the render registry current at construction and gives it back to that same
 * registry on destruction, which releases the uploaded copies.
 */
#include "engine/TextureImage.h"

#include "base/Exceptions.h"
#include "engine/RenderRegistry.h"

namespace Corvane::Engine {

TextureImage::TextureImage(int width, int height)
    : _width(width), _height(height), _registry(RenderRegistry::Current()), _id(_registry->NewImageId()) {
    if (width < 1) {
        throw Base::ArgumentOutOfRangeException("width", "A texture image is at least one pixel wide.");
    }
    if (height < 1) {
        throw Base::ArgumentOutOfRangeException("height", "A texture image is at least one pixel high.");
    }
    // Both factors widen before the product, so 50000 × 50000 does not overflow int.
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

TextureImage::~TextureImage() {
    _registry->ReleaseEverywhere(_id);
}

} // namespace Corvane::Engine
