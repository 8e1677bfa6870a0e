#include "avatars/core/AvatarsResourceController.h"

#include <exception>
#include <utility>

#include "avatars/core/AvatarsCatalogController.h"
#include "avatars/core/IAvatarsContent.h"

namespace Corvane::Avatars {

AvatarsResourceController::AvatarsResourceController(IAvatarsContent& content,
                                                     const AvatarsCatalogControllerBase& catalog,
                                                     float timeOutSeconds)
    : _content(content), _catalog(catalog), _timeOutSeconds(timeOutSeconds) {}

AvatarsResourceController::~AvatarsResourceController() = default;

std::string AvatarsResourceController::GetContentRelativePath(const AvatarsCatalogResponseAvatarModel& entry) {
    return entry.res + "/thumbnail";
}

void AvatarsResourceController::RequestAvatarSprite(const AvatarsCatalogResponseAvatarModel& entry,
                                                    OnSprite callback) {
    const std::string path = GetContentRelativePath(entry);
    if (const auto loaded = _loadedSprites.find(path); loaded != _loadedSprites.end()) {
        if (const auto usage = _loadedSpritesUsages.find(loaded->second.get()); usage != _loadedSpritesUsages.end()) {
            ++usage->second;
            AvatarSpritePtr sprite = loaded->second;
            if (callback) {
                callback(std::move(sprite));
            }
            return;
        }
        _loadedSprites.erase(loaded);
    }
    if (const auto loading = _loadingSprites.find(path); loading != _loadingSprites.end()) {
        loading->second.Callbacks.push_back(std::move(callback));
        ++loading->second.Subscribers;
        return;
    }
    SpriteRequest& request = _loadingSprites[path];
    request.Callbacks.push_back(std::move(callback));
    request.Subscribers = 1;

    // The shipped pictures and the file cache first, without network; then
    // the catalog's hosts.
    std::weak_ptr<bool> alive = _alive;
    const std::uint32_t crc = entry.crc;
    Request(path, crc, {_content.LocalCdn()}, false, [this, alive, path, crc] {
        if (alive.expired()) {
            return;
        }
        Request(path, crc, _catalog.ProvideCdns(), true, [this, alive, path] {
            if (!alive.expired()) {
                Fail(path);
            }
        });
    });
}

void AvatarsResourceController::Request(const std::string& path, std::uint32_t crc, std::vector<std::string> hosts,
                                        bool internetCheck, std::function<void()> onFailed) {
    std::weak_ptr<bool> alive = _alive;
    AvatarsContentRequest request;
    request.ContentRelativePath = path;
    request.OnSuccess = [this, alive, path](const std::shared_ptr<IAvatarsPictureFile>& file) {
        if (!alive.expired()) {
            OnSuccessRequestContent(file, path);
        } else if (file) {
            file->Unload(true);
        }
    };
    request.OnFailed = std::move(onFailed);
    request.Crc = crc;
    request.CdnCollection = std::move(hosts);
    request.InternetCheck = internetCheck;
    request.TimeOutSeconds = _timeOutSeconds;
    _content.RequestContent(std::move(request));
}

void AvatarsResourceController::CacheSprite(const AvatarsCatalogResponseAvatarModel& entry) {
    const std::string path = GetContentRelativePath(entry);
    if (_loadingSprites.contains(path) || _content.ContentCached(path)) {
        return;
    }
    if (const auto loaded = _loadedSprites.find(path);
        loaded != _loadedSprites.end() && _loadedSpritesUsages.contains(loaded->second.get())) {
        return;
    }
    AvatarsContentRequest request;
    request.ContentRelativePath = path;
    request.OnSuccess = [](const std::shared_ptr<IAvatarsPictureFile>& file) {
        if (file) {
            file->Unload(true);
        }
    };
    request.OnFailed = [] {};
    request.Crc = entry.crc;
    request.CdnCollection = _catalog.ProvideCdns();
    request.InternetCheck = true;
    request.TimeOutSeconds = _timeOutSeconds;
    _content.RequestContent(std::move(request));
}

void AvatarsResourceController::Fail(const std::string& path) {
    const auto found = _loadingSprites.find(path);
    if (found == _loadingSprites.end()) {
        return;
    }
    SpriteRequest request = std::move(found->second);
    _loadingSprites.erase(found);
    for (const OnSprite& callback : request.Callbacks) {
        if (callback) {
            callback(nullptr);
        }
    }
}

void AvatarsResourceController::OnSuccessRequestContent(const std::shared_ptr<IAvatarsPictureFile>& file,
                                                        const std::string& path) {
    const auto found = _loadingSprites.find(path);
    if (found == _loadingSprites.end() || !file) {
        if (file) {
            file->Unload(true);
        }
        Fail(path);
        return;
    }
    if (found->second.Subscribers == 0 || found->second.Callbacks.empty()) {
        file->Unload(true);
        _loadingSprites.erase(found);
        return;
    }
    AvatarSpritePtr sprite;
    try {
        const std::vector<std::string> names = file->AssetNames();
        if (names.size() != 1) {
            // Several pictures are a catalog mistake, not a damaged file:
            // that cached file is kept; an empty one is dropped.
            file->Unload(true);
            if (names.empty()) {
                _content.InvalidateContent(path);
            }
            Fail(path);
            return;
        }
        sprite = file->LoadSprite(names.front());
        file->Unload(false);
    } catch (const std::exception&) {
        sprite.reset();
        file->Unload(false);
    }
    if (!sprite) {
        _content.InvalidateContent(path);
        Fail(path);
        return;
    }
    SpriteRequest request = std::move(found->second);
    _loadingSprites.erase(found);
    _loadedSprites[path] = sprite;
    // Counted before the callbacks, so one that gives the sprite back at
    // once brings the count to 0 and the picture unloads.
    _loadedSpritesUsages[sprite.get()] += request.Subscribers;
    for (const OnSprite& callback : request.Callbacks) {
        if (callback) {
            callback(sprite);
        }
    }
}

void AvatarsResourceController::ReleaseSprite(const AvatarSpritePtr& sprite) {
    if (!sprite) {
        return;
    }
    const auto usage = _loadedSpritesUsages.find(sprite.get());
    if (usage == _loadedSpritesUsages.end()) {
        return;
    }
    if (usage->second > 0) {
        --usage->second;
    }
    if (usage->second == 0) {
        _loadedSpritesUsages.erase(usage);
        std::erase_if(_loadedSprites, [&sprite](const auto& entry) { return entry.second == sprite; });
        _content.UnloadSprite(sprite);
    }
}

std::int32_t AvatarsResourceController::UseCount(const AvatarSpritePtr& sprite) const {
    const auto usage = _loadedSpritesUsages.find(sprite.get());
    return usage == _loadedSpritesUsages.end() ? 0 : usage->second;
}

bool AvatarsResourceController::IsLoading(const AvatarsCatalogResponseAvatarModel& entry) const {
    return _loadingSprites.contains(GetContentRelativePath(entry));
}

} // namespace Corvane::Avatars
