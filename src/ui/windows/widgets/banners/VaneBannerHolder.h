/*
 * Declares a carousel slot and the pair of tween sequences that move and animate it. The carousel
 * sets state, index, focus and creation data through plain setters, while Initialize connects the
 * view and OnDestroy takes everything down again.
 */
#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "ui/windows/widgets/banners/BannerData.h"

#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Engine {
class CanvasGroup;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::VaneUI::Banners {

class IBannerView;

// The sequences a carousel runs on a holder; Dispose kills them without
// completing them.
class VaneBannerAnimations final : public IBannerAnimations {
public:
    void Dispose() override { SafeKillSequences(false); }
    void SafeKillSequences(bool complete);
    // Empty when there is no sequence; SafeKillSequences resets both after killing them.
    std::optional<Engine::Sequence> _moveSequence;
    std::optional<Engine::Sequence> _animationSequence;

private:
    // True only while SafeKillSequences is at work.
    bool _isKillingSequences = false;
};

// The slot of one banner view in a carousel: it dies with its view; destroyed
// first, it lets go of the view, marks itself Destroying, disposes its
// animations and reports OnBeforeDestroy.
class VaneBannerHolder : public Engine::Behaviour, public IBannerHolder {
public:
    static constexpr const char* LogSubTag = "BannerHolder";
    static void DescribeCopy(Engine::CopyDescription<VaneBannerHolder>& d);

    Engine::Handle<Engine::RectTransform> _selfRt;
    Engine::Handle<Engine::RectTransform> _contentRt;
    Engine::Handle<Engine::CanvasGroup> _canvasCanvasGroup;

    // Every holder starts with a set of its own, so disposing one does not stop another's
    // sequences.
    VaneBannerHolder() : _animations(std::make_shared<VaneBannerAnimations>()) {}

    // Only the first call counts.
    virtual void Initialize(IBannerView* bannerView);
    // Stays true after the view has gone, so a holder cannot be given a second view.
    bool IsInitialized() const { return _isInitialized; }
    // Null before Initialize and again once the view reports its end.
    IBannerView* BannerView() const { return _bannerView; }
    // Tells that a view was once attached, not that it still exists; BannerView answers that.
    bool IsViewCreated() const { return _isViewCreated; }
    BannerViewState CurrentState() const { return _currentState; }
    // Stores the value without checking the transition; OnDestroy overwrites it with Destroying.
    void SetCurrentState(BannerViewState value) { _currentState = value; }
    const BannerCreationData& CreationData() const { return _creationData; }
    void SetCreationData(BannerCreationData value) { _creationData = std::move(value); }
    bool NearFocus() const { return _nearFocus; }
    void SetNearFocus(bool value) { _nearFocus = value; }
    std::optional<int> Index() const { return _index; }
    void SetIndex(std::optional<int> value) { _index = value; }
    bool IsEnabled() const;
    void SetIsEnabled(bool value);
    // The holder passed along is in the middle of its destruction, so listeners should drop their
    // references to it, not keep this one.
    Base::Event<IBannerHolder&>& OnBeforeDestroy() { return _onBeforeDestroy; }
    const std::shared_ptr<IBannerAnimations>& Animations() const { return _animations; }
    // Lets go of the previous set without disposing it. Null is accepted, as OnDestroy checks
    // before disposing.
    void SetAnimations(std::shared_ptr<IBannerAnimations> value) { _animations = std::move(value); }

protected:
    void OnDestroy() override;
    virtual void OnViewDestroy(IBannerView& view);

private:
    std::optional<int> _index;
    bool _isInitialized = false;
    BannerViewState _currentState = BannerViewState::Undefined;
    BannerCreationData _creationData;
    Base::Event<IBannerHolder&> _onBeforeDestroy;
    bool _nearFocus = false;
    bool _isViewCreated = false;
    // Not owned; cleared in OnViewDestroy and OnDestroy.
    IBannerView* _bannerView = nullptr;
    // Its callback holds `this`, so OnDestroy drops it first.
    Base::Subscription _viewDestroyed;
    std::shared_ptr<IBannerAnimations> _animations;
};

} // namespace Corvane::VaneUI::Banners
