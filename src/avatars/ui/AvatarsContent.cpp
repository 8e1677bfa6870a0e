/*
 * Serves avatar pictures as engine sprites out of resource packages. A request for the shipped
 * folder is first read from disk and, if that works, answered before RequestContent returns;
 * otherwise it goes on to the content provider, as do requests for other hosts. Either way the
 * bundle is wrapped in a picture file, which shares its ownership and makes sprites from it by
 * asset name. When a sprite comes back to be drawn or destroyed, its dynamic type tells whether it
 * is an engine sprite.
 */
#include "avatars/ui/AvatarsContent.h"

#include "core/data/CrcCalculator.h"
#include "core/data/RegularFile.h"
#include "core/tasks/DetachedTasks.h"
#include "engine/Sprite.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/GamehostEngineSpriteExt.h"
#include "engine/packages/PackageAssetBundle.h"
#include "net/cvcs/CVCSContentProvider.h"
#include "storage/packages/CvrContentData.h"

#include <utility>

namespace Corvane::Avatars {

namespace {

constexpr const char* ListingResource = "cvr_content";

class PackagePictureFile final : public IAvatarsPictureFile {
public:
    explicit PackagePictureFile(std::shared_ptr<Engine::AssetBundle> bundle) : _bundle(std::move(bundle)) {}

    // A listing that cannot be loaded or parsed gives an empty vector, the same answer as a
    // package without pictures.
    std::vector<std::string> AssetNames() const override {
        std::vector<std::string> names;
        const auto listing = _bundle->LoadBytes(ListingResource);
        if (!listing) {
            return names;
        }
        const std::string text(listing.Value().begin(), listing.Value().end());
        if (const auto content = CVR::CvrContentData::FromJson(text)) {
            for (const auto& resource : content->resources) {
                if (resource.name != ListingResource) {
                    names.push_back(resource.name);
                }
            }
        }
        return names;
    }

    AvatarSpritePtr LoadSprite(const std::string& assetName) override {
        // The texture load is the test: when it fails, the caller gets null instead of a wrapper
        // that looks like a loaded picture.
        if (!_bundle->LoadTexture(assetName)) {
            return nullptr;
        }
        return std::make_shared<AvatarsEngineSprite>(_bundle->LoadSprite(assetName));
    }

    void Unload(bool unloadAllLoadedObjects) override { _bundle->Unload(unloadAllLoadedObjects); }

private:
    std::shared_ptr<Engine::AssetBundle> _bundle;
};

} // namespace

std::shared_ptr<Engine::Sprite> EngineSprite(const AvatarSpritePtr& sprite) {
    // The cast also yields null for an AvatarSprite of another type, so callers need only one null
    // check.
    const auto* engine = dynamic_cast<const AvatarsEngineSprite*>(sprite.get());
    return engine != nullptr ? engine->Sprite : nullptr;
}

std::shared_ptr<IAvatarsPictureFile> OpenPictureFile(std::shared_ptr<Engine::AssetBundle> bundle) {
    return bundle ? std::make_shared<PackagePictureFile>(std::move(bundle)) : nullptr;
}

// The added slash is part of LocalCdn(). RequestContent compares hosts as exact strings, so a
// folder "data/avatars" is local only when spelled "data/avatars/".
AvatarsContent::AvatarsContent(CVCS::CVCSContentProvider& provider, std::filesystem::path shippedFolder)
    : _provider(provider), _localCdn(shippedFolder.generic_string() + "/") {}

void AvatarsContent::RequestContent(AvatarsContentRequest request) {
    const bool local = request.CdnCollection.size() == 1 && request.CdnCollection.front() == _localCdn;
    // The name becomes part of a path on disk, so one that IsSafeName rejects skips the folder and
    // is left to the provider.
    if (local && Engine::AssetBundle::IsSafeName(request.ContentRelativePath)) {
        // The request queue opens no local files: a shipped picture is read
        // here, bounded and checked like a download.
        namespace RegularFile = DataManagement::RegularFile;
        auto bytes = RegularFile::TryReadAll(std::filesystem::path(_localCdn) / request.ContentRelativePath,
                                             RegularFile::Limits::Package, RegularFile::Links::Follow);
        // A Crc of 0 stands for no checksum, and then whatever was read goes on to be opened.
        if (bytes &&
            (request.Crc == 0 || DataManagement::CrcCalculator::GetCrc(bytes.Value()) == request.Crc)) {
            if (auto file = OpenPictureFile(
                    Engine::PackageAssetBundle::LoadFromMemory(bytes.Value(), request.ContentRelativePath))) {
                if (request.OnSuccess) {
                    request.OnSuccess(file);
                }
                return;
            }
        }
    }
    CVCS::ContentRequest content;
    // Copied rather than moved, because the failure handler below needs the path again.
    content.ContentRelativePath = request.ContentRelativePath;
    // An empty OnSuccess stays unset, since the wrapper calls its target without testing it. A
    // null bundle reaches that target as a null picture file.
    if (request.OnSuccess) {
        content.OnSuccess =
            [onSuccess = std::move(request.OnSuccess)](const std::shared_ptr<Engine::AssetBundle>& bundle) {
                onSuccess(OpenPictureFile(bundle));
            };
    }
    if (local) {
        content.OnFailed = std::move(request.OnFailed);
    } else {
        // The service caches a download before opening it: a file that
        // failed to open must not answer from the cache next time.
        content.OnFailed = [this, path = request.ContentRelativePath,
                            onFailed = std::move(request.OnFailed)] {
            InvalidateContent(path);
            if (onFailed) {
                onFailed();
            }
        };
    }
    content.Crc = request.Crc;
    // Not shipped: the file cache may still hold it, but the shipped folder
    // is no host to download from.
    if (!local) {
        content.CdnCollection = std::move(request.CdnCollection);
    }
    content.Priority = 0;
    content.CacheAvailable = true;
    content.InternetCheck = request.InternetCheck;
    content.TimeOutSeconds = request.TimeOutSeconds;
    _provider.RequestContent(std::move(content));
}

bool AvatarsContent::ContentCached(const std::string& contentRelativePath) const {
    return _provider.ContentCached(contentRelativePath);
}

void AvatarsContent::InvalidateContent(const std::string& contentRelativePath) {
    // The provider's result is handed to Forget, so the caller learns neither when the removal is
    // done nor whether it failed.
    Core::Tasks::Forget(_provider.InvalidateContent(contentRelativePath));
}

void AvatarsContent::UnloadSprite(const AvatarSpritePtr& sprite) {
    if (const auto engine = EngineSprite(sprite)) {
        Extensions::GamehostEngineSpriteExt::DestroyWithTexture(engine.get());
    }
}

} // namespace Corvane::Avatars
