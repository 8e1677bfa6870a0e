#pragma once

#include "session/api/avatars/AvatarType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Avatars {

// One delivered picture file, opened; the sprite cache unloads it as soon as
// it has taken its picture out.
class IAvatarsPictureFile {
public:
    virtual ~IAvatarsPictureFile() = default;
    virtual std::vector<std::string> AssetNames() const = 0;
    // The asset as a picture; null when it is none (or does not decode).
    virtual AvatarSpritePtr LoadSprite(const std::string& assetName) = 0;
    // With `unloadAllLoadedObjects` also the pictures already taken out.
    virtual void Unload(bool unloadAllLoadedObjects) = 0;
};

struct AvatarsContentRequest {
    std::string ContentRelativePath;
    std::function<void(const std::shared_ptr<IAvatarsPictureFile>&)> OnSuccess;
    std::function<void()> OnFailed;
    // The expected CRC-32 of the file; 0 accepts any.
    std::uint32_t Crc = 0;
    // Tried in order; the address is host + path.
    std::vector<std::string> CdnCollection;
    bool InternetCheck = true;
    float TimeOutSeconds = 0;
};

// The module's content files, as the sprite caches reach them: the game
// puts the content-file service (and the shipped pictures) behind it.
// Callbacks run on the main thread, possibly inside RequestContent.
class IAvatarsContent {
public:
    virtual ~IAvatarsContent() = default;
    virtual void RequestContent(AvatarsContentRequest request) = 0;
    virtual bool ContentCached(const std::string& contentRelativePath) const = 0;
    // Forgets the cached file, so the next request downloads it.
    virtual void InvalidateContent(const std::string& contentRelativePath) = 0;
    // The only host of the first attempt: the shipped pictures' folder.
    virtual std::string LocalCdn() const = 0;
    // Frees the picture's memory; its last user has given it back.
    virtual void UnloadSprite(const AvatarSpritePtr& sprite) = 0;
};

// No content: every request fails at once.
class NoAvatarsContent final : public IAvatarsContent {
public:
    void RequestContent(AvatarsContentRequest request) override {
        if (request.OnFailed) {
            request.OnFailed();
        }
    }
    bool ContentCached(const std::string&) const override { return false; }
    void InvalidateContent(const std::string&) override {}
    std::string LocalCdn() const override { return {}; }
    void UnloadSprite(const AvatarSpritePtr&) override {}
};

} // namespace Corvane::Avatars
