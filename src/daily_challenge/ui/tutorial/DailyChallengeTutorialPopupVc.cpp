/*
 * Runs the tutorial popup: a strip of equally wide pages that the button, the paginator and drags
 * move by one slide at a time. Open stores the settings and captions, and ShowLogic then builds
 * the pages and goes to the start slide. The input handlers change _currentSlideIndex and hand it
 * to MoveContentToSlideIndex, which brings the dots, the caption and the strip's position in line
 * with it. _scrollAnimation holds the running scroll, and _isAborted tells whether the last drag
 * cut one short.
 */
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialPopupVc.h"

#include "core/api/ILocalizationController.h"
#include "daily_challenge/core/root/DailyChallengeContext.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/core/root/DailyChallengeSoundController.h"
#include "daily_challenge/ui/DailyChallengeUtils.h"
#include "daily_challenge/ui/tutorial/DailyChallengePaginator.h"
#include "daily_challenge/ui/tutorial/DailyChallengePopupScaler.h"
#include "daily_challenge/ui/tutorial/DailyChallengePopupVcAnimation.h"
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialPopupButton.h"
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialSlider.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/DragListener.h"
#include "ui/helpers/StringExtensions.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>

namespace Corvane::Tallyrun::DailyChallenge {

namespace {

bool IsArabic() {
    const auto texts = DailyChallengeContext::GetInstance<Localization::ILocalizationController>();
    return texts && texts->IsArabic();
}

} // namespace

void DailyChallengeTutorialPopupVc::DescribeCopy(Engine::CopyDescription<DailyChallengeTutorialPopupVc>& d) {
    using W = DailyChallengeTutorialPopupVc;
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&W::_animation)
        .Reference(&W::_title)
        .Reference(&W::_contentRt)
        .Reference(&W::_slider)
        .Reference(&W::_dragListener)
        .Reference(&W::_paginator)
        .Reference(&W::_button)
        .Reference(&W::_scaler);
}

std::pair<std::string, bool> DailyChallengeTutorialPopupVc::GetTranslation(const std::string& key) const {
    const auto texts = DailyChallengeContext::GetInstance<Localization::ILocalizationController>();
    // Without a localization controller the key itself comes back, marked as not Arabic.
    if (!texts)
        return {key, false};
    return {UI::StringExtensions::FixArabic(*texts, texts->GetValueByKey(key), false), IsArabic()};
}

void DailyChallengeTutorialPopupVc::Open(const DailyChallengeTutorialSettings& value) {
    _root = DailyChallengeContext::GetInstance<DailyChallengeController>();
    _settings = value;
    _localizedTitle = GetTranslation("dc_tutorial_title").first;
    _localizedButtonNext = GetTranslation("dc_tutorial_continue").first;
    _localizedButtonDone = GetTranslation("dc_tutorial_ok").first;
    ConfigureWidth();
    // The captions have to be in place before ShowLogic, whose first move sets the button's state
    // and so picks one.
    if (DailyChallengeTutorialPopupButton* button = _button.Get()) {
        button->Setup({{CommonTutorialButtonStates::Next, _localizedButtonNext},
                       {CommonTutorialButtonStates::Done, _localizedButtonDone}});
    }
}

void DailyChallengeTutorialPopupVc::ConfigureWidth() {
    if (DailyChallengePopupScaler* scaler = _scaler.Get()) {
        const Engine::Transform* parent = transform()->parent();
        // A missing parent is passed on as null, for which the scaler falls back to its maximum
        // width.
        scaler->ConfigureWidth(parent ? parent->gameObject()->rectTransform() : nullptr);
    }
}

void DailyChallengeTutorialPopupVc::InitShowHideAnimations() {
    _showAnimation = _animation.Get();
    _hideAnimation = _animation.Get();
}

