/*
 * Loads one month's cup sprite through the provider and moves the view between placeholder, loader
 * bar, offline icon and picture. LoadCupSprite leads to StartLoad, which purges, shows the loading
 * state and requests the picture; the answer comes back through OnPicture or OnFailed. After a
 * failure the retry comes from the connection check in Update, from the content event or from the
 * catalogue event. `_shown` holds the sprite still owed to the provider, `_dateTime` decides
 * whether an arriving picture is still wanted, and `_loading` keeps StartLoad from running twice.
 * Init has to come first, since without a provider no request is made.
 */
#include "daily_challenge/ui/cup/DailyChallengeCupImage.h"

#include "base/Format.h"
#include "daily_challenge/core/root/IDailyChallengeCupsProvider.h"
#include "daily_challenge/ui/DailyChallengeUtils.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::DailyChallenge {

namespace {

// Accepts null so that callers can pass an unset part straight from its handle. The colour is read
// back first, which keeps its red, green and blue.
void SetAlpha(Engine::Image* image, float alpha) {
    if (!image)
        return;
    Engine::Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
}

void SetActive(Engine::Image* image, bool active) {
    if (image)
        image->gameObject()->SetActive(active);
}

} // namespace

void DailyChallengeCupImage::DescribeCopy(Engine::CopyDescription<DailyChallengeCupImage>& d) {
    using C = DailyChallengeCupImage;
    // Parts of the object go in as references and plain settings as fields. Runtime state, such as
    // the provider, the shown sprite, the waits and the tweens, is not listed.
    d.Base<Engine::Behaviour>()
        .Field(&C::_resourceType)
        .Reference(&C::_image)
        .Reference(&C::_cupPlaceholder)
        .Reference(&C::_cupPlaceholderLoader)
        .Reference(&C::_offlineIcon)
        .Reference(&C::_cupRectTransformComponent)
        .Field(&C::_cupDefaultHeight)
        .Field(&C::_fitsSmallPhones)
        .Field(&C::_skipFadeAnimations);
}

void DailyChallengeCupImage::Init(IDailyChallengeCupsProvider& cups, Base::Event<>& contentUpdated,
                                  std::function<bool()> hasInternet) {
    _cups = &cups;
    _contentUpdated = &contentUpdated;
    _hasInternet = std::move(hasInternet);
    // Without a connection query the device counts as online, here as well as in Update and
    // OnFailed.
    _actualReachability = _hasInternet ? _hasInternet() : true;
    // A component that is not enabled yet subscribes in OnEnable instead. Both places test
    // Active(), so either order of Init and enabling leaves one subscription.
    if (isActiveAndEnabled() && !_catalog.Active()) {
        _catalog = _cups->CatalogUpdated().Subscribe([this](bool success) { OnCatalogUpdated(success); });
    }
}

void DailyChallengeCupImage::LoadCupSprite(const Core::DateTime& month) {
    if (_shown && _dateTime == month)
        return;
    // Lets StartLoad through while another month is still on its way. That earlier request is not
    // cancelled; OnPicture recognises its month as stale.
    _loading = false;
    _dateTime = month;
    StartLoad();
}

void DailyChallengeCupImage::StartLoad() {
    if (_loading)
        return;
    // Purge clears `_loading`, so the flag can only be set after it. The request goes last, so
    // that an answer given during the call already finds the loading state in place.
    Purge();
    _loading = true;
    SetLoadingCupState(true);
    RequestPicture();
}

void DailyChallengeCupImage::RequestPicture() {
    if (_destroyed || !_cups)
        return;
    // The callbacks may run after the component is gone, so they test this weak pointer before
    // touching `this`. The provider is captured separately because `_cups` could not be read from
    // a destroyed component.
    std::weak_ptr<bool> alive = _alive;
    IDailyChallengeCupsProvider* cups = _cups;
    _cups->LoadCupSprite(
        _dateTime,
        [this, alive, cups](const std::shared_ptr<Engine::Sprite>& sprite, const Core::DateTime& month) {
            // Gone meanwhile: the picture goes straight back.
            if (alive.expired()) {
                cups->UnloadSprite(sprite);
                return;
            }
            OnPicture(sprite, month);
        },
        [this, alive](bool hasAwardId) {
            if (!alive.expired())
                OnFailed(hasAwardId);
        },
        _resourceType);
}

