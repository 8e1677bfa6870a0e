/*
 * Plays a won cup's flight from the opener's cup to its place in the window and keeps closing
 * locked until the fade-ins end. PlayShow fills in the text and starts WinAnimation, which puts
 * the parts in their starting state, waits for the end of the frame and hands over to
 * PlayShowSequence; that reveals the canvases and runs one tween sequence. The cup picture's
 * events run beside it: a loaded picture leads to the flares, a failed one to a toast. HideLogic
 * takes back what a show changed, the cup's parent included, so the same window can show again.
 */
#include "daily_challenge/ui/cup_window/DailyChallengeCupWindow.h"

#include "base/Format.h"
#include "core/api/ILocalizationController.h"
#include "daily_challenge/core/root/DailyChallengeContext.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/core/root/DailyChallengeCupsProvider.h"
#include "daily_challenge/core/root/DailyChallengeSoundController.h"
#include "daily_challenge/ui/DailyChallengeUtils.h"
#include "daily_challenge/ui/components/DailyChallengeParticles.h"
#include "daily_challenge/ui/components/DailyChallengeShapes.h"
#include "daily_challenge/ui/components/DailyChallengeUiUtils.h"
#include "daily_challenge/ui/cup/DailyChallengeCupImage.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/image/Image.h"
#include "engine/render/Camera.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "ui/elements/ToastController.h"
#include "ui/elements/effects/ParticleSystemScaleSetter.h"
#include "ui/helpers/StringExtensions.h"
#include "ui/helpers/ToastCardTemplate.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::DailyChallenge {

namespace {

using DailyChallengeShapes::Themed;

Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

std::shared_ptr<Localization::ILocalizationController> Texts() {
    return DailyChallengeContext::GetInstance<Localization::ILocalizationController>();
}

// False when there is no localisation controller, so the description then keeps its normal
// direction.
bool IsArabic() {
    const auto texts = Texts();
    return texts && texts->IsArabic();
}

} // namespace

// Handles to template parts go through Reference, the two particle builders, being plain
// callables, through Field. `_rays`, `_rootCanvas`, `_toast` and `_particles` are absent because
// the window fills them itself at run time.
void DailyChallengeCupWindow::DescribeCopy(Engine::CopyDescription<DailyChallengeCupWindow>& d) {
    using W = DailyChallengeCupWindow;
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&W::_rect)
        .Reference(&W::_content)
        .Reference(&W::_buttonCollect)
        .Reference(&W::_verticalLayoutGroupRect)
        .Reference(&W::_dailyChallengeCupImage)
        .Reference(&W::_cupImage)
        .Reference(&W::_cupRect)
        .Reference(&W::_background)
        .Reference(&W::_windowCanvases)
        .Reference(&W::_title)
        .Reference(&W::_description)
        .Reference(&W::_buttonGroup)
        .Reference(&W::_raysParent)
        .Reference(&W::_flares)
        .Field(&W::_particleSystemPortraitTemplate)
        .Field(&W::_particleSystemLandscapeTemplate);
}

void DailyChallengeCupWindow::OnInit() {
    // Only the canvases go dark; the object stays active, so layout and coroutines can work before
    // anything is seen.
    SetWindowCanvasesEnabled(false);
    _root = DailyChallengeContext::GetInstance<DailyChallengeController>();
    if (DailyChallengeCupImage* cup = _dailyChallengeCupImage.Get(); cup && _root && _root->CupsProvider()) {
        // The function is copied into the lambda, so the cup picture can ask about the network
        // without reaching back into this window. An empty one counts as online, the same rule as
        // in HasInternet.
        const auto has = _root->InitializationData().HasInternet;
        cup->Init(*_root->CupsProvider(), _root->OnContentUpdated(), [has] { return !has || has(); });
    }
    if (Engine::RectTransform* rays = _raysParent.Get()) {
        for (Engine::Image* ray : rays->gameObject()->GetComponentsInChildren<Engine::Image>(true)) {
            _rays.emplace_back(ray);
        }
    }
    // The template builds the rays as transparent white; this gives them the theme's colour, still
    // at alpha 0, so a show has to raise the alpha alone.
    ResetRays();
    // The manager is an interface, so only one that is also a component yields a root canvas.
    // Otherwise the handle stays empty and WinAnimation places the cup on a canvas of zero size.
    if (Manager()) {
        if (auto* component = dynamic_cast<Engine::Component*>(Manager())) {
            _rootCanvas = component->gameObject()->rectTransform();
        }
    }
}

