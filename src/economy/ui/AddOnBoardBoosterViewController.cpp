/*
 * Places the count badge of the on-board add button and fades the button in and out. The badge
 * position is worked out afresh from three stored flags and the current language, so a new cell
 * and a language change go through the same method. Show and Hide share the two tween members and
 * stop them before they start anything new.
 */
#include "economy/ui/AddOnBoardBoosterViewController.h"

#include "core/api/ILocalizationController.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/AnimationUtils.h"
#include "ui/elements/Constants.h"

namespace Corvane::Tallyrun::Boosters::Views {

void AddOnBoardBoosterViewController::DescribeCopy(
    Engine::CopyDescription<AddOnBoardBoosterViewController>& d) {
    // Only the two handles are listed; the position flags, the tweens and the language
    // subscription are not.
    d.Base<BoosterViewController>()
        .Reference(&AddOnBoardBoosterViewController::_canvasGroup)
        .Reference(&AddOnBoardBoosterViewController::_statusRect);
}

namespace {

const Engine::EaseCurve& AppearScaleCurve() {
    static const Engine::EaseCurve curve = UiElements::AnimationUtils::CreateCurve(0.25f, 0.1f, 0.56f, 2.0f);
    return curve;
}

// Without a localization controller the answer is false, which gives the unmirrored layout.
bool IsArabic() {
    const auto localization = Localization::ILocalizationController::Instance();
    return localization && localization->IsArabic();
}

} // namespace

void AddOnBoardBoosterViewController::Awake() {
    ApplyStatusCountPos();
    if (const auto localization = Localization::ILocalizationController::Instance()) {
        // The callback holds a bare this, so the subscription is kept in a member and dropped in
        // OnDestroy.
        _languageChanged = localization->OnLanguageChange().Subscribe([this] { ApplyStatusCountPos(); });
    }
}

void AddOnBoardBoosterViewController::SetStatusCountPos(bool isFirstRow, bool isRightRow, bool isTablet) {
    _isFirstRow = isFirstRow;
    _isRightRow = isRightRow;
    _isTablet = isTablet;
    ApplyStatusCountPos();
}

void AddOnBoardBoosterViewController::ApplyStatusCountPos() {
    Engine::RectTransform* status = _statusRect.Get();
    if (!status) {
        return;
    }
    float x = posX;
    if (_isRightRow) {
        // In the rightmost column x is -4 on a phone and -2 on a tablet; Arabic turns these into 4
        // and 2. In other columns x stays at posX and the language does not matter.
        x = -(_isTablet ? offsetXTablet : offsetXPhone);
        if (IsArabic()) {
            x = -x;
        }
    }
    const float y = _isFirstRow ? -offsetY : posY;
    status->SetAnchoredPosition({x, y});
}

void AddOnBoardBoosterViewController::StopTweens() {
    _fade.Kill();
    _scale.Kill();
}

void AddOnBoardBoosterViewController::Show(bool isImmediately) {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) {
        return;
    }
    // Comes before both branches: a tween still running would overwrite the values set below.
    StopTweens();
    if (isImmediately) {
        transform()->SetLocalScale({1, 1, 1});
        group->SetAlpha(1);
        return;
    }
    // Only the scale is reset. The alpha is left alone, so a Show that interrupts a Hide does not
    // blink to transparent first.
    transform()->SetLocalScale({0.9f, 0.9f, 1});
    _fade = Engine::Tweens::Alpha(group, 1, AnimationTime);
    _fade.SetEase(UiElements::Constants::DefaultCurve()).SetLink(gameObject());
    _scale = Engine::Tweens::LocalScale(transform(), Engine::Vector3{1, 1, 1}, AnimationTime);
    _scale.SetEase(AppearScaleCurve()).SetLink(gameObject());
}

void AddOnBoardBoosterViewController::Hide(bool isImmediately) {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) {
        return;
    }
    StopTweens();
    if (isImmediately) {
        group->SetAlpha(0);
        return;
    }
    // The scale is not animated or reset here; the next Show sets it.
    _fade = Engine::Tweens::Alpha(group, 0, AnimationTime);
    _fade.SetEase(UiElements::Constants::DefaultCurve()).SetLink(gameObject());
}

void AddOnBoardBoosterViewController::OnDestroy() {
    StopTweens();
    _languageChanged = {};
    BoosterViewController::OnDestroy();
}

} // namespace Corvane::Tallyrun::Boosters::Views