void DailyChallengeCupImage::OnPicture(const std::shared_ptr<Engine::Sprite>& sprite,
                                       const Core::DateTime& month) {
    if (_destroyed) {
        _cups->UnloadSprite(sprite);
        return;
    }
    _loading = false;
    // Two cases give the sprite back: the month changed while it loaded, or a repeated request was
    // already answered. In the first case nothing shows yet, so the load starts again for the
    // current month.
    if (month != _dateTime || _shown) {
        _cups->UnloadSprite(sprite);
        if (!_shown)
            StartLoad();
        return;
    }
    // March 2024 gives the name dc_sprite_2024_03.
    if (sprite)
        sprite->SetName(Base::Format("dc_sprite_{0:0000}_{1:00}", month.Year(), month.Month()));
    _shown = sprite;
    if (Engine::Image* image = _image.Get())
        image->SetSprite(sprite);
    SetLoadingCupState(false);
}

// Every failure asks for a catalogue refresh, whose event leads to OnCatalogUpdated. With an award
// id and no connection, Update also polls for the network; without an award id, the load waits for
// the next content update.
void DailyChallengeCupImage::OnFailed(bool hasAwardId) {
    _loading = false;
    _cups->UpdateAwardsCatalog();
    if (hasAwardId) {
        // With a connection the catalogue's refresh brings the retry.
        if (!(_hasInternet && !_hasInternet()) || _networkWait)
            return;
        _networkWait = 0.0f;
        return;
    }
    if (_contentWait.Active() || !_contentUpdated)
        return;
    // Serves once: the first update ends the wait and then restarts the load. The Active() test
    // above keeps repeated failures from stacking up subscriptions.
    _contentWait = _contentUpdated->Subscribe([this] {
        _contentWait.Reset();
        StartLoad();
    });
}

void DailyChallengeCupImage::OnCatalogUpdated(bool success) {
    // A default month means that no cup has been asked for yet. The retry calls RequestPicture and
    // not StartLoad, so the placeholder and its running animation are left as they are.
    if (_destroyed || !success || _shown || _dateTime == Core::DateTime{})
        return;
    RequestPicture();
}

void DailyChallengeCupImage::ClearCupSprite() {
    if (!_shown)
        return;
    if (Engine::Image* image = _image.Get()) {
        image->SetSprite(nullptr);
        image->gameObject()->SetActive(false);
    }
    // Ownership leaves `_shown` before the provider is called, so a further clear finds nothing to
    // hand back. The image has already let go of the sprite by then.
    std::shared_ptr<Engine::Sprite> sprite = std::move(_shown);
    _shown.reset();
    if (_cups)
        _cups->UnloadSprite(sprite);
}

// Requests already sent are not recalled; their answers are sorted out in OnPicture and OnFailed.
void DailyChallengeCupImage::Purge() {
    ClearCupSprite();
    _networkWait.reset();
    _contentWait.Reset();
    _loading = false;
    KillFade(false);
}

void DailyChallengeCupImage::SetCupObjectActive(bool active) {
    if (Engine::Image* image = _image.Get())
        image->gameObject()->SetActive(active);
}

void DailyChallengeCupImage::SetColor(Engine::Color color) {
    if (Engine::Image* image = _image.Get())
        image->SetColor(color);
}

void DailyChallengeCupImage::KillFade(bool complete) {
    DailyChallengeUtils::SafeKill(_placeholderToCupFade, complete);
    _placeholderToCupFade.reset();
}

// The cross-fade is the one animation asked to complete, so that the cup is not left half
// transparent. The state sequence and the loader sweep are dropped without completing, which also
// drops the toasts they would have raised.
void DailyChallengeCupImage::StopAnimations() {
    KillFade(true);
    DailyChallengeUtils::SafeKill(_changeStateSequence, false);
    _changeStateSequence.reset();
    DailyChallengeUtils::SafeKill(_loaderMovingTween, false);
    _loaderMovingTween.reset();
}

