#pragma once

#include "engine/Object.h"
#include "engine/Rect.h"
#include "engine/Texture2D.h"
#include "engine/Vector2.h"
#include "engine/Vector4.h"

#include <memory>

namespace Corvane::Engine {

// A region of a texture with a pivot, a density and nine-slice borders, as
// images draw it.
class Sprite final : public Object {
public:
    // `rect` is in texture pixels (origin bottom-left). Borders (left,
    // bottom, right, top, in pixels) are clamped to be at least 0 and to fit
    // the rect: left + right at most its width, bottom + top at most its
    // height, shrunk in proportion. A pixels-per-unit of 0 or below is 100.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                          Vector4 border = {});
    // The documented stand-in for a picture that could not be loaded: a
    // 16 × 16 checkerboard of magenta and black in 4-pixel squares, one
    // shared sprite for the run.
    static std::shared_ptr<Sprite> Placeholder();

    // The texture, or null once it was destroyed.
    Texture2D* texture() const;
    const std::shared_ptr<Texture2D>& sharedTexture() const { return _texture; }
    Rect rect() const { return _rect; }
    Rect textureRect() const { return _rect; }
    // The pivot as a fraction of the rect (0.5, 0.5 is the centre).
    Vector2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    Vector4 border() const { return _border; }
    // The rect in texture coordinates (0 to 1, v up): x, y, x max, y max.
    Vector4 outerUV() const;
    // Where the borders lie inside, in texture coordinates.
    Vector4 innerUV() const;

    struct Token {};
    Sprite(Token, std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
           Vector4 border);

protected:
    void DestroyNow() override { MarkDestroyed(); }

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    Vector4 _border;
};

} // namespace Corvane::Engine
