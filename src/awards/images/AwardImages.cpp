/*
 * Turns an award id and picture kind into a content path and hands out the sprite behind it.
 * ProvideSprite answers from _sprites when the sprite is held, otherwise queues a waiter and
 * starts a download if none is running for that path. The answer comes back through OnBundle or
 * OnDownloadFailed, which settle every waiter of the path together. Download callbacks check
 * _alive first, since the provider can hold them longer than the store exists.
 */
#include "awards/images/AwardImages.h"

#include "awards/catalog/AwardsMetaManager.h"
#include "awards/images/IAwardsContentProvider.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/GamehostEngineSpriteExt.h"

#include <exception>
#include <utility>

namespace Corvane::Awards {

AwardImages::AwardImages(IAwardsContentProvider& content, const AwardsMetaManager& catalog)
    : _content(content), _catalog(catalog) {}

AwardImages::~AwardImages() = default;

std::optional<std::string> AwardImages::ResourceWord(AwardResourceType type) {
    switch (type) {
    case AwardResourceType::Thumbnail:
        return "thumbnail";
    case AwardResourceType::Fullscreen:
        return "full_screen";
    }
    return std::nullopt;
}

std::optional<std::string> AwardImages::GetContentRelativePath(
    const AwardsSystem::RequestsModels::AwardsCatalogResponseAwardModel& entry,
    const std::string& resourceWord) {
    // With res "a/b" and the word "thumbnail" the path is "a/b/thumbnail". OnBundle cuts the word
    // back out after the last slash, so the word has to stay the final segment.
    std::string path = entry.res + "/" + resourceWord;
    if (!Engine::AssetBundle::IsSafeName(path)) {
        return std::nullopt;
    }
    return path;
}

void AwardImages::ProvideSprite(std::uint32_t awardId, AwardResourceType type, OnSprite callback,
                                std::function<void()> onFailed) {
    if (const std::optional<std::string> word = ResourceWord(type)) {
        ProvideSprite(awardId, *word, static_cast<std::size_t>(type), std::move(callback),
                      std::move(onFailed));
    }
}

void AwardImages::ProvideSprite(std::uint32_t awardId, const std::string& resourceWord, std::size_t crcIndex,
                                OnSprite callback, std::function<void()> onFailed) {
    // An empty word skips the lookup and ends in the same failure as an award the catalog does not
    // know.
    const auto* entry = resourceWord.empty() ? nullptr : _catalog.ProvideResponseAwardModel(awardId);
    const std::optional<std::string> path =
        entry ? GetContentRelativePath(*entry, resourceWord) : std::nullopt;
    if (!path) {
        if (onFailed) {
            onFailed();
        }
        return;
    }
    // On a hit the callback runs inside this call, before ProvideSprite returns to its caller.
    if (const std::shared_ptr<Engine::Sprite> sprite = _sprites.Acquire(*path)) {
        if (callback) {
            callback(sprite);
        }
        return;
    }
    // True means this request has to start the download; later ones for the same path only join
    // the queue.
    if (_sprites.Wait(*path, Waiter{std::move(callback), std::move(onFailed)})) {
        Load(*path, entry->GetCrc(crcIndex));
    }
}

void AwardImages::CacheSprite(std::uint32_t awardId, AwardResourceType type) {
    const std::optional<std::string> word = ResourceWord(type);
    const auto* entry = awardId == 0 || !word ? nullptr : _catalog.ProvideResponseAwardModel(awardId);
    const std::optional<std::string> path = entry ? GetContentRelativePath(*entry, *word) : std::nullopt;
    // Marks the path as loading with no waiter, so a ProvideSprite that comes before the bundle
    // joins this download instead of starting a second one.
    if (path && _sprites.StartUnwaited(*path)) {
        Load(*path, entry->GetCrc(static_cast<std::size_t>(type)));
    }
}

void AwardImages::Load(const std::string& path, std::uint32_t crc) {
    std::weak_ptr<bool> alive = _alive;
    CVCS::ContentRequest content;
    content.ContentRelativePath = path;
    content.OnSuccess = [this, alive, path](const std::shared_ptr<Engine::AssetBundle>& bundle) {
        if (!alive.expired()) {
            OnBundle(path, bundle);
        } else if (bundle) {
            // With the store gone nobody can take the sprite, so the bundle goes together with its
            // assets.
            bundle->Unload(true);
        }
    };
    content.OnFailed = [this, alive, path] {
        if (!alive.expired()) {
            OnDownloadFailed(path);
        }
    };
    content.Crc = crc;
    content.CdnCollection = _catalog.ProvideCdns();
    _content.RequestContent(std::move(content));
}

void AwardImages::Fail(const std::string& path) {
    for (const Waiter& waiter : _sprites.Fail(path)) {
        if (waiter.OnFailed) {
            waiter.OnFailed();
        }
    }
}

void AwardImages::OnDownloadFailed(const std::string& path) {
    Fail(path);
}

void AwardImages::OnBundle(const std::string& path, const std::shared_ptr<Engine::AssetBundle>& bundle) {
    // A bundle for a path that is no longer loading has no one to serve.
    if (!_sprites.IsLoading(path) || !bundle) {
        if (bundle) {
            bundle->Unload(true);
        }
        return;
    }
    // This is how a plain CacheSprite ends: the content was fetched, no sprite is made, and Fail
    // only clears the loading state as there is nobody to tell.
    if (_sprites.Waiting(path) == 0) {
        bundle->Unload(true);
        _sprites.Fail(path);
        return;
    }
    std::shared_ptr<Engine::Sprite> sprite;
    try {
        const std::vector<std::string> names = bundle->GetAllAssetNames();
        std::string asset;
        if (names.size() == 1) {
            asset = names[0];
        } else if (const std::string word = path.substr(path.rfind('/') + 1);
                   names.empty() && bundle->LoadBytes(word)) {
            // A resource package keeps hashes, not names, so it lists none:
            // its one picture is the resource named by the picture's word.
            asset = word;
        } else {
            bundle->Unload(true);
            Fail(path);
            return;
        }
        if (bundle->LoadTexture(asset)) {
            sprite = bundle->LoadSprite(asset);
        }
        // The sprite must outlive its bundle, hence false here and true on the paths that make no
        // sprite.
        bundle->Unload(false);
    } catch (const std::exception&) {
        sprite.reset();
        bundle->Unload(false);
    }
    // The cached file gave no usable picture. It is dropped before the waiters hear of the
    // failure, because one of them may ask for the same path again at once.
    if (!sprite) {
        _content.InvalidateContent(path);
        Fail(path);
        return;
    }
    sprite->SetName(path);
    for (const Waiter& waiter : _sprites.Complete(path, sprite)) {
        if (waiter.OnSuccess) {
            waiter.OnSuccess(sprite);
        }
    }
}

void AwardImages::ReleaseSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    // True only for the last use; until then other holders still draw with the same texture.
    if (_sprites.Release(sprite)) {
        Extensions::GamehostEngineSpriteExt::DestroyWithTexture(sprite.get());
    }
}

std::int32_t AwardImages::UseCount(const std::shared_ptr<Engine::Sprite>& sprite) const {
    return _sprites.UseCount(sprite);
}

} // namespace Corvane::Awards