Engine::RectTransform* DailyChallengeCupWindow::CupMover() const {
    DailyChallengeCupImage* cup = _dailyChallengeCupImage.Get();
    return cup ? cup->gameObject()->rectTransform() : nullptr;
}

bool DailyChallengeCupWindow::HasInternet() const {
    // One branch is a temporary, so the conditional makes a copy, and the const reference keeps
    // that copy alive to the end of the method. With no root or no function set, the answer is
    // online.
    const auto& has = _root ? _root->InitializationData().HasInternet : std::function<bool()>{};
    return !has || has();
}

void DailyChallengeCupWindow::SetWindowCanvasesEnabled(bool enabled) {
    for (const auto& canvas : _windowCanvases) {
        if (Engine::Canvas* c = canvas.Get())
            c->SetEnabled(enabled);
    }
}

void DailyChallengeCupWindow::ResetRays() {
    const Engine::Color color =
        WithAlpha(Themed("win_screen_rays_color", Engine::Color(1, 0.85f, 0.4f, 0.5f)), 0);
    for (const auto& ray : _rays) {
        if (Engine::Image* image = ray.Get())
            image->SetColor(color);
    }
}

// Builds the sentence in two steps: the month's own text takes the year, and the result goes into
// the reward text. For March 2024 the month is padded to "03", the key becomes
// "month_03_year_in_sentence", its text receives 2024 and "dc_complete_reward" receives that
// phrase. FixArabic runs once, on the finished sentence. With no localisation controller the keys
// stand in for their texts.
std::string DailyChallengeCupWindow::MonthSentence() const {
    const auto texts = Texts();
    const auto text = [&](const std::string& key) { return texts ? texts->GetValueByKey(key) : key; };
    const std::string monthKey =
        Base::Format("month_{0}_year_in_sentence", Base::Format("{0:00}", _settings.Month.Month()));
    const std::string sentence =
        Base::Format(text("dc_complete_reward"), Base::Format(text(monthKey), _settings.Month.Year()));
    return texts ? UI::StringExtensions::FixArabic(*texts, sentence, false) : sentence;
}

void DailyChallengeCupWindow::PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) {
    // The window is reused, and the flag is still true from the last show if that one reached
    // UnlockClose.
    _canBeClosed = false;
    SetWindowCanvasesEnabled(false);
    if (Engine::RectTransform* column = _verticalLayoutGroupRect.Get())
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    if (Engine::TextComponent* description = _description.Get()) {
        description->SetText(MonthSentence());
        // The window mirrors itself for right-to-left languages: the text
        // is mirrored back to read.
        const Engine::Vector3 scale = description->transform()->localScale();
        description->transform()->SetLocalScale({IsArabic() ? -1.0f : 1.0f, scale.y, scale.z});
    }
    // Runs before LoadCupSprite below, so that whatever it subscribes to the cup picture is
    // already listening when the load reports back.
    if (showLogic)
        showLogic();
    // The flight starts from the locked colour; PlayShowSequence tweens it to the unlocked one
    // while the cup moves.
    if (Engine::Image* cup = _cupImage.Get())
        cup->SetColor(Themed("cup_locked", Engine::Color(0.6f, 0.6f, 0.6f)));
    if (DailyChallengeCupImage* cup = _dailyChallengeCupImage.Get()) {
        cup->gameObject()->SetActive(true);
        cup->LoadCupSprite(_settings.Month);
    }
    // A show that begins while an earlier one still waits for its frame to end must not leave two
    // coroutines moving the same cup.
    StopCoroutine(_winAnimation);
    _winAnimation = StartCoroutine(WinAnimation(std::move(onComplete)));
}

