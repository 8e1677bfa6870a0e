#pragma once

#include "avatars/core/IAvatarsContent.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Corvane::CVCS {
class CVCSContentProvider;
}
namespace Corvane::Engine {
class AssetBundle;
class Sprite;
} // namespace Corvane::Engine

namespace Corvane::Avatars {

// The picture of an avatar as the engine draws it.
struct AvatarsEngineSprite final : AvatarSprite {
    explicit AvatarsEngineSprite(std::shared_ptr<Engine::Sprite> sprite) : Sprite(std::move(sprite)) {}
    std::shared_ptr<Engine::Sprite> Sprite;
};

// The engine sprite of a picture the cache handed out; null for null.
std::shared_ptr<Engine::Sprite> EngineSprite(const AvatarSpritePtr& sprite);

// A picture file opened as a resource package: its assets are the
// resources its listing names (the listing itself aside).
std::shared_ptr<IAvatarsPictureFile> OpenPictureFile(std::shared_ptr<Engine::AssetBundle> bundle);

// The module's content files: a request whose one host is LocalCdn() reads
// the shipped picture from that folder (checked against the CRC), else asks
// the file cache; any other goes to the content-file service. The service
// must outlive this object.
class AvatarsContent final : public IAvatarsContent {
public:
    AvatarsContent(CVCS::CVCSContentProvider& provider, std::filesystem::path shippedFolder);

    void RequestContent(AvatarsContentRequest request) override;
    bool ContentCached(const std::string& contentRelativePath) const override;
    void InvalidateContent(const std::string& contentRelativePath) override;
    std::string LocalCdn() const override { return _localCdn; }
    void UnloadSprite(const AvatarSpritePtr& sprite) override;

private:
    CVCS::CVCSContentProvider& _provider;
    std::string _localCdn;
};

} // namespace Corvane::Avatars
