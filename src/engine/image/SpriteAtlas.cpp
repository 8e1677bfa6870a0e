/*
 * Cuts one texture into named sprites up front, then answers lookups from that map.
 */
#include "engine/image/SpriteAtlas.h"

namespace Corvane::Engine {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Create(std::shared_ptr<Texture2D> texture,
                                                 std::map<std::string, Entry> entries, float pixelsPerUnit) {
    // The texture is passed by copy, not moved, because every sprite below is made from it too.
    auto atlas = std::make_shared<SpriteAtlas>(Token{}, texture);
    for (auto& [name, e] : entries) {
        auto sprite = Sprite::Create(texture, e.rect, e.pivot, pixelsPerUnit, e.border);
        sprite->SetName(name);
        atlas->_sprites.emplace(name, std::move(sprite));
    }
    return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : it->second;
}

// The names come out in the map's sorted order, not in the order of their rects on the texture.
std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, sprite] : _sprites) {
        out.push_back(name);
    }
    return out;
}

} // namespace Corvane::Engine