void DailyChallengeTutorialPopupVc::ShowLogic(std::function<void()> onComplete) {
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    // Again as it shows: a window opened in the frame its canvas was made
    // saw the canvas before its first layout.
    ConfigureWidth();
    DailyChallengeTutorialSlider* slider = _slider.Get();
    DailyChallengePopupScaler* scaler = _scaler.Get();
    // The pages are laid out to this width and MoveContentToSlideIndex steps by the same one, so
    // the two fallbacks must agree.
    const float width = scaler ? scaler->Width() : 327;
    const float height = slider ? slider->ShowPages(
                                      _settings.Pages.Pages,
                                      [this](const std::string& key) { return GetTranslation(key); }, width)
                                : 0;
    // Read after ShowPages has been given the pages; the paginator and the clamp below depend on
    // it.
    _slidesCount = slider ? slider->PagesCount() : 0;
    if (DailyChallengePaginator* paginator = _paginator.Get())
        paginator->Configure(_slidesCount);
    // With three pages a start index of 7 becomes 2 and -1 becomes 0; without pages it is 0.
    _currentSlideIndex = std::clamp(_settings.StartIndex, 0, std::max(0, _slidesCount - 1));
    MoveContentToSlideIndex(_currentSlideIndex, false);
    if (Engine::TextComponent* title = _title.Get()) {
        // Set before preferredHeight is read below, as the title's height follows its text.
        title->SetText(_localizedTitle);
        const Engine::Vector3 scale = title->transform()->localScale();
        // Written on each show, so the sign follows the current language; y and z are kept.
        title->transform()->SetLocalScale({IsArabic() ? -1.0f : 1.0f, scale.y, scale.z});
        if (scaler)
            scaler->ConfigureHeight(title->preferredHeight(), height);
    }
}

void DailyChallengeTutorialPopupVc::MoveContentToSlideIndex(int index, bool animated) {
    if (DailyChallengePaginator* paginator = _paginator.Get())
        paginator->Select(index);
    if (DailyChallengeTutorialPopupButton* button = _button.Get()) {
        button->Set(index + 1 == _slidesCount ? CommonTutorialButtonStates::Done
                                              : CommonTutorialButtonStates::Next);
    }
    Engine::RectTransform* content = _contentRt.Get();
    if (!content)
        return;
    // Starts from wherever the strip is now, so the scroll after a drag or a cut scroll goes on
    // without a jump.
    const Engine::Vector2 start = content->anchoredPosition();
    const float width = _scaler.Get() ? _scaler.Get()->Width() : 327;
    // The strip moves left for later slides: index 2 at width 327 ends at x -654.
    const Engine::Vector2 end{-static_cast<float>(index) * width, 0};
    DailyChallengeUtils::SafeKill(_scrollAnimation, false);
    _scrollAnimation.reset();
    if (!animated) {
        content->SetAnchoredPosition(end);
        return;
    }
    // The tween runs from 0 to 1 and the callback turns that into a position. Its completion
    // empties _scrollAnimation, so a later drag is not taken for one that cut a scroll short.
    _scrollAnimation = Engine::Tweens::Value(0, 1, ScrollSeconds,
                                             [handle = _contentRt, start, end](float value) {
                                                 const float t = std::clamp(value, 0.0f, 1.0f);
                                                 if (Engine::RectTransform* rect = handle.Get()) {
                                                     rect->SetAnchoredPosition(start + (end - start) * t);
                                                 }
                                             })
                           .SetEase(Engine::Ease::OutQuad)
                           .SetIgnoreTimeScale(true)
                           .SetLink(gameObject())
                           .OnComplete([this] { _scrollAnimation.reset(); });
}

void DailyChallengeTutorialPopupVc::PlayClick() const {
    if (_root && _root->SoundController())
        _root->SoundController()->PlayClick();
}

void DailyChallengeTutorialPopupVc::MoveToNextSlide() {
    // Moving on from the last slide does nothing, unless the last drag cut a scroll short: the
    // strip may then stand between slides and is sent back to the current one.
    if (_currentSlideIndex + 1 < _slidesCount) {
        ++_currentSlideIndex;
        PlayClick();
        MoveContentToSlideIndex(_currentSlideIndex, true);
    } else if (_isAborted) {
        MoveContentToSlideIndex(_currentSlideIndex, true);
    }
}