void DailyChallengeCupImage::SetLoadingCupState(bool loading) {
    if (_destroyed)
        return;
    KillFade(false);
    Engine::Image* image = _image.Get();
    // ClearCupSprite deactivates the picture's object, so it has to be activated again before
    // either state is shown.
    if (image && !image->gameObject()->activeSelf())
        image->gameObject()->SetActive(true);
    if (loading) {
        SetActive(_cupPlaceholder.Get(), true);
        SetAlpha(_cupPlaceholder.Get(), 1);
        if (image)
            image->SetEnabled(false);
        UpdateInternetReachabilityUi(_actualReachability, true);
    } else {
        // A picture that arrives 0.1 s after loading began replaces the placeholder with
        // zero-length fades, which avoids a flicker. After 0.5 s the placeholder fades out for 0.3
        // s and then the cup fades in for 0.3 s, 0.6 s in all.
        const float fade = _previousState && _stateChangeTimer < PlaceholderToCupTransitionDuration
                               ? 0
                               : PlaceholderToCupTransitionDuration;
        // If the sweep kept running, its last pass would raise the error toast over a picture that
        // has already arrived.
        DailyChallengeUtils::SafeKill(_changeStateSequence, false);
        _changeStateSequence.reset();
        DailyChallengeUtils::SafeKill(_loaderMovingTween, false);
        _loaderMovingTween.reset();
        if (image)
            image->SetEnabled(true);
        Engine::Sequence sequence = Engine::Tweens::NewSequence();
        Engine::Image* placeholder = _cupPlaceholder.Get();
        if (_skipFadeAnimations) {
            SetAlpha(placeholder, 1);
            SetAlpha(image, 1);
        } else {
            if (placeholder)
                sequence.Append(Engine::Tweens::Alpha(placeholder, 0, fade));
            if (image)
                sequence.Append(Engine::Tweens::Alpha(image, 1, fade).From(0.0f));
        }
        // Captures the handle and not the pointer, so the image is looked up when the fade ends
        // and skipped if it is gone.
        sequence.OnComplete([handle = _cupPlaceholder] {
            if (Engine::Image* p = handle.Get())
                p->gameObject()->SetActive(false);
        });
        sequence.SetLink(gameObject());
        _placeholderToCupFade = sequence;
    }
    _previousState = loading;
    // Restarted only now, because the fade length above depends on the time spent in the previous
    // state.
    _stateChangeTimer = 0;
    _cupImageStateChanged.Invoke(!loading, false);
}

void DailyChallengeCupImage::ShowCupWithoutServer(const std::shared_ptr<Engine::Sprite>& cup) {
    SetActive(_cupPlaceholderLoader.Get(), false);
    Engine::Image* icon = _offlineIcon.Get();
    if (!icon)
        return;
    // The award kit's drawn cup in the offline sign's place, without its cross.
    icon->SetSprite(cup);
    icon->SetPreserveAspect(true);
    SetAlpha(icon, 1);
    const Engine::Vector2 size = gameObject()->rectTransform()->sizeDelta();
    // The width sets both sides, so a cup 200 wide gets a 120 x 120 icon.
    icon->rectTransform()->SetSizeDelta({size.x * 0.6f, size.x * 0.6f});
    Engine::Transform* cross = icon->transform()->Find("Cross");
    if (cross)
        cross->gameObject()->SetActive(false);
    SetActive(icon, true);
}

// Reached when a load starts, when the connection changes and when the loader sweep runs out.
// Running animations are stopped before anything else, so the old state's callbacks cannot act on
// the new one. An inactive placeholder means there is no waiting state to draw.
void DailyChallengeCupImage::UpdateInternetReachabilityUi(bool online, bool animated) {
    const float t = animated ? PlaceholderShowDuration : 0;
    StopAnimations();
    Engine::Image* placeholder = _cupPlaceholder.Get();
    if (!placeholder || !placeholder->gameObject()->activeSelf())
        return;
    // No server could bring the picture: nothing to wait for, no one offline.
    if (const std::shared_ptr<Engine::Sprite> cup = _cups ? _cups->CupWithoutServer() : nullptr) {
        ShowCupWithoutServer(cup);
        return;
    }
    Engine::Image* loader = _cupPlaceholderLoader.Get();
    Engine::Image* offline = _offlineIcon.Get();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    if (!online) {
        SetActive(offline, true);
        if (loader)
            sequence.Append(Engine::Tweens::Alpha(loader, 0, t));
        if (offline)
            sequence.Join(Engine::Tweens::Alpha(offline, 1, t));
        // The two fades run together for 0.3 s and the pause adds 0.3 s, so the toast comes after
        // 0.6 s. A connection that returns sooner stops the sequence and no toast is raised.
        sequence.AppendInterval(ToastRequestWithoutInternetShowDelay);
        sequence.AppendCallback([this] { _toastRequest.Invoke(DailyChallengeToastType::offline); });
        sequence.OnComplete([handle = _cupPlaceholderLoader] { SetActive(handle.Get(), false); });
    } else {
        SetActive(loader, true);
        if (offline)
            sequence.Append(Engine::Tweens::Alpha(offline, 0, t));
        if (loader)
            sequence.Append(Engine::Tweens::Alpha(loader, 1, t));
        sequence.OnComplete([handle = _offlineIcon] { SetActive(handle.Get(), false); });
        if (loader) {
            Engine::RectTransform* bar = loader->gameObject()->rectTransform();
            bar->SetAnchoredPosition({0, 0});
            // Five passes of 1.2 s give the picture 6 s. After that the view asks for the error
            // toast and takes the offline look, even if the device is online;
            // `_actualReachability` stays as it was.
            _loaderMovingTween =
                Engine::Tweens::AnchoredPosition(bar, {PlaceholderMoveDistance, 0}, PlaceholderMoveDuration)
                    .SetLoops(PlaceholderAnimationIterationCount)
                    .SetLink(gameObject())
                    .OnComplete([this, bar] {
                        // Forgotten before the state change below, whose StopAnimations would
                        // otherwise try to kill this tween from inside its own completion.
                        _loaderMovingTween.reset();
                        bar->SetAnchoredPosition({0, 0});
                        _toastRequest.Invoke(DailyChallengeToastType::error);
                        UpdateInternetReachabilityUi(false, true);
                    });
        }
    }
    sequence.SetLink(gameObject());
    _changeStateSequence = sequence;
}