void DailyChallengeCupWindow::ShowLogic(std::function<void()> onComplete) {
    // Drops the last show's subscriptions first; without this a repeated show would handle each
    // cup event twice.
    _cupEvents.clear();
    if (DailyChallengeCupImage* cup = _dailyChallengeCupImage.Get()) {
        _cupEvents.push_back(
            cup->ToastRequest().Subscribe([this](DailyChallengeToastType type) { OnToastRequest(type); }));
        _cupEvents.push_back(cup->CupImageStateChanged().Subscribe(
            [this](bool loaded, bool immediate) { OnCupImageStateChanged(loaded, immediate); }));
    }
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    // Each showing gets a fresh allowance of one toast per kind; OnToastRequest uses it up.
    _isToastOfflineAvailable = true;
    _isToastErrorAvailable = true;
}

// Sets the starting state while the canvases are still off: the faded parts at alpha 0, the cup at
// the opener's place. The tweens begin only after the end of the frame.
Engine::Routine DailyChallengeCupWindow::WinAnimation(std::function<void()> onComplete) {
    const Engine::Color titleColor = Themed("win_screen_title_text_color", Engine::Color::white());
    const Engine::Color descriptionColor =
        Themed("win_screen_description_text_color", Engine::Color::white());
    if (Engine::CanvasGroup* background = _background.Get())
        background->SetAlpha(0);
    if (Engine::TextComponent* title = _title.Get())
        title->SetColor(WithAlpha(titleColor, 0));
    if (Engine::TextComponent* description = _description.Get())
        description->SetColor(WithAlpha(descriptionColor, 0));
    if (Engine::CanvasGroup* buttons = _buttonGroup.Get())
        buttons->SetAlpha(0);
    for (const auto& flare : _flares) {
        if (Engine::CanvasGroup* group = flare.Get())
            group->SetAlpha(0);
    }
    // Over the opener's cup, in the root canvas's own units; the size comes
    // out positive for the mirrored corners of right-to-left languages too.
    if (Engine::RectTransform* cup = CupMover()) {
        const Engine::Rect canvas = _rootCanvas.Get() ? _rootCanvas.Get()->rect() : Engine::Rect{};
        const auto placed =
            DailyChallengeUiUtils::SetRectByCorners(_settings.CupRectCorners, {canvas.width, canvas.height});
        // Minimum and maximum anchors coincide, so the size delta is the cup's actual size and the
        // position counts from the parent's centre. The parent must be the window's root here,
        // which is why HideLogic moves the cup back there.
        cup->SetAnchorMin({0.5f, 0.5f});
        cup->SetAnchorMax({0.5f, 0.5f});
        cup->SetPivot({0.5f, 0.5f});
        cup->SetAnchoredPosition(placed.AnchoredPosition);
        cup->SetSizeDelta(placed.SizeDelta);
    }
    co_yield Engine::WaitForEndOfFrame{};
    PlayShowSequence(std::move(onComplete));
}

