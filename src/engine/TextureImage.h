#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Corvane::Engine {

class RenderRegistry;

// Pixels that render targets draw from: 32-bit values 0xAARRGGBB with
// straight (not premultiplied) alpha, rows top to bottom. Each target
// uploads an image on its first draw and again after MarkChanged; the pixels
// themselves live here, so one image serves every target. Main thread only.
class TextureImage {
public:
    // Throws ArgumentOutOfRangeException for a size below 1. Starts
    // transparent black.
    TextureImage(int width, int height);
    ~TextureImage();
    TextureImage(const TextureImage&) = delete;
    TextureImage& operator=(const TextureImage&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    std::span<std::uint32_t> pixels() {
        Fill();
        return _pixels;
    }
    std::span<const std::uint32_t> pixels() const {
        Fill();
        return _pixels;
    }
    // Says that the pixels changed; targets upload them before their next draw.
    void MarkChanged() { ++_version; }
    // Says that the pixels changed to what `fill` writes (all of them, rows
    // of width()), called only when someone asks for them: a target that
    // keeps its own copy of the new pixels draws from that instead.
    void ChangeLater(std::function<void(std::span<std::uint32_t>)> fill) {
        _fill = std::move(fill);
        MarkChanged();
    }
    // Unique in the runtime that made the image; a target keys its uploaded
    // copy by it.
    std::uint64_t id() const { return _id; }
    std::uint64_t version() const { return _version; }

private:
    void Fill() const {
        if (_fill) {
            const auto fill = std::move(_fill);
            _fill = nullptr;
            fill(_pixels);
        }
    }
    int _width;
    int _height;
    // Numbered the image, and frees its copies in the targets it keeps.
    std::shared_ptr<RenderRegistry> _registry;
    std::uint64_t _id;
    std::uint64_t _version = 1;
    mutable std::vector<std::uint32_t> _pixels;
    mutable std::function<void(std::span<std::uint32_t>)> _fill;
};

} // namespace Corvane::Engine
