#pragma once

#include "base/Subscription.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"
#include "daily_challenge/ui/cup_window/DailyChallengeCupWindowSettings.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/windows/AbstractWindowViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Transform;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::UiElements {
class ParticleSystemScaleSetter;
class ToastController;
} // namespace Corvane::UiElements

namespace Corvane::Tallyrun::DailyChallenge {

class DailyChallengeController;
class DailyChallengeCupImage;

// The popup that hands the player a completed month's cup ("dc_get_award"):
// the cup flies from the calendar's cup to the middle while it takes its
// won colour, the background, rays, texts and collect button fade in, and
// after 1 s collect or the back key closes it. A cup picture that cannot
// load asks for at most one toast of each kind per showing. The window
// claims nothing: the opener marks the cup received. The fields are the
// template's parts; the module's root must exist when it is first made.
class DailyChallengeCupWindow final : public VaneUI::AbstractWindowViewController,
                                      public VaneUI::IOpen<DailyChallengeCupWindowSettings>,
                                      public VaneUI::IShowAnimation {
public:
    static constexpr const char* TemplateName = "dc_get_award";
    static constexpr float CupShowAnimationDuration = 0.4f;
    static constexpr float ToastShowingDuration = 5;
    static constexpr float ToastTopOffset = -10;
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeCupWindow>& d);

    std::string ScreenId() const override { return "dc_get_award"; }
    void Open(const DailyChallengeCupWindowSettings& value) override { _settings = value; }
    void PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) override;

    void OnBack();
    // The collect button.
    void NextLevel();
    void UnlockClose();
    void OnToastRequest(DailyChallengeToastType type);
    void OnCupImageStateChanged(bool loaded, bool immediate);

    bool CanBeClosed() const { return _canBeClosed; }
    UiElements::ToastController* Toast() const { return _toast.Get(); }
    bool IsToastTimerRunning() const { return _hideToastTween.has_value(); }

    Engine::Handle<Engine::RectTransform> _rect;
    Engine::Handle<Engine::RectTransform> _content;
    Engine::Handle<Engine::Button> _buttonCollect;
    Engine::Handle<Engine::RectTransform> _verticalLayoutGroupRect;
    Engine::Handle<DailyChallengeCupImage> _dailyChallengeCupImage;
    // The picture inside `_dailyChallengeCupImage`'s object.
    Engine::Handle<Engine::Image> _cupImage;
    Engine::Handle<Engine::RectTransform> _cupRect;
    Engine::Handle<Engine::CanvasGroup> _background;
    std::vector<Engine::Handle<Engine::Canvas>> _windowCanvases;
    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Engine::TextComponent> _description;
    Engine::Handle<Engine::CanvasGroup> _buttonGroup;
    Engine::Handle<Engine::RectTransform> _raysParent;
    std::vector<Engine::Handle<Engine::CanvasGroup>> _flares;
    // The celebration's particles for each orientation, made on the first
    // show that plays them (under `parent`; none: the scene's root).
    using ParticlesTemplate = std::function<UiElements::ParticleSystemScaleSetter*(Engine::Transform*)>;
    ParticlesTemplate _particleSystemPortraitTemplate;
    ParticlesTemplate _particleSystemLandscapeTemplate;
    UiElements::ParticleSystemScaleSetter* Particles() const { return _particles.Get(); }

protected:
    void OnInit() override;
    void ApplyLocalization(const std::string& languageCode) override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnDestroy() override;

private:
    Engine::Routine WinAnimation(std::function<void()> onComplete);
    void PlayShowSequence(std::function<void()> onComplete);
    void ShowParticles();
    void DestroyParticles();
    std::string MonthSentence() const;
    void SetWindowCanvasesEnabled(bool enabled);
    void ResetRays();
    bool HasInternet() const;
    // The cup with its placeholder flies; `_cupImage` inside it takes the tint.
    Engine::RectTransform* CupMover() const;
    void ApplyToastTexts();
    void CloseToast();
    Engine::Routine AfterSubscribe();

    DailyChallengeCupWindowSettings _settings;
    std::shared_ptr<DailyChallengeController> _root;
    Engine::Handle<Engine::RectTransform> _rootCanvas;
    Engine::Handle<UiElements::ToastController> _toast;
    Engine::Handle<UiElements::ParticleSystemScaleSetter> _particles;
    std::vector<Engine::Handle<Engine::Image>> _rays;
    std::optional<Engine::Sequence> _showSequence;
    std::optional<Engine::Sequence> _flareSequence;
    std::optional<Engine::Tween> _hideToastTween;
    Engine::Coroutine _winAnimation;
    Engine::Coroutine _afterSubscribe;
    std::vector<Base::Subscription> _cupEvents;
    Base::Subscription _collectClick;
    bool _canBeClosed = false;
    bool _isToastOfflineAvailable = true;
    bool _isToastErrorAvailable = true;
    bool _toastHideAnimationInProgress = false;
    bool _needToShowToastAfterSubscribe = false;
};

} // namespace Corvane::Tallyrun::DailyChallenge