void DailyChallengeCupImage::Update() {
    const float dt = Engine::Time::deltaTime();
    const bool online = _hasInternet ? _hasInternet() : true;
    // The view is redrawn only when the answer changes, although the query runs on each update.
    if (online != _actualReachability) {
        _actualReachability = online;
        UpdateInternetReachabilityUi(online, true);
    }
    _stateChangeTimer += dt;
    if (_networkWait) {
        *_networkWait += dt;
        // While a network wait is on, the connection is considered about once a second. Offline,
        // the count starts over; online, the wait ends and the load restarts.
        if (*_networkWait >= WaitInternetDeltaSeconds) {
            *_networkWait = 0;
            if (online) {
                _networkWait.reset();
                StartLoad();
            }
        }
    }
}

void DailyChallengeCupImage::OnEnable() {
    if (_cups && !_catalog.Active()) {
        _catalog = _cups->CatalogUpdated().Subscribe([this](bool success) { OnCatalogUpdated(success); });
    }
    // The layout is applied before the small-phone rule, because the rule tests the height that
    // the layout has just set.
    if (SerializedRectTransformComponent* layout = _cupRectTransformComponent.Get()) {
        layout->Initialize();
        layout->Apply();
    }
    ApplySmallPhoneRule();
}

// A pending network or content wait is kept, so it can still lead to a retry later.
void DailyChallengeCupImage::OnDisable() {
    _catalog.Reset();
    StopAnimations();
}

void DailyChallengeCupImage::OnDestroy() {
    // Set first, so that calls arriving during the teardown return early. `_alive` is released
    // last, and from then on a late picture goes straight back to the provider.
    _destroyed = true;
    KillFade(false);
    _catalog.Reset();
    Purge();
    _alive.reset();
}

void DailyChallengeCupImage::OnRectTransformDimensionsChange() {
    Engine::Image* image = _image.Get();
    if (!image)
        return;
    const float height = image->gameObject()->rectTransform()->rect().height;
    if (height == _height)
        return;
    // Stored before the rule runs: if the rule's own resize brings this call again, an unchanged
    // height ends it there. The initial -1 makes the first real height count as a change.
    _height = height;
    ApplySmallPhoneRule();
}

void DailyChallengeCupImage::ApplySmallPhoneRule() {
    Engine::Image* image = _image.Get();
    if ((!_fitsSmallPhones && !_cupRectTransformComponent.Get()) || !image)
        return;
    Engine::RectTransform* rect = image->gameObject()->rectTransform();
    // A zero size delta makes the rectangle exactly as big as its anchors. With the default of
    // 130, a picture 110 high on a phone is changed, while one 150 high, or any on a tablet, is
    // left alone.
    if (rect->rect().height < _cupDefaultHeight && !Utils::ScreenUtils::IsTablet())
        rect->SetSizeDelta({0, 0});
}

} // namespace Corvane::Tallyrun::DailyChallenge
