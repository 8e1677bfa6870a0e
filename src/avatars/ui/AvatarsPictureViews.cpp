/*
 * Shows one avatar picture in a cell, with a default image and a loading or no-internet skeleton
 * to stand in for it, and fills a progress bar. AvatarsSpriteContainer needs Init first; each
 * RequestAvatar then gives back the shown sprite, takes a new request number and, for a known
 * avatar, asks the resource controller of its type. The answer is shown only if the container
 * still exists and the number is still current. Otherwise the sprite goes back to the controllers,
 * so none stays held by a cell that does not draw it.
 */
#include "avatars/ui/AvatarsPictureViews.h"

#include "avatars/core/AvatarsController.h"
#include "avatars/protocol/AvatarsDataModel.h"
#include "avatars/ui/AvatarsContent.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <utility>

namespace Corvane::Avatars {

void AvatarSkeleton::DescribeCopy(Engine::CopyDescription<AvatarSkeleton>& d) {
    d.Base<Engine::Behaviour>().Reference(&AvatarSkeleton::_noWiFi).Reference(&AvatarSkeleton::_loadings);
}

void AvatarSkeletonLoading::DescribeCopy(Engine::CopyDescription<AvatarSkeletonLoading>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&AvatarSkeletonLoading::_fromX)
        .Field(&AvatarSkeletonLoading::_toX)
        .Field(&AvatarSkeletonLoading::_duration);
}

void AvatarsProgressBar::DescribeCopy(Engine::CopyDescription<AvatarsProgressBar>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&AvatarsProgressBar::_parent)
        .Reference(&AvatarsProgressBar::_progressLine)
        .Field(&AvatarsProgressBar::_progress);
}

void AvatarsSpriteContainer::DescribeCopy(Engine::CopyDescription<AvatarsSpriteContainer>& d) {
    // The copy is given its root by Init: the cache's table is its own.
    d.Base<Engine::Behaviour>()
        .Reference(&AvatarsSpriteContainer::_image)
        .Reference(&AvatarsSpriteContainer::_default)
        .Reference(&AvatarsSpriteContainer::_background)
        .Reference(&AvatarsSpriteContainer::_backgroundThemedColor)
        .Reference(&AvatarsSpriteContainer::_skeleton);
}

void AvatarSkeleton::SetState(AvatarsStubCellState state) {
    // A repeated state does nothing, even if the objects were switched on or off elsewhere in
    // between.
    if (state == _currentState) {
        return;
    }
    _currentState = state;
    Engine::GameObject* noWiFi = _noWiFi.Get();
    Engine::GameObject* loadings = _loadings.Get();
    switch (state) {
    case AvatarsStubCellState::None:
    case AvatarsStubCellState::Off:
        gameObject()->SetActive(false);
        break;
    case AvatarsStubCellState::Loading:
    case AvatarsStubCellState::NoInternet:
        gameObject()->SetActive(true);
        if (noWiFi) {
            noWiFi->SetActive(state == AvatarsStubCellState::NoInternet);
        }
        if (loadings) {
            loadings->SetActive(state == AvatarsStubCellState::Loading);
        }
        break;
    }
}

// Each enabling starts again from _fromX with a new tween; OnDisable kills it, so a hidden
// skeleton is not moved on.
void AvatarSkeletonLoading::OnEnable() {
    Engine::RectTransform* rect = gameObject()->rectTransform();
    rect->SetAnchoredPosition({_fromX, rect->anchoredPosition().y});
    _animation.Kill();
    _animation = Engine::Tweens::AnchoredPositionX(rect, _toX, _duration)
                     .SetEase(Engine::Ease::Linear)
                     .SetLoops(-1, Engine::LoopType::Restart)
                     .SetLink(gameObject());
}

void AvatarSkeletonLoading::OnDisable() {
    _animation.Kill();
}

void AvatarSkeletonLoading::OnDestroy() {
    _animation.Kill();
}

