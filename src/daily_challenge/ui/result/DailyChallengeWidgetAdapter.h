#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Object.h"
#include "ui/elements/AbstractWidgetController.h"
#include "ui/windows/widgets/AbstractWidgetController.h"

#include <any>
#include <functional>
#include <memory>

namespace Corvane::Engine {
class Behaviour;
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::VaneUI::Widgets {
class VaneWidgetId;
struct VaneAbstractWidgetControllerData;
} // namespace Corvane::VaneUI::Widgets

namespace Corvane::Tallyrun::DailyChallenge {

// A card of the current widget kit for a daily result screen, with its
// place in the list (lower first).
struct DailyChallengeWidgetPair {
    int Priority = 0;
    Engine::Handle<VaneUI::Widgets::AbstractWidgetController> WidgetTemplate;
    std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetControllerData> Data;
};

// A card of the older kit; its data is the card's to read, and may be empty.
struct DailyChallengeWidgetPairLegacy {
    int Priority = 0;
    Engine::Handle<UiElements::AbstractWidgetController> WidgetTemplate;
    std::any Data;
};

// One card of a daily result screen, whichever kit made it: the screen
// sorts, shows, animates and hides every card alike. Before its card exists
// (or once it is gone) every operation answers as a card with nothing to
// show: no parts, a shared animation of none, and an animation asked for
// completes at once, so that the screen's buttons still unlock.
class DailyChallengeWidgetAdapterBase {
public:
    explicit DailyChallengeWidgetAdapterBase(int priority) : Priority(priority) {}
    virtual ~DailyChallengeWidgetAdapterBase() = default;
    DailyChallengeWidgetAdapterBase(const DailyChallengeWidgetAdapterBase&) = delete;
    DailyChallengeWidgetAdapterBase& operator=(const DailyChallengeWidgetAdapterBase&) = delete;

    int Priority = 0;

    virtual Engine::RectTransform* Transform() const = 0;
    virtual Engine::CanvasGroup* Group() const = 0;
    virtual Engine::RectTransform* ContentParent() const = 0;
    virtual UiElements::WidgetAnimationType AnimationType() const = 0;
    virtual bool HasAnimation() const = 0;
    virtual bool IsNeedFocusForAnimation() const = 0;
    virtual Engine::GameObject* GetInstanceView() const = 0;
    // The card's component, whose class names it in the reports; null
    // before the card exists.
    virtual const Engine::Behaviour* WidgetInstance() const = 0;
    // Makes the card from its template under `parent`; its show and hide
    // events are repeated by the adapter's.
    virtual void CreateInstance(Engine::Transform* parent) = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Initialize() = 0;
    virtual void OnOrientationChanged() = 0;
    virtual void OnWidgetTerminationRequest(const VaneUI::Widgets::VaneWidgetId& id) = 0;
    virtual void LaunchAnimation(std::function<void()> onComplete) = 0;
    // Whether the card has something to show.
    virtual bool GetWidgetStateOnShow() = 0;
    virtual void OnScreenShow() {}
    virtual void OnScreenHide() {}

    Base::Event<>& OnShow() { return _onShow; }
    Base::Event<>& OnHide() { return _onHide; }

protected:
    void OnShowEventInvocator() { _onShow(); }
    void OnHideEventInvocator() { _onHide(); }

private:
    Base::Event<> _onShow;
    Base::Event<> _onHide;
};

// The adapter of one kit's card. The kits differ only in what Initialize,
// termination requests and the screen's show and hide reach: the older
// kit's card is Init-ed first and hears neither.
template <typename Card, typename Data>
class DailyChallengeCardAdapter final : public DailyChallengeWidgetAdapterBase {
public:
    DailyChallengeCardAdapter(Engine::Handle<Card> widgetTemplate, Data data, int priority)
        : DailyChallengeWidgetAdapterBase(priority), Template(widgetTemplate), WidgetData(std::move(data)) {}

    Engine::Handle<Card> Template;
    Data WidgetData;
    Card* Instance() const { return _instance.Get(); }

    Engine::RectTransform* Transform() const override;
    Engine::CanvasGroup* Group() const override;
    Engine::RectTransform* ContentParent() const override;
    UiElements::WidgetAnimationType AnimationType() const override;
    bool HasAnimation() const override;
    bool IsNeedFocusForAnimation() const override;
    Engine::GameObject* GetInstanceView() const override;
    const Engine::Behaviour* WidgetInstance() const override { return _instance.Get(); }
    void CreateInstance(Engine::Transform* parent) override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Show() override;
    void Hide() override;
    void Initialize() override;
    void OnOrientationChanged() override;
    void OnWidgetTerminationRequest(const VaneUI::Widgets::VaneWidgetId& id) override;
    void LaunchAnimation(std::function<void()> onComplete) override;
    bool GetWidgetStateOnShow() override;
    void OnScreenShow() override;
    void OnScreenHide() override;

private:
    Engine::Handle<Card> _instance;
    Base::Subscription _show;
    Base::Subscription _hide;
};

using DailyChallengeWidgetAdapter =
    DailyChallengeCardAdapter<VaneUI::Widgets::AbstractWidgetController,
                              std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetControllerData>>;
using DailyChallengeWidgetLegacyAdapter =
    DailyChallengeCardAdapter<UiElements::AbstractWidgetController, std::any>;

extern template class DailyChallengeCardAdapter<
    VaneUI::Widgets::AbstractWidgetController,
    std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetControllerData>>;
extern template class DailyChallengeCardAdapter<UiElements::AbstractWidgetController, std::any>;

} // namespace Corvane::Tallyrun::DailyChallenge
