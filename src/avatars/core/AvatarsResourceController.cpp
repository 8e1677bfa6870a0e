/*
 * Hands out shared avatar sprites and runs the loads behind them. A request is answered at once
 * from _sprites, joins a load already running, or starts one through Request. A delivered file
 * goes to OnSuccessRequestContent, which takes the picture out and answers the waiters; failures
 * end in Fail. These steps share _sprites, keyed by content path. Callbacks that use members hold
 * a weak copy of _alive and test it first.
 */
#include "avatars/core/AvatarsResourceController.h"

#include "avatars/core/AvatarsCatalogController.h"
#include "avatars/core/IAvatarsContent.h"

#include <exception>
#include <utility>

namespace Corvane::Avatars {

AvatarsResourceController::AvatarsResourceController(IAvatarsContent& content,
                                                     const AvatarsCatalogControllerBase& catalog,
                                                     float timeOutSeconds)
    : _content(content), _catalog(catalog), _timeOutSeconds(timeOutSeconds) {}

// Destroying _alive expires the weak copies in pending requests, so a late answer does not touch
// freed members.
AvatarsResourceController::~AvatarsResourceController() = default;

// The path is also the key in _sprites, so entries with the same res share one sprite: res "a/b"
// gives "a/b/thumbnail".
std::string
AvatarsResourceController::GetContentRelativePath(const AvatarsCatalogResponseAvatarModel& entry) {
    return entry.res + "/thumbnail";
}

void AvatarsResourceController::RequestAvatarSprite(const AvatarsCatalogResponseAvatarModel& entry,
                                                    OnSprite callback) {
    const std::string path = GetContentRelativePath(entry);
    // A loaded sprite is delivered before this call returns, so a requester must be ready for its
    // callback by then.
    if (AvatarSpritePtr sprite = _sprites.Acquire(path)) {
        if (callback) {
            callback(std::move(sprite));
        }
        return;
    }
    // On false the callback just joins the waiters of a load already running; only the first
    // requester goes on to start one.
    if (!_sprites.Wait(path, std::move(callback))) {
        return;
    }

    // The shipped pictures and the file cache first, without network; then
    // the catalog's hosts.
    std::weak_ptr<bool> alive = _alive;
    // Copied, since the second attempt may start after the caller's entry is gone.
    const std::uint32_t crc = entry.crc;
    Request(path, crc, {_content.LocalCdn()}, false, [this, alive, path, crc] {
        if (alive.expired()) {
            return;
        }
        // The hosts are asked for only when the first attempt has failed, so the catalog's answer
        // at that moment counts.
        Request(path, crc, _catalog.ProvideCdns(), true, [this, alive, path] {
            if (!alive.expired()) {
                Fail(path);
            }
        });
    });
}

void AvatarsResourceController::Request(const std::string& path, std::uint32_t crc,
                                        std::vector<std::string> hosts, bool internetCheck,
                                        std::function<void()> onFailed) {
    std::weak_ptr<bool> alive = _alive;
    AvatarsContentRequest request;
    request.ContentRelativePath = path;
    // With the cache gone nobody can take the picture, but the opened file still has to be closed.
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
    // Comes last because the callbacks may run inside this call.
    _content.RequestContent(std::move(request));
}

// Registers no waiter in _sprites, so IsLoading does not report this download, and the delivered
// file is closed without decoding a picture.
void AvatarsResourceController::CacheSprite(const AvatarsCatalogResponseAvatarModel& entry) {
    const std::string path = GetContentRelativePath(entry);
    if (_sprites.IsLoading(path) || _content.ContentCached(path) || _sprites.IsLoaded(path)) {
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
    for (const OnSprite& callback : _sprites.Fail(path)) {
        if (callback) {
            callback(nullptr);
        }
    }
}

void AvatarsResourceController::OnSuccessRequestContent(const std::shared_ptr<IAvatarsPictureFile>& file,
                                                        const std::string& path) {
    if (!_sprites.IsLoading(path) || !file) {
        if (file) {
            file->Unload(true);
        }
        Fail(path);
        return;
    }
    // Nobody is left to take the sprite: the file is closed undecoded and the load is ended, with
    // no callbacks to run.
    if (_sprites.Waiting(path) == 0) {
        file->Unload(true);
        _sprites.Fail(path);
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
        // False keeps the sprite just taken out alive; true would unload it together with the
        // file.
        file->Unload(false);
    } catch (const std::exception&) {
        sprite.reset();
        file->Unload(false);
    }
    if (!sprite) {
        // A null picture or an exception above lands here. Dropping the cached file makes the next
        // request download it again instead of reopening the same one.
        _content.InvalidateContent(path);
        Fail(path);
        return;
    }
    for (const OnSprite& callback : _sprites.Complete(path, sprite)) {
        if (callback) {
            callback(sprite);
        }
    }
}

void AvatarsResourceController::ReleaseSprite(const AvatarSpritePtr& sprite) {
    // With two holders the first release leaves a count of 1 and unloads nothing; the second
    // brings it to 0 and frees the picture.
    if (_sprites.Release(sprite)) {
        _content.UnloadSprite(sprite);
    }
}

std::int32_t AvatarsResourceController::UseCount(const AvatarSpritePtr& sprite) const {
    return _sprites.UseCount(sprite);
}

bool AvatarsResourceController::IsLoading(const AvatarsCatalogResponseAvatarModel& entry) const {
    return _sprites.IsLoading(GetContentRelativePath(entry));
}

} // namespace Corvane::Avatars