void AvatarsProgressBar::SetProgress(float progress) {
    // A negative value would draw a negative width.
    _progress = std::clamp(progress, 0.0f, 1.0f);
    Engine::Image* line = _progressLine.Get();
    if (line == nullptr) {
        return;
    }
    // Anchored to its share of the parent, so the fill follows a bar that
    // the layout resizes later.
    Engine::RectTransform* fill = line->rectTransform();
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({_progress, 1});
    // With no size of its own the fill spans exactly its anchors: a progress of 0.25 in a parent
    // 200 wide draws 50.
    fill->SetSizeDelta({0, 0});
    line->SetEnabled(true);
}

// The root is kept as a plain pointer and must outlive its use here. A type whose controller or
// resource controller is null gets no table entry, and RequestAvatar then falls back to the
// default picture.
void AvatarsSpriteContainer::Init(AvatarsController& root, std::shared_ptr<Engine::Sprite> defaultAvatar) {
    _root = &root;
    _resourceControllers->clear();
    for (const AvatarType type : {AvatarType::General, AvatarType::Basic, AvatarType::Special}) {
        if (AvatarsControllerBase* kind = root.GetAvatarsController(type)) {
            if (AvatarsResourceController* resources = kind->ResourceController()) {
                _resourceControllers->emplace(type, resources);
            }
        }
    }
    if (Engine::Image* image = _default.Get(); image != nullptr && defaultAvatar) {
        image->SetSprite(std::move(defaultAvatar));
    }
}

// There are three outcomes. A null model or a type without a resource controller shows the default
// picture and reports Default; a known type without a catalog entry reports NoInternet at once;
// otherwise the result follows when the sprite request is answered.
void AvatarsSpriteContainer::RequestAvatar(const AvatarModel* model) {
    ReleaseGraphic();
    if (Engine::Image* image = _image.Get()) {
        image->gameObject()->SetActive(false);
    }
    // Taken even if no picture is requested below, so that older answers go stale: if request 4 is
    // pending and a null model makes the number 5, the late sprite for 4 is given back.
    const std::uint64_t request = ++_request;
    const auto found =
        model != nullptr ? _resourceControllers->find(model->Type) : _resourceControllers->end();
    const AvatarsCatalogResponseAvatarModel* entry = nullptr;
    if (found != _resourceControllers->end() && _root != nullptr) {
        if (AvatarsControllerBase* kind = _root->GetAvatarsController(model->Type)) {
            entry = kind->GetAvatarEntry(model->Id);
        }
    }
    if (found == _resourceControllers->end()) {
        if (Engine::Image* image = _default.Get()) {
            image->gameObject()->SetActive(true);
        }
        SetSkeleton(AvatarsStubCellState::Off);
        _avatarLoaded.Invoke(AvatarRequestResult::Default);
        return;
    }
    _isLoading = true;
    if (Engine::Image* image = _default.Get()) {
        image->gameObject()->SetActive(false);
    }
    SetSkeleton(AvatarsStubCellState::Loading);
    if (entry == nullptr) {
        SetAvatar(nullptr);
        return;
    }
    // The container may go before the picture arrives; then the picture is
    // given straight back.
    Engine::Handle<AvatarsSpriteContainer> self;
    self = this;
    // The loading state is already set, so an answer that comes during this very call is not
    // overwritten by it.
    found->second->RequestAvatarSprite(
        *entry, [self, request, controllers = _resourceControllers](AvatarSpritePtr sprite) {
            AvatarsSpriteContainer* container = self.Get();
            if (container == nullptr) {
                // The table is captured apart from the container because ReleaseEverywhere cannot
                // be called once the container is gone.
                for (const auto& [type, resources] : *controllers) {
                    resources->ReleaseSprite(sprite);
                }
                return;
            }
            if (request != container->_request) {
                // A later request replaced this one.
                container->ReleaseEverywhere(sprite);
                return;
            }
            container->SetAvatar(std::move(sprite));
        });
}

