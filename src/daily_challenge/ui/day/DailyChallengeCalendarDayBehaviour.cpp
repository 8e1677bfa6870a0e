#include "daily_challenge/ui/day/DailyChallengeCalendarDayBehaviour.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

#include <string>

namespace Corvane::Tallyrun::DailyChallenge {

namespace {

Engine::Color ToEngine(const DailyChallengeCalendarDayColorConfig::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

} // namespace

void DailyChallengeCalendarDayBehaviour::DescribeCopy(
    Engine::CopyDescription<DailyChallengeCalendarDayBehaviour>& d) {
    using D = DailyChallengeCalendarDayBehaviour;
    d.Base<Engine::Behaviour>()
        .Reference(&D::_button)
        .Reference(&D::_number)
        .Reference(&D::_progressBar)
        .Reference(&D::_progressBack)
        .Reference(&D::_progressFill)
        .Reference(&D::_progressMarker)
        .Reference(&D::_progressMarkerImage)
        .Reference(&D::_completedBadge)
        .Reference(&D::_completedBadgeBackground)
        .Reference(&D::_winStar);
}

void DailyChallengeCalendarDayBehaviour::ShowWinAnimation(float duration) {
    namespace T = Engine::Tweens;
    const float half = duration / 2;
    if (Engine::GameObject* badge = _completedBadge.Get())
        badge->SetActive(true);
    if (Engine::RectTransform* background = _completedBadgeBackground.Get()) {
        T::KillTarget(background, true);
        // The background fills the cell: its growth is the size less the cell's.
        const Engine::Vector2 rest = background->sizeDelta();
        const Engine::Vector2 cell = Rect()->rect().size();
        const Engine::Vector2 grown{WinBadgeSize - cell.x + rest.x, WinBadgeSize - cell.y + rest.y};
        T::NewSequence()
            .Append(T::SizeDelta(background, grown, half).SetEase(Engine::Ease::InOutCubic))
            .Append(T::SizeDelta(background, rest, half).SetEase(Engine::Ease::InOutCubic))
            .SetLink(background->gameObject());
    }
    if (Engine::Image* glow = _winStar.Get()) {
        T::KillTarget(glow, true);
        glow->transform()->SetSiblingIndex(1);
        Engine::Color clear = glow->color();
        clear.a = 0;
        glow->SetColor(clear);
        glow->gameObject()->SetActive(true);
        T::NewSequence()
            .Append(T::Alpha(glow, 1, half).SetEase(Engine::Ease::InOutCubic))
            .Append(T::Alpha(glow, 0, half).SetEase(Engine::Ease::InOutCubic))
            .OnComplete([handle = _winStar] {
                if (Engine::Image* image = handle.Get())
                    image->gameObject()->SetActive(false);
            })
            .SetLink(glow->gameObject());
    }
}

void DailyChallengeCalendarDayBehaviour::HookButton() {
    if (Engine::Button* button = _button.Get(); button && !_tap.Active()) {
        _tap = button->onClick().Subscribe([this] { OnTap(); });
    }
}

Engine::RectTransform* DailyChallengeCalendarDayBehaviour::Rect() const {
    return gameObject()->rectTransform();
}

void DailyChallengeCalendarDayBehaviour::SetData(const DailyChallengeCalendarDayData& data,
                                                 const Core::DateTime& today, bool isSelected,
                                                 ClickHandler onClick, std::function<bool()> isSubscribed) {
    HookButton();
    _data = data;
    _today = today;
    _onClick = std::move(onClick);
    _isSubscribed = std::move(isSubscribed);
    _state = DailyChallengeCalendarDayState::Of(_data, _today);
    if (isSelected && _onClick) {
        _onClick(*this, false);
    }
    _isSelected = isSelected;
    Redraw();
}

void DailyChallengeCalendarDayBehaviour::DisableSelection() {
    _isSelected = false;
    Redraw();
}

void DailyChallengeCalendarDayBehaviour::SetIgnoreProgress(bool value) {
    _data.IgnoreProgressForAnimation = value;
    _state = DailyChallengeCalendarDayState::Of(_data, _today);
    Redraw();
}

void DailyChallengeCalendarDayBehaviour::OnTap() {
    if (_state.Locked || _isSelected || !_isSubscribed || !_isSubscribed()) {
        return;
    }
    if (_onClick) {
        _onClick(*this, true);
    }
    _isSelected = true;
    Redraw();
}

void DailyChallengeCalendarDayBehaviour::Redraw() {
    const DailyChallengeCalendarDayColorConfig fallback;
    const DailyChallengeCalendarDayColorConfig& colors = _data.ColorConfig ? *_data.ColorConfig : fallback;
    const bool completed = _state.Completed && !_state.Locked;
    if (Engine::TextComponent* number = _number.Get()) {
        number->SetText(std::to_string(_data.Date.Day()));
        number->SetFontStyle(_state.Locked ? Engine::FontStyles::Normal : Engine::FontStyles::Bold);
        number->SetColor(ToEngine(_isSelected     ? colors.ColorDaySelected
                                  : _state.Locked ? colors.ColorDayLocked
                                                  : colors.ColorDayUnlocked));
        number->gameObject()->SetActive(!completed);
    }
    if (Engine::GameObject* bar = _progressBar.Get()) {
        bar->SetActive(_state.InProgress);
    }
    if (_state.InProgress) {
        const float fill = DailyChallengeCalendarDayState::Fill(_data.Progress);
        if (Engine::Image* back = _progressBack.Get()) {
            back->SetColor(ToEngine(_isSelected ? colors.ColorProgressBarBackSelected
                                                : colors.ColorProgressBarBackDefault));
        }
        const Engine::Color barColor =
            ToEngine(_isSelected ? colors.ColorProgressBarSelected : colors.ColorProgressBarDefault);
        if (Engine::Image* ring = _progressFill.Get()) {
            ring->SetFillAmount(fill);
            ring->SetColor(barColor);
        }
        if (Engine::Image* marker = _progressMarkerImage.Get()) {
            marker->SetColor(barColor);
        }
        if (Engine::RectTransform* marker = _progressMarker.Get()) {
            marker->SetLocalEulerAngles({0, 0, DailyChallengeCalendarDayState::MarkerRotation(fill)});
        }
    }
    if (Engine::GameObject* badge = _completedBadge.Get()) {
        badge->SetActive(completed);
    }
}

} // namespace Corvane::Tallyrun::DailyChallenge
