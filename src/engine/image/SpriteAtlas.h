/*
 * Declares an atlas that is built whole by Create and afterwards only read: nothing here adds or
 * drops a sprite later.
 */
#pragma once

#include "engine/Object.h"
#include "engine/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {

// One texture holding many pictures, each a named rect; its sprites share
// the texture.
class SpriteAtlas final : public Object {
public:
    struct Entry {
        Rect rect;
        // A fraction of the rect's size, not pixels, so the default is its centre.
        Vector2 pivot{0.5f, 0.5f};
        Vector4 border{};
    };
    static std::shared_ptr<SpriteAtlas> Create(std::shared_ptr<Texture2D> texture,
                                               std::map<std::string, Entry> entries,
                                               float pixelsPerUnit = 100);

    int spriteCount() const { return static_cast<int>(_sprites.size()); }
    // The sprite of that name, or null.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    std::vector<std::string> Names() const;
    const std::shared_ptr<Texture2D>& texture() const { return _texture; }

    // make_shared needs a public constructor; the tag marks it as meant for Create, which alone
    // fills in the sprites.
    struct Token {};
    SpriteAtlas(Token, std::shared_ptr<Texture2D> texture) : _texture(std::move(texture)) {
        _name = "SpriteAtlas";
    }

protected:
    void DestroyNow() override { MarkDestroyed(); }

private:
    std::shared_ptr<Texture2D> _texture;
    // Ownership is shared: a sprite handed out by GetSprite stays valid after the atlas is gone.
    std::map<std::string, std::shared_ptr<Sprite>> _sprites;
};

} // namespace Corvane::Engine