void AvatarsSpriteContainer::SetAvatar(AvatarSpritePtr sprite) {
    _isLoading = false;
    if (sprite) {
        // The old sprite must go back before _shown is overwritten, or nothing would be left to
        // release it by.
        ReleaseGraphic();
        SetSkeleton(AvatarsStubCellState::Off);
        _shown = sprite;
        if (Engine::Image* image = _image.Get()) {
            image->SetSprite(EngineSprite(sprite));
            image->gameObject()->SetActive(true);
        }
        // Raised last, so a listener may start another request without this method undoing its
        // state afterwards.
        _avatarLoaded.Invoke(AvatarRequestResult::Sprite);
        return;
    }
    // A missing picture is reported as NoInternet whatever the cause, a missing catalog entry
    // included.
    SetSkeleton(AvatarsStubCellState::NoInternet);
    _avatarLoaded.Invoke(AvatarRequestResult::NoInternet);
}

void AvatarsSpriteContainer::ReleaseEverywhere(const AvatarSpritePtr& sprite) const {
    if (!sprite) {
        return;
    }
    // The container does not note which controller lent the sprite, so it tells them all. This
    // relies on ReleaseSprite passing over a sprite that its controller did not lend.
    for (const auto& [type, resources] : *_resourceControllers) {
        resources->ReleaseSprite(sprite);
    }
}

void AvatarsSpriteContainer::ReleaseGraphic() {
    if (_shown) {
        // The exchange empties _shown before the controllers are called, so a nested or repeated
        // call cannot release the same sprite twice.
        ReleaseEverywhere(std::exchange(_shown, nullptr));
    }
    if (Engine::Image* image = _image.Get()) {
        image->SetSprite(nullptr);
    }
}

// Changes only what is visible: the sprite stays held, and a pending request can still switch the
// image on when it is answered.
void AvatarsSpriteContainer::Hide() {
    if (Engine::Image* image = _image.Get()) {
        image->gameObject()->SetActive(false);
    }
    if (Engine::Image* image = _default.Get()) {
        image->gameObject()->SetActive(false);
    }
    SetSkeleton(AvatarsStubCellState::None);
}

void AvatarsSpriteContainer::SetGray(bool isGray) {
    Engine::Image* image = _image.Get();
    if (image == nullptr)
        return;
    if (isGray && !_grayMaterial) {
        // Only vertex tints exist: a light grey at half opacity over the
        // cell's pale backing reads as a greyed picture.
        _grayMaterial = Engine::Material::Create();
        _grayMaterial->SetColor(Engine::Color(0.78f, 0.78f, 0.78f, 0.55f));
    }
    // The one grey material is kept for later calls, which also lets IsGray know it by identity.
    image->SetMaterial(isGray ? _grayMaterial : nullptr);
}

bool AvatarsSpriteContainer::IsGray() const {
    const Engine::Image* image = _image.Get();
    // The null test matters before the first SetGray(true): an image without a material would
    // otherwise equal the _grayMaterial not yet made and count as grey.
    return image != nullptr && image->material() != nullptr && image->material() == _grayMaterial;
}

void AvatarsSpriteContainer::SetBackground(bool isEnabled) {
    Localization::ThemedColorBase* themed = _backgroundThemedColor.Get();
    if (themed == nullptr) {
        return;
    }
    themed->SetKey(isEnabled ? "um_avatars_icon_bg" : "um_avatars_icon_bg_disabled");
    themed->ApplyNow();
}

void AvatarsSpriteContainer::SetSkeleton(AvatarsStubCellState state) {
    if (AvatarSkeleton* skeleton = _skeleton.Get()) {
        skeleton->SetState(state);
    }
}

void AvatarsSpriteContainer::OnDestroy() {
    // Makes pending answers stale, so a sprite that arrives while the handle still resolves is
    // given back instead of shown.
    ++_request;
    ReleaseGraphic();
}

} // namespace Corvane::Avatars
