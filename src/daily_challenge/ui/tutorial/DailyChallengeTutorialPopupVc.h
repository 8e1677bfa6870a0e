#pragma once

#include "base/Subscription.h"
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialSettings.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "ui/windows/AbstractWindowViewController.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Engine {
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::UiElements {
class DragListener;
}

namespace Corvane::Tallyrun::DailyChallenge {

class DailyChallengeController;
class DailyChallengePaginator;
class DailyChallengePopupScaler;
class DailyChallengePopupVcAnimation;
class DailyChallengeTutorialPopupButton;
class DailyChallengeTutorialSlider;

// The daily challenge's tutorial ("dc_tutorial"): pages slid sideways under
// a title, page dots, and one button reading next, then done on the last
// page, where it closes the popup. The back key turns a page back and never
// closes it. Pages are built at every show and destroyed after a real hide.
// The fields are the template's parts; opened with at least one page.
class DailyChallengeTutorialPopupVc final : public VaneUI::AbstractWindowViewController,
                                            public VaneUI::IOpen<DailyChallengeTutorialSettings> {
public:
    static constexpr const char* TemplateName = "dc_tutorial";
    static constexpr float ScrollSeconds = 0.33f;
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeTutorialPopupVc>& d);

    std::string ScreenId() const override { return "dc_tutorial"; }
    void Open(const DailyChallengeTutorialSettings& value) override;

    void MoveToNextSlide();
    void MoveToPreviousSlide();
    void OnActiveButtonPressed();
    void OnBackButtonPressed() { MoveToPreviousSlide(); }
    void ReturnToCurrentSlide() { MoveContentToSlideIndex(_currentSlideIndex, true); }
    void OnDragStarted();
    void OnDragEnded();

    int CurrentSlideIndex() const { return _currentSlideIndex; }
    int SlidesCount() const { return _slidesCount; }
    bool IsRealHide() const { return _isRealHide; }

    Engine::Handle<DailyChallengePopupVcAnimation> _animation;
    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Engine::RectTransform> _contentRt;
    Engine::Handle<DailyChallengeTutorialSlider> _slider;
    Engine::Handle<UiElements::DragListener> _dragListener;
    Engine::Handle<DailyChallengePaginator> _paginator;
    Engine::Handle<DailyChallengeTutorialPopupButton> _button;
    Engine::Handle<DailyChallengePopupScaler> _scaler;

protected:
    void InitShowHideAnimations() override;
    void AfterHide() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnDestroy() override;

private:
    void MoveContentToSlideIndex(int index, bool animated);
    void ConfigureWidth();
    std::pair<std::string, bool> GetTranslation(const std::string& key) const;
    void PlayClick() const;

    DailyChallengeTutorialSettings _settings;
    std::shared_ptr<DailyChallengeController> _root;
    int _slidesCount = 0;
    int _currentSlideIndex = 0;
    bool _isAborted = false;
    bool _isRealHide = false;
    std::optional<Engine::Tween> _scrollAnimation;
    Engine::Vector2 _contentStartPosition{};
    std::string _localizedTitle;
    std::string _localizedButtonNext;
    std::string _localizedButtonDone;
    std::vector<Base::Subscription> _subscriptions;
};

} // namespace Corvane::Tallyrun::DailyChallenge
