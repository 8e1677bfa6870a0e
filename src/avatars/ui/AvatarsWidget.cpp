/*
 * Runs the result screen's card for the next basic avatar: its rule, its progress and a retry when
 * the picture could not load. The host calls SetRoot, Initialize, Show and then LaunchAnimation;
 * Subscribe and Unsubscribe decide whether taps count. Show draws the progress the card displayed
 * last time and marks the new progress as seen, and LaunchAnimation moves the bar from the one to
 * the other. `_model` is the avatar on display, shared by the animation and the retry.
 */
#include "avatars/ui/AvatarsWidget.h"

#include "avatars/core/AvatarsController.h"
#include "avatars/core/AvatarsDataController.h"
#include "avatars/core/AvatarsLocalizationController.h"
#include "avatars/protocol/AvatarsDataModel.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <utility>

namespace Corvane::Avatars {

namespace {

// The first rule of an avatar: the widget shows one.
const AvatarBasicModelProgress* FirstProgress(const AvatarBasicModel& model) {
    return model.Progress.Count() > 0 ? &model.Progress.EntryAt(0).second : nullptr;
}

// The key picks the rule's text: key 3 gives "um_avatars_rule_3". Show has already turned away a
// model without rules, so the 0 is not reached from there.
std::uint32_t FirstKey(const AvatarBasicModel& model) {
    return model.Progress.Count() > 0 ? model.Progress.EntryAt(0).first : 0;
}

// A requirement of 0 counts as fulfilled and avoids a division by zero. The result is not capped:
// 3 of 10 gives 0.3, 12 of 10 gives 1.2.
float Ratio(std::uint32_t current, std::uint32_t required) {
    return required == 0 ? 1.0f : static_cast<float>(current) / static_cast<float>(required);
}

} // namespace

void AvatarsWidget::DescribeCopy(Engine::CopyDescription<AvatarsWidget>& d) {
    // Run-time state such as `_isInitialized` is not listed, so run Initialize on a copy before
    // showing it.
    d.Base<Engine::Behaviour>()
        .Reference(&AvatarsWidget::_canvasGroup)
        .Reference(&AvatarsWidget::_rectTransform)
        .Reference(&AvatarsWidget::_title)
        .Reference(&AvatarsWidget::_rule)
        .Reference(&AvatarsWidget::_progress)
        .Reference(&AvatarsWidget::_progressBar)
        .Reference(&AvatarsWidget::_spriteContainer)
        .Reference(&AvatarsWidget::_button)
        .Reference(&AvatarsWidget::_avatarCanvasGroup)
        .Field(&AvatarsWidget::_root)
        .Field(&AvatarsWidget::_defaultAvatar)
        .Field(&AvatarsWidget::_isInternet);
}

void AvatarsWidget::SetRoot(AvatarsController* root, std::shared_ptr<Engine::Sprite> defaultAvatar) {
    _root = root;
    _defaultAvatar = std::move(defaultAvatar);
}

// When the module lacks one of these controllers the widget stays uninitialized: Show then only
// hides it and reports that, and LaunchAnimation goes straight to its callback. The other methods
// rely on this check and use the controllers without testing them again.
void AvatarsWidget::Initialize(const std::any&) {
    if (_root == nullptr || _root->Basic() == nullptr || _root->DataController() == nullptr ||
        _root->LocalizationController() == nullptr) {
        return;
    }
    _enabledFocusToWidget = _root->Settings().EnabledFocusToWidget;
    if (AvatarsSpriteContainer* container = _spriteContainer.Get()) {
        container->Init(*_root, _defaultAvatar);
    }
    _isInitialized = true;
    _root->PreloadBasicAvatars();
}

std::string AvatarsWidget::Text(const char* key) const {
    return _root->LocalizationController()->GetValueByKey(key, true);
}

void AvatarsWidget::SetProgressText(std::uint32_t current, std::uint32_t required) {
    if (Engine::TextComponent* text = _progress.Get()) {
        text->SetText(_root->LocalizationController()->GetProgressTextLocalized(current, required));
    }
}

void AvatarsWidget::SetBar(float value) {
    if (AvatarsProgressBar* bar = _progressBar.Get()) {
        bar->SetProgress(value);
    }
}

void AvatarsWidget::Show() {
    if (!_isInitialized) {
        gameObject()->SetActive(false);
        // Fired although nothing was visible, so a host waiting for the card to go away can carry
        // on. The case without a model below does the same.
        _onHide.Invoke();
        return;
    }
    if (_isShown) {
        return;
    }
    _model = _root->DataController()->GetCurrentBasicAvatarModel(true);
    const AvatarBasicModelProgress* progress = _model ? FirstProgress(*_model) : nullptr;
    if (progress == nullptr) {
        _model = nullptr;
        gameObject()->SetActive(false);
        _onHide.Invoke();
        return;
    }
    gameObject()->SetActive(true);
    if (Engine::TextComponent* title = _title.Get()) {
        title->SetText(Text("um_avatars_next_avatar"));
    }
    if (Engine::TextComponent* rule = _rule.Get()) {
        rule->SetText(Text(("um_avatars_rule_" + std::to_string(FirstKey(*_model))).c_str()));
    }
    _isNoInternet = false;
    if (AvatarsSpriteContainer* container = _spriteContainer.Get()) {
        // Subscribing before the request means that a result delivered during RequestAvatar still
        // reaches OnAvatarLoaded.
        _avatarLoaded = container->AvatarLoaded().Subscribe(
            [this](AvatarRequestResult result) { OnAvatarLoaded(result); });
        container->RequestAvatar(_model);
    }
    SetBar(Ratio(progress->CurrentOnWidget, progress->Required));
    SetProgressText(progress->CurrentOnWidget, progress->Required);
    _hasAnimation = _model->HasNewProgressOnWidget();
    _isNeedFocusForAnimation = _enabledFocusToWidget && _hasAnimation;
    // Has to follow the lines above: the bar, the text and `_hasAnimation` compare against the
    // progress last seen on the card, which this call brings up to date. Done earlier, there would
    // be nothing left to animate.
    _root->DataController()->GetBasicModel(_model->Id)->UpdateLastWidgetProgress();
    _root->DataController()->Save();
    // Set before the event, so a listener that calls Hide at once is not turned away.
    _isShown = true;
    _onShow.Invoke();
}

void AvatarsWidget::Hide() {
    if (!_isInitialized || !_isShown) {
        return;
    }
    // Stops the animation where it is. The tap subscription is left alone here; Unsubscribe ends
    // it.
    _sequence.Kill();
    _avatarLoaded = {};
    gameObject()->SetActive(false);
    _isShown = false;
    _onHide.Invoke();
}

// Taps matter only after a failed load. Called before the result is in, this just records the
// wish, and OnAvatarLoaded attaches the button later, so either order works.
void AvatarsWidget::Subscribe() {
    if (!_isInitialized || _isSubscribed) {
        return;
    }
    if (_isNoInternet) {
        ListenToButton();
    }
    _isSubscribed = true;
}

void AvatarsWidget::Unsubscribe() {
    if (!_isInitialized || !_isSubscribed) {
        return;
    }
    _buttonClick = {};
    _isSubscribed = false;
}

void AvatarsWidget::ListenToButton() {
    if (Engine::Button* button = _button.Get()) {
        _buttonClick = button->onClick().Subscribe([this] { OnButtonClick(); });
    }
}

// Handles one result per request and then stops listening. Only a missing connection changes the
// title and makes the card tappable.
void AvatarsWidget::OnAvatarLoaded(AvatarRequestResult result) {
    _avatarLoaded = {};
    _buttonClick = {};
    _isNoInternet = result == AvatarRequestResult::NoInternet;
    if (_isNoInternet) {
        if (Engine::TextComponent* title = _title.Get()) {
            title->SetText(Text("um_avatars_next_avatar_no_internet"));
        }
        if (_isSubscribed) {
            ListenToButton();
        }
    }
}

void AvatarsWidget::ShowNoInternetToast() {
    if (IAvatarsAdapter* adapter = _root->Setup().AvatarsAdapter) {
        adapter->ShowToast(Text("um_avatars_toast_no_internet_title"),
                           Text("um_avatars_toast_no_internet_description"));
    }
}

void AvatarsWidget::OnButtonClick() {
    AvatarsSpriteContainer* container = _spriteContainer.Get();
    if (container == nullptr || container->IsLoading()) {
        return;
    }
    // A missing `_isInternet` callback counts as offline, so the tap ends in the toast without a
    // request.
    _isNoInternet = !(_isInternet && _isInternet());
    if (_isNoInternet) {
        ShowNoInternetToast();
        return;
    }
    // Replaces the subscription from Show or an earlier tap, so one callback answers each retry.
    // Still offline, it shows the toast and keeps the button live; with any other result it drops
    // the button and restores the title.
    _avatarLoaded = container->AvatarLoaded().Subscribe([this](AvatarRequestResult result) {
        _avatarLoaded = {};
        _isNoInternet = result == AvatarRequestResult::NoInternet;
        if (_isNoInternet) {
            ShowNoInternetToast();
            return;
        }
        _buttonClick = {};
        if (Engine::TextComponent* title = _title.Get()) {
            title->SetText(Text("um_avatars_next_avatar"));
        }
    });
    container->RequestAvatar(_model);
}

// With nothing to animate, `onComplete` runs before this returns, so the host's next step does not
// depend on there being new progress.
void AvatarsWidget::LaunchAnimation(std::function<void()> onComplete) {
    const AvatarBasicModelProgress* progress =
        _isInitialized && _hasAnimation && _model ? FirstProgress(*_model) : nullptr;
    if (progress == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // The start value comes from the bar, because Show has already marked the model's progress as
    // seen. With 2 of 5 drawn and 4 reached, the bar runs from 0.4 to 0.8 and the text counts from
    // 2 to 4.
    const float p0 = _progressBar.Get() ? _progressBar.Get()->Progress() : 0;
    const std::uint32_t current = progress->Current;
    const std::uint32_t required = progress->Required;
    const float p1 = Ratio(current, required);
    _sequence.Kill();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Insert(0, Engine::Tweens::Value(p0, p1, FillDuration, [this, required](float v) {
                        SetBar(v);
                        SetProgressText(
                            static_cast<std::uint32_t>(std::floor(static_cast<float>(required) * v)),
                            required);
                    }));
    // The same call as in Show can give another avatar now that the progress is marked. The swap
    // needs the shown avatar complete, a different next one with a rule, and a group to fade;
    // otherwise the bar just fills.
    const AvatarBasicModel* next = _root->DataController()->GetCurrentBasicAvatarModel(true);
    const AvatarBasicModelProgress* nextProgress = next ? FirstProgress(*next) : nullptr;
    Engine::CanvasGroup* avatar = _avatarCanvasGroup.Get();
    Engine::Transform* avatarTransform = avatar ? avatar->transform() : nullptr;
    if (current >= required && nextProgress != nullptr && next != _model && avatar != nullptr) {
        const std::uint32_t nextRequired = nextProgress->Required;
        sequence.Insert(SwapOutAt, Engine::Tweens::Alpha(avatar, 0, SwapDuration));
        sequence.Insert(SwapOutAt, Engine::Tweens::LocalScale(avatarTransform, 0.0f, SwapDuration));
        sequence.InsertCallback(SwapInAt, [this, next] {
            // From here a retry tap asks for the new avatar's picture, not the finished one's.
            _model = next;
            if (AvatarsSpriteContainer* container = _spriteContainer.Get()) {
                container->RequestAvatar(next);
            }
        });
        sequence.Insert(SwapInAt,
                        Engine::Tweens::Alpha(avatar, 1, SwapDuration).SetEase(Engine::Ease::OutBack));
        sequence.Insert(
            SwapInAt,
            Engine::Tweens::LocalScale(avatarTransform, 1.0f, SwapDuration).SetEase(Engine::Ease::OutBack));
        sequence.Insert(SwapInAt, Engine::Tweens::Value(p0, 0, DrainDuration, [this, nextRequired](float v) {
                            SetBar(v);
                            SetProgressText(
                                static_cast<std::uint32_t>(std::floor(static_cast<float>(nextRequired) * v)),
                                nextRequired);
                        }));
        sequence.OnComplete([this, avatar, avatarTransform, nextRequired, onComplete] {
            avatar->SetAlpha(1);
            avatarTransform->SetLocalScale({1, 1, 1});
            SetProgressText(0, nextRequired);
            SetBar(0);
            // The host opens the reward screen of the avatar shown complete.
            if (onComplete) {
                onComplete();
            }
        });
    } else {
        const bool mirrored = _root->LocalizationController()->IsArabic();
        sequence.OnComplete([this, avatar, avatarTransform, current, required, p1, mirrored, onComplete] {
            if (avatar != nullptr) {
                avatar->SetAlpha(1);
                avatarTransform->SetLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
            }
            // Writes the exact numbers once more, since rounding down a float product during the
            // tween could end one short.
            SetProgressText(current, required);
            SetBar(p1);
            if (onComplete) {
                onComplete();
            }
        });
    }
    // The tweens and callbacks hold `this` and raw pointers to the avatar's parts, so the sequence
    // is tied to the card's object.
    sequence.SetLink(gameObject());
    _sequence = sequence;
}

void AvatarsWidget::OnDestroy() {
    // The subscriptions' callbacks hold `this`, so they must end with the widget, even when Hide
    // was not called.
    _sequence.Kill(true);
    _avatarLoaded = {};
    _buttonClick = {};
}

} // namespace Corvane::Avatars
