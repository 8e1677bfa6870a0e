#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/Rect.h"
#include "engine/Texture2D.h"
#include "engine/Vector2.h"

namespace Corvane::Engine {

// A region of a texture with a pivot, as images draw it.
class Sprite final : public Object {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f});
    // The texture, or null once it was destroyed.
    Texture2D* texture() const;
    const std::shared_ptr<Texture2D>& sharedTexture() const { return _texture; }
    Rect rect() const { return _rect; }
    Vector2 pivot() const { return _pivot; }

    struct Token {};
    Sprite(Token, std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot);

protected:
    void DestroyNow() override { MarkDestroyed(); }

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    Vector2 _pivot;
};

} // namespace Corvane::Engine
