#pragma once

#include "awards/AwardKinds.h"
#include "base/Event.h"
#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"
#include "daily_challenge/ui/layout/DailyChallengeLayoutComponents.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Engine {
class Image;
class Sprite;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::DailyChallenge {

class IDailyChallengeCupsProvider;

// The cup picture of one month: a placeholder while it loads, with a loader
// bar sweeping across it while the network is there and an offline icon
// while it is not, then the picture, cross-faded in. It asks its host for a
// toast when the picture is late (five loader passes) or the device is
// offline, and says when the picture shows. Every picture the provider
// hands it is handed back exactly once (cleared, stale, or on destruction).
// The fields are the template's parts; `Init` must run before the first
// `LoadCupSprite`, and its collaborators must outlive the component.
class DailyChallengeCupImage final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeCupImage>& d);

    static constexpr float WaitInternetDeltaSeconds = 1.0f;
    static constexpr float PlaceholderToCupTransitionDuration = 0.3f;
    static constexpr float PlaceholderShowDuration = 0.3f;
    static constexpr float ToastRequestWithoutInternetShowDelay = 0.3f;
    static constexpr float PlaceholderMoveDistance = 375;
    static constexpr float PlaceholderMoveDuration = 1.2f;
    static constexpr int PlaceholderAnimationIterationCount = 5;

    Awards::AwardResourceType _resourceType = Awards::AwardResourceType::Thumbnail;
    Engine::Handle<Engine::Image> _image;
    Engine::Handle<Engine::Image> _cupPlaceholder;
    Engine::Handle<Engine::Image> _cupPlaceholderLoader;
    Engine::Handle<Engine::Image> _offlineIcon;
    // Optional: the picture's rectangle per device and orientation, set
    // again each time the cup is enabled.
    Engine::Handle<SerializedRectTransformComponent> _cupRectTransformComponent;
    // Below this height a phone lets the picture fill its anchors (with a
    // rectangle component, or when asked for without one).
    float _cupDefaultHeight = 130;
    bool _fitsSmallPhones = false;
    bool _skipFadeAnimations = false;

    void Init(IDailyChallengeCupsProvider& cups, Base::Event<>& contentUpdated,
              std::function<bool()> hasInternet);

    // Shows the month's cup; nothing when that picture already shows.
    void LoadCupSprite(const Core::DateTime& month);
    // Hands a shown picture back and hides the picture object.
    void ClearCupSprite();
    // Clears the picture and stops every wait and the fade in flight.
    void Purge();
    void SetCupObjectActive(bool active);
    void SetColor(Engine::Color color);

    Base::Event<DailyChallengeToastType>& ToastRequest() { return _toastRequest; }
    // (loaded, immediate): (false, false) as loading starts, (true, false)
    // as the picture shows.
    Base::Event<bool, bool>& CupImageStateChanged() { return _cupImageStateChanged; }

    bool IsCupShown() const { return _shown != nullptr; }
    const Core::DateTime& Month() const { return _dateTime; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;

private:
    void StartLoad();
    void RequestPicture();
    void OnPicture(const std::shared_ptr<Engine::Sprite>& sprite, const Core::DateTime& month);
    void OnFailed(bool hasAwardId);
    void OnCatalogUpdated(bool success);
    void SetLoadingCupState(bool loading);
    void UpdateInternetReachabilityUi(bool online, bool animated);
    void ShowCupWithoutServer(const std::shared_ptr<Engine::Sprite>& cup);
    void StopAnimations();
    void KillFade(bool complete);
    void ApplySmallPhoneRule();

    IDailyChallengeCupsProvider* _cups = nullptr;
    Base::Event<>* _contentUpdated = nullptr;
    std::function<bool()> _hasInternet;

    Core::DateTime _dateTime;
    std::shared_ptr<Engine::Sprite> _shown;
    float _stateChangeTimer = 0;
    bool _previousState = false;
    bool _loading = false;
    bool _destroyed = false;
    bool _actualReachability = true;
    float _height = -1;
    // Seconds since the last connection check while waiting for the network.
    std::optional<float> _networkWait;
    Base::Subscription _contentWait;
    Base::Subscription _catalog;
    std::optional<Engine::Sequence> _placeholderToCupFade;
    std::optional<Engine::Sequence> _changeStateSequence;
    std::optional<Engine::Tween> _loaderMovingTween;
    Base::Event<DailyChallengeToastType> _toastRequest;
    Base::Event<bool, bool> _cupImageStateChanged;
    // Pictures still on their way check it: the component may be gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Corvane::Tallyrun::DailyChallenge