// Lays all tweens on one timeline. With the default settings the background is in at 0.4 s, when
// the particles start and `onComplete` runs; the flight and the other fades end at 0.6 s, and
// closing unlocks at 0.4 + 0.6 = 1 s. Missing parts are left out one by one, and the callbacks run
// regardless.
void DailyChallengeCupWindow::PlayShowSequence(std::function<void()> onComplete) {
    using Engine::Ease;
    namespace T = Engine::Tweens;
    Engine::Image* cupImage = _cupImage.Get();
    Engine::RectTransform* cup = CupMover();
    Engine::RectTransform* target = _cupRect.Get();
    const float moving = _settings.CupShowCupMovingDuration;
    const float elements = _settings.CupShowScreenElementsMovingDuration;
    DailyChallengeUtils::SafeKill(_showSequence, true);
    Engine::Sequence sequence = T::NewSequence();
    if (cup && target && cupImage) {
        // The end position is read in the space of the target's parent but applied once the cup is
        // a child of the target. That works while the target sits at (0, 0) with centred anchors,
        // as the template builds it: both then mean the middle of the place.
        sequence.Insert(
            0, T::AnchoredPosition(cup, target->anchoredPosition(), moving).SetEase(Ease::InOutCubic));
        sequence.Insert(0, T::SizeDelta(cup, target->rect().size(), moving).SetEase(Ease::InOutCubic));
        sequence.Insert(
            0, T::GraphicColor(cupImage, Themed("cup_unlocked", Engine::Color(1, 0.8f, 0.2f)), moving)
                   .SetEase(Ease::InOutCubic));
    }
    if (Engine::CanvasGroup* background = _background.Get()) {
        sequence.Insert(0,
                        T::Alpha(background, 1, _settings.CupShowBackFadeDuration).SetEase(Ease::InOutCubic));
    }
    // The theme colour's own alpha is the goal, 0.5 for the fallback, so a theme can make the rays
    // fainter without a change here.
    const float raysAlpha = Themed("win_screen_rays_color", Engine::Color(1, 0.85f, 0.4f, 0.5f)).a;
    for (const auto& ray : _rays) {
        if (Engine::Image* image = ray.Get())
            sequence.Insert(0, T::Alpha(image, raysAlpha, elements));
    }
    for (Engine::Graphic* text :
         {static_cast<Engine::Graphic*>(_title.Get()), static_cast<Engine::Graphic*>(_description.Get())}) {
        if (text)
            sequence.Insert(0, T::Alpha(text, 1, elements).SetEase(Ease::InOutCubic));
    }
    if (Engine::CanvasGroup* buttons = _buttonGroup.Get()) {
        sequence.Insert(0, T::Alpha(buttons, 1, elements).SetEase(Ease::InOutCubic));
    }
    sequence.InsertCallback(_settings.CupShowScreenElementsMovingDelay, [this] { ShowParticles(); });
    sequence.InsertCallback(_settings.CupShowScreenElementsMovingDelay + elements, [this] { UnlockClose(); });
    // Reports the show as complete after 0.4 s, before the flight ends and well before the window
    // can be closed; callers should not read it as the end of the animation.
    sequence.InsertCallback(CupShowAnimationDuration, [onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
    });
    // Linear over the whole timeline leaves each tween's own easing undistorted.
    sequence.SetEase(Ease::Linear);
    sequence.SetLink(gameObject());
    if (cup && target)
        cup->SetParent(target, true);
    if (DailyChallengeCupImage* image = _dailyChallengeCupImage.Get())
        image->SetCupObjectActive(true);
    if (_root && _root->SoundController())
        _root->SoundController()->PlaySound(DailyChallengeSoundType::CupScreenAnimation);
    if (cup && !cup->gameObject()->activeSelf())
        cup->gameObject()->SetActive(true);
    // The window's cup becomes visible and the opener hides its own in the same call, so no frame
    // is drawn between the two with the cup missing.
    SetWindowCanvasesEnabled(true);
    if (_settings.OnHideCup)
        _settings.OnHideCup();
    _showSequence = sequence;
    sequence.Play();
}

// Does nothing while a set of particles exists; HideLogic destroys them, so the next show makes
// its own.
void DailyChallengeCupWindow::ShowParticles() {
    if (!_particles.Get())
        _particles = DailyChallengeParticles::Play(_particleSystemPortraitTemplate,
                                                   _particleSystemLandscapeTemplate, _rect.Get());
}

void DailyChallengeCupWindow::DestroyParticles() {
    DailyChallengeParticles::Destroy(_particles);
}

// Raises the flares from the alpha 0 set by WinAnimation, and only for a picture that has loaded.
// Whether it came immediately makes no difference.
void DailyChallengeCupWindow::OnCupImageStateChanged(bool loaded, bool) {
    if (!loaded)
        return;
    DailyChallengeUtils::SafeKill(_flareSequence, false);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    for (const auto& flare : _flares) {
        if (Engine::CanvasGroup* group = flare.Get()) {
            sequence.Insert(0, Engine::Tweens::Alpha(group, 1, _settings.CupShowScreenElementsMovingDuration)
                                   .SetEase(Engine::Ease::OutCubic));
        }
    }
    sequence.SetEase(Engine::Ease::Linear);
    sequence.SetLink(gameObject());
    _flareSequence = sequence;
}

