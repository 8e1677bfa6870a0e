/*
 * Shades single pixels and does the bookkeeping shared by the kinds of target: joining and leaving
 * the registry, and recycling layers. A layer goes from LendLayer to its borrower, back through
 * KeepLayer, and survives EndLayerRound once without being lent again.
 */
#include "engine/RenderTarget.h"

#include "base/Exceptions.h"
#include "engine/RenderRegistry.h"

#include <algorithm>

namespace Corvane::Engine {

Pixel ShadePixel(Pixel straight, const PixelShade& shade) {
    const float p[3] = {straight.r / 255.0f, straight.g / 255.0f, straight.b / 255.0f};
    std::uint8_t out[3];
    for (int c = 0; c < 3; ++c) {
        const float m = p[c] * (1 + (shade.multiply[c] - 1) * shade.multiply[3]);
        const float s = shade.overlay[c];
        // Dark values are multiplied and light ones screened; both halves give 0.5 at m = 0.5 when
        // s is 0.5, and that s leaves any m as it was.
        const float overlaid = m < 0.5f ? 2 * m * s : 1 - 2 * (1 - m) * (1 - s);
        const float o = m + (overlaid - m) * shade.overlay[3];
        out[c] = ColorByte(o + shade.add[c] * shade.add[3]);
    }
    return {out[0], out[1], out[2], straight.a};
}

void RenderTarget::CopyRect(const RenderTarget&, PixelRect) {
    throw Base::InvalidOperationException("This kind of target keeps no backing store.");
}

RenderTarget::RenderTarget() : _registry(RenderRegistry::Current()), _id(_registry->NewTargetId()) {
    _registry->Add(*this);
}

RenderTarget::~RenderTarget() {
    _registry->Remove(*this);
}

std::unique_ptr<RenderTarget> RenderTarget::LendLayer(int width, int height) {
    // Idle layers go first, since those are the ones the next EndLayerRound would free; layers
    // given back in this round serve after them.
    for (auto* kept : {&_idleLayers, &_keptLayers}) {
        const auto it = std::find_if(kept->begin(), kept->end(), [&](const auto& layer) {
            return layer->width() == width && layer->height() == height;
        });
        if (it != kept->end()) {
            std::unique_ptr<RenderTarget> layer = std::move(*it);
            kept->erase(it);
            layer->SetClipRect(std::nullopt);
            return layer;
        }
    }
    return CreateLayer(width, height);
}

void RenderTarget::KeepLayer(std::unique_ptr<RenderTarget> layer) {
    if (layer) {
        _keptLayers.push_back(std::move(layer));
    }
}

void RenderTarget::EndLayerRound() {
    // The assignment destroys the layers still idle, then this round's layers take their place.
    _idleLayers = std::move(_keptLayers);
    _keptLayers.clear();
    for (const auto& layer : _idleLayers) {
        layer->EndLayerRound();
    }
}

} // namespace Corvane::Engine