void DailyChallengeTutorialPopupVc::MoveToPreviousSlide() {
    if (_currentSlideIndex - 1 >= 0) {
        --_currentSlideIndex;
        PlayClick();
        MoveContentToSlideIndex(_currentSlideIndex, true);
    } else if (_isAborted) {
        MoveContentToSlideIndex(_currentSlideIndex, true);
    }
}

void DailyChallengeTutorialPopupVc::OnActiveButtonPressed() {
    // Before the last slide the press moves on; on it, or without slides, it closes the popup
    // through the window manager.
    if (_currentSlideIndex + 1 < _slidesCount) {
        MoveToNextSlide();
        return;
    }
    PlayClick();
    if (Manager())
        Manager()->Back();
}

void DailyChallengeTutorialPopupVc::OnDragStarted() {
    if (_scrollAnimation) {
        // Asked before the kill, after which the scroll can no longer tell.
        _isAborted = _scrollAnimation->IsPlaying();
        DailyChallengeUtils::SafeKill(_scrollAnimation, false);
        _scrollAnimation.reset();
    } else {
        _isAborted = false;
    }
    // Taken after the scroll is stopped, so OnDragEnded measures the drag alone.
    if (Engine::RectTransform* content = _contentRt.Get())
        _contentStartPosition = content->anchoredPosition();
}

void DailyChallengeTutorialPopupVc::OnDragEnded() {
    const Engine::RectTransform* content = _contentRt.Get();
    // Any distance counts. From -327 to -300 d is 27: the strip went right, which asks for the
    // previous slide.
    const float d = content ? content->anchoredPosition().x - _contentStartPosition.x : 0;
    if (d > 0) {
        MoveToPreviousSlide();
    } else if (d < 0) {
        MoveToNextSlide();
    } else if (_isAborted) {
        // The drag left the strip where it was, but it stopped a scroll that still has to finish.
        MoveContentToSlideIndex(_currentSlideIndex, true);
    }
    _contentStartPosition = {};
}

void DailyChallengeTutorialPopupVc::OnSubscribe() {
    // Subscribing twice must not leave two handlers for one click.
    _subscriptions.clear();
    if (DailyChallengeTutorialPopupButton* button = _button.Get(); button && button->Button()) {
        _subscriptions.push_back(button->Button()->onClick().Subscribe([this] { OnActiveButtonPressed(); }));
    }
    if (UiElements::DragListener* drag = _dragListener.Get()) {
        _subscriptions.push_back(drag->DragStarted.Subscribe([this] { OnDragStarted(); }));
        _subscriptions.push_back(drag->DragEnded.Subscribe([this] { OnDragEnded(); }));
    }
    if (DailyChallengePaginator* paginator = _paginator.Get()) {
        _subscriptions.push_back(paginator->OnPaginatorClick().Subscribe(
            [this](bool forward) { forward ? MoveToNextSlide() : MoveToPreviousSlide(); }));
    }
    if (Manager())
        Manager()->SetOnEscape([this] { OnBackButtonPressed(); });
}

void DailyChallengeTutorialPopupVc::OnUnsubscribe() {
    _subscriptions.clear();
    // The escape handler holds this, so it is taken back with the subscriptions.
    if (Manager())
        Manager()->SetOnEscape({});
}

void DailyChallengeTutorialPopupVc::HideLogic(std::function<void()> onComplete) {
    // Raised before the base runs, so AfterHide finds it even if the base gets there within this
    // call.
    _isRealHide = true;
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void DailyChallengeTutorialPopupVc::AfterHide() {
    if (_isRealHide) {
        if (DailyChallengeTutorialSlider* slider = _slider.Get())
            slider->ClearPages();
        DailyChallengeUtils::SafeKill(_scrollAnimation, false);
        _scrollAnimation.reset();
    }
    AbstractWindowViewController::AfterHide();
}

void DailyChallengeTutorialPopupVc::OnDestroy() {
    // The scroll's completion uses this, so it has to stop before the object goes.
    DailyChallengeUtils::SafeKill(_scrollAnimation, false);
    AbstractWindowViewController::OnDestroy();
}

} // namespace Corvane::Tallyrun::DailyChallenge