void DailyChallengeCupWindow::OnBack() {
    if (_canBeClosed && Manager())
        Manager()->Back();
}

// The click sounds even while closing is still locked; OnBack alone decides whether the window
// goes.
void DailyChallengeCupWindow::NextLevel() {
    if (_root && _root->SoundController())
        _root->SoundController()->PlayClick();
    OnBack();
}

// Frees both ways out: the flag lets OnBack through for the collect button, and the new handler
// replaces the empty one that OnSubscribe gave the back key.
void DailyChallengeCupWindow::UnlockClose() {
    _canBeClosed = true;
    if (Manager())
        Manager()->SetOnEscape([this] { OnBack(); });
}

void DailyChallengeCupWindow::OnSubscribe() {
    if (Engine::Button* collect = _buttonCollect.Get())
        _collectClick = collect->onClick().Subscribe([this] { NextLevel(); });
    // The back key waits for the show to unlock closing.
    if (Manager())
        Manager()->SetOnEscape([] {});
    StopCoroutine(_afterSubscribe);
    _afterSubscribe = StartCoroutine(AfterSubscribe());
}

// Delivers a toast that was asked for before the window was subscribed. The request's kind was not
// stored, so it is chosen anew from the network's present state.
Engine::Routine DailyChallengeCupWindow::AfterSubscribe() {
    co_yield Engine::WaitForFrames{1};
    // Checked before the flag is cleared, so an unsubscribed window keeps the request for its next
    // subscription.
    if (!_needToShowToastAfterSubscribe || !IsSubscribed())
        co_return;
    _needToShowToastAfterSubscribe = false;
    OnToastRequest(HasInternet() ? DailyChallengeToastType::error : DailyChallengeToastType::offline);
}

void DailyChallengeCupWindow::OnUnsubscribe() {
    _collectClick = {};
    if (Manager())
        Manager()->SetOnEscape({});
    StopCoroutine(_afterSubscribe);
}

void DailyChallengeCupWindow::HideLogic(std::function<void()> onComplete) {
    // Unsubscribed before the sprite is cleared, so the window does not react to changes its own
    // clean-up causes.
    _cupEvents.clear();
    if (DailyChallengeCupImage* cup = _dailyChallengeCupImage.Get())
        cup->ClearCupSprite();
    if (_settings.OnCloseWindow)
        _settings.OnCloseWindow();
    DailyChallengeUtils::SafeKill(_hideToastTween, false);
    _hideToastTween.reset();
    AbstractWindowViewController::HideLogic(std::move(onComplete));
    DestroyParticles();
    ResetRays();
    // PlayShowSequence left the cup inside its target. It goes back under the window's root, where
    // the next WinAnimation can place it by the opener's corners, and stays inactive until
    // PlayShow turns it on.
    if (Engine::RectTransform* cup = CupMover()) {
        cup->SetParent(transform(), true);
        cup->gameObject()->SetActive(false);
    }
}

// Particles are built for one orientation, so turning the device hides them. The handle stays
// filled, so this showing gets no second set.
void DailyChallengeCupWindow::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    if (UiElements::ParticleSystemScaleSetter* particles = _particles.Get())
        particles->gameObject()->SetActive(false);
    if (UiElements::ToastController* toast = _toast.Get())
        toast->OnOrientationChanged();
}

void DailyChallengeCupWindow::ApplyLocalization(const std::string& languageCode) {
    AbstractWindowViewController::ApplyLocalization(languageCode);
    ApplyToastTexts();
}

// The sequences and the toast timer call back into this window, so they are stopped before the
// base class finishes the teardown.
void DailyChallengeCupWindow::OnDestroy() {
    DailyChallengeUtils::SafeKill(_showSequence, true);
    DailyChallengeUtils::SafeKill(_flareSequence, true);
    DailyChallengeUtils::SafeKill(_hideToastTween, false);
    DestroyParticles();
    AbstractWindowViewController::OnDestroy();
}

} // namespace Corvane::Tallyrun::DailyChallenge
