/*
 * Provides a widget card whose behaviour a test sets through public fields and follows through a
 * shared log. Subscribing and launching an animation add lines to the log, and a launched
 * animation stays open until the test calls the stored completion. Cards given the same log write
 * to one list, which shows the order of events between them.
 */
#pragma once

#include "engine/CanvasGroup.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "ui/windows/widgets/AbstractWidgetController.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/VaneWidgetId.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The cards the daily result screens' tests hand them.
namespace Corvane::Tallyrun::DailyChallenge::Testing {

// A card of the current kit as a feature would make one: a canvas group
// (unless `noGroup`), a fixed height, and its own animation when asked,
// finished by the test through the log's `Pending` (at once without a log).
struct CardLog {
    // Each entry is the game object's name followed by "subscribe" or "animate". Showing and
    // hiding leave no entry.
    std::vector<std::string> Calls;
    // Completions are kept in launch order. Running one does not remove it.
    std::vector<std::function<void()>> Pending;
};

class TestCard final : public VaneUI::Widgets::AbstractWidgetController {
public:
    // Names the four settings a test can make. A new setting belongs in this list too; the two
    // events are not part of it.
    static void DescribeCopy(Engine::CopyDescription<TestCard>& d) {
        d.Base<Engine::Behaviour>()
            .Field(&TestCard::log)
            .Field(&TestCard::isolated)
            .Field(&TestCard::needsFocus)
            .Field(&TestCard::noGroup);
    }
    std::shared_ptr<CardLog> log;
    bool isolated = false;
    bool needsFocus = false;
    bool noGroup = false;

    Engine::CanvasGroup* Group() override { return noGroup ? nullptr : GetComponent<Engine::CanvasGroup>(); }
    Engine::RectTransform* ContentParent() override { return gameObject()->rectTransform(); }
    // One flag decides both this and HasAnimation, so an isolated card is also one with its own
    // animation.
    UiElements::WidgetAnimationType AnimationType() const override {
        return isolated ? UiElements::WidgetAnimationType::Isolated : UiElements::WidgetAnimationType::Shared;
    }
    bool HasAnimation() const override { return isolated; }
    bool IsNeedFocusForAnimation() const override { return needsFocus; }
    // The events are handed out for listeners, but this class never raises them.
    Base::Event<>& OnShow() override { return _show; }
    Base::Event<>& OnHide() override { return _hide; }
    void Subscribe() override {
        if (log)
            log->Calls.push_back(gameObject()->name() + " subscribe");
    }
    void Unsubscribe() override {}
    void Show() override { gameObject()->SetActive(true); }
    void Hide() override { gameObject()->SetActive(false); }
    void Initialize(std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetControllerData>) override {}
    void OnOrientationChanged() override {}
    void OnWidgetTerminationRequest(const VaneUI::Widgets::VaneWidgetId&) override {}
    void LaunchAnimation(std::function<void()> onComplete) override {
        // Without a log nobody could finish the animation later, so it completes within the call.
        if (!log) {
            onComplete();
            return;
        }
        log->Calls.push_back(gameObject()->name() + " animate");
        log->Pending.push_back(std::move(onComplete));
    }
    bool GetWidgetStateOnShow() override { return true; }

private:
    Base::Event<> _show, _hide;
};

} // namespace Corvane::Tallyrun::DailyChallenge::Testing
