#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Object.h"
#include "engine/ScrollRect.h"
#include "engine/TemplateReference.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "ui/windows/AbstractWindowViewController.h"

#include <map>
#include <optional>
#include <vector>

namespace Corvane::Engine {
class Button;
class GameObject;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::UiElements {

struct TutorialPage {
    int Id = 0;
    Engine::TemplateReference Page; // a rectangle
};
// The pages a pager shows, in order, keyed by id.
struct SlidedPages {
    std::vector<TutorialPage> Pages;
};
struct PagesSettings {
    virtual ~PagesSettings() = default;
    SlidedPages Pages;
};

// The pager's strip, dragged sideways by the player: the engine's scroll
// view, also telling when a drag starts and ends (an object takes a drag
// through one handler, so the drag listener is the strip itself).
class PagerStrip : public Engine::ScrollRect {
public:
    static void DescribeCopy(Engine::CopyDescription<PagerStrip>& d) { d.Base<Engine::ScrollRect>(); }

    Base::Event<> DragStarted;
    Base::Event<> DragEnded;

    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;
};

// What SlidedPopUpVc<T> does whatever its settings' type: a popup of pages
// paged through by dragging the strip, by the main button (next, then OK
// on the last page, which closes) or by the back key (one page back; it
// never closes the popup). Pages made once stay for the next opening. Page
// moves take 0.33 s on unscaled time.
class SlidedPopUpBase : public VaneUI::AbstractWindowViewController {
public:
    static constexpr float PageMoveDuration = 0.33f;

    static void DescribeCopy(Engine::CopyDescription<SlidedPopUpBase>& d);

    Engine::Handle<Engine::Button> _activeButton;
    Engine::Handle<Engine::GameObject> _activeButtonNextText;
    Engine::Handle<Engine::GameObject> _activeButtonOkText;
    Engine::Handle<Engine::RectTransform> _slidesContentLayoutRectTransform;
    Engine::Handle<PagerStrip> _dragListener;
    Engine::Handle<Engine::RectTransform> _pageActiveDot;
    std::vector<Engine::Handle<Engine::GameObject>> _notActiveDots;

    int CurrentSlideIndex() const { return _currentSlideIndex; }
    int SlidesCount() const { return _slidesCount; }
    const std::vector<Engine::GameObject*>& Slides() const { return _slides; }
    bool IsMoving() const { return _scrollAnimation && _scrollAnimation->IsActive(); }
    // True while settings are held.
    virtual bool IsSettingsValid() const = 0;
    // Shows a page at once.
    void Snap(int targetSlideIndex);

protected:
    // Default: the manager's Back.
    virtual void ClosePopUp();
    virtual void OnOpen() {}
    virtual void RequestButtonSound() = 0;
    virtual void SendOnBoardingStep(int stepNumber, int fromPage) = 0;
    virtual const PagesSettings* CurrentSettings() const = 0;
    virtual void DropSettings() = 0;

    void ShowLogic(std::function<void()> onComplete) override;
    void AfterHide() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnDestroy() override;

    void MoveToNextSlide();
    void MoveToPreviousSlide();
    void ReturnToCurrentSlide() { MoveContentToSlideIndex(_currentSlideIndex, _currentSlideIndex); }

private:
    void BuildPages();
    void OnActiveButtonPressed();
    void OnDragStarted();
    void OnDragEnded();
    void ShowPage(int target, int from);
    float PagePosition(int target) const;
    void MoveContentToSlideIndex(int target, int from);

    std::map<int, Engine::Handle<Engine::GameObject>> _activePages;
    int _currentSlideIndex = 0;
    bool _isAborted = false;
    std::optional<Engine::Tween> _scrollAnimation;
    Engine::Vector2 _slideContentStartPosition;
    std::vector<Engine::GameObject*> _slides;
    int _slidesCount = 0;
    Base::Subscription _buttonClick;
    Base::Subscription _dragStarted;
    Base::Subscription _dragEnded;
};

// The kit's base for tutorial-like popups, opened with settings T
// (PagesSettings or a type derived from it). A derived popup supplies the
// click sound and the analytics of each page step.
template <typename T> class SlidedPopUpVc : public SlidedPopUpBase, public VaneUI::IOpen<T> {
public:
    static void DescribeCopy(Engine::CopyDescription<SlidedPopUpVc>& d) {
        d.template Base<SlidedPopUpBase>();
    }

    void Open(const T& value) override {
        _uiScreenSettings = value;
        OnOpen();
    }
    bool IsSettingsValid() const override { return _uiScreenSettings.has_value(); }
    const std::optional<T>& Settings() const { return _uiScreenSettings; }

protected:
    const PagesSettings* CurrentSettings() const final {
        return _uiScreenSettings ? &*_uiScreenSettings : nullptr;
    }
    void DropSettings() final { _uiScreenSettings.reset(); }

private:
    std::optional<T> _uiScreenSettings;
};

} // namespace Corvane::UiElements
