/*
 * Draws one day of the calendar grid and passes its taps on to the page. SetData binds a day: it
 * derives the state, tells the page if the day is selected, asks for a picture if the cell has a
 * provider, and ends in Redraw. Later changes, such as a tap, a lost selection or a picture that
 * arrives, alter a field and redraw too, so the drawing follows _data, _state, _isSelected and
 * _shownPicture. A picture is on loan from the provider: it goes back when the cell is bound to
 * another date, or at once when it comes too late.
 */
#include "daily_challenge/ui/day/DailyChallengeCalendarDayBehaviour.h"

#include "daily_challenge/api/IDailyChallengeLevelPreviewProvider.h"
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
    // Lists the handles to the template's parts, and a new part belongs here with them. The bound
    // day, the handlers, the provider and the picture are left out.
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
        .Reference(&D::_winStar)
        .Reference(&D::_imageCompleted)
        .Reference(&D::_picturePlaceholder)
        .Reference(&D::_imageSelectionBackCenter);
}

bool DailyChallengeCalendarDayBehaviour::UseDefaultSelection() const {
    // False only for a picture cell whose completed, unlocked day has its picture in hand. The
    // answer can change when a picture arrives, so the page is told at that moment.
    return !(_previewProvider && _state.Completed && !_state.Locked && _shownPicture);
}

void DailyChallengeCalendarDayBehaviour::Swell(Engine::RectTransform* rect, Engine::Vector2 size,
                                               float half) const {
    namespace T = Engine::Tweens;
    // Earlier tweens on the part are ended before its resting size is read, so that they do not go
    // on writing the size this sequence works with.
    T::KillTarget(rect, true);
    // The part fills the cell: its growth is the size less the cell's.
    const Engine::Vector2 rest = rect->sizeDelta();
    const Engine::Vector2 cell = Rect()->rect().size();
    // In a cell 36 wide, a part with a resting delta of 0 and a size of 40 gets 40 - 36 + 0 = 4,
    // which makes it 36 + 4 = 40 wide at the peak.
    const Engine::Vector2 grown{size.x - cell.x + rest.x, size.y - cell.y + rest.y};
    T::NewSequence()
        .Append(T::SizeDelta(rect, grown, half).SetEase(Engine::Ease::InOutCubic))
        .Append(T::SizeDelta(rect, rest, half).SetEase(Engine::Ease::InOutCubic))
        .SetLink(rect->gameObject());
}

void DailyChallengeCalendarDayBehaviour::ShowWinAnimation(float duration) {
    namespace T = Engine::Tweens;
    const float half = duration / 2;
    // A picture cell swells its picture alone and leaves here, so the badge is not switched on
    // over it.
    if (_previewProvider) {
        if (Engine::Image* picture = _imageCompleted.Get())
            Swell(picture->rectTransform(), {WinPictureSize, WinPictureSize}, half);
        return;
    }
    if (Engine::GameObject* badge = _completedBadge.Get())
        badge->SetActive(true);
    if (Engine::RectTransform* background = _completedBadgeBackground.Get()) {
        Swell(background, {WinBadgeSize, WinBadgeSize}, half);
    }
    if (Engine::Image* glow = _winStar.Get()) {
        T::KillTarget(glow, true);
        glow->transform()->SetSiblingIndex(1);
        Engine::Color clear = glow->color();
        // Made clear before it is switched on, so that the glow fades in from nothing and not from
        // the alpha it last had.
        clear.a = 0;
        glow->SetColor(clear);
        glow->gameObject()->SetActive(true);
        T::NewSequence()
            .Append(T::Alpha(glow, 1, half).SetEase(Engine::Ease::InOutCubic))
            .Append(T::Alpha(glow, 0, half).SetEase(Engine::Ease::InOutCubic))
            .OnComplete([handle = _winStar] {
                // The callback holds a copy of the handle and looks the glow up again, because it
                // may be gone when the sequence ends.
                if (Engine::Image* image = handle.Get())
                    image->gameObject()->SetActive(false);
            })
            .SetLink(glow->gameObject());
    }
}

void DailyChallengeCalendarDayBehaviour::HookButton() {
    // SetData comes here at each bind. The check keeps a single subscription; a second one would
    // run OnTap twice for one tap.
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
    // _data still holds the old day here, so this comparison has to come before the assignment
    // below. Binding the same date again keeps the picture.
    if (_previewProvider && _data.Date.Date() != data.Date.Date()) {
        ReturnPicture();
    }
    _data = data;
    _today = today;
    _onClick = std::move(onClick);
    _isSubscribed = std::move(isSubscribed);
    _state = DailyChallengeCalendarDayState::Of(_data, _today);
    // The page is handed this cell, so it is called once data and state are those of the new day.
    // The flag is set after the call, here and in OnTap, so that a DisableSelection on this cell
    // from inside the handler does not undo it.
    if (isSelected && _onClick) {
        _onClick(*this, false);
    }
    _isSelected = isSelected;
    if (_previewProvider) {
        AskForPicture();
    }
    Redraw();
}

// Needs a provider. The picture is unloaded under _pictureDate, the date it was asked for.
// Lowering _pictureAsked also turns away an answer still on its way: the callback in AskForPicture
// then gives that sprite back.
void DailyChallengeCalendarDayBehaviour::ReturnPicture() {
    if (_shownPicture) {
        _previewProvider->UnloadSprite(_pictureDate, _shownPicture);
        _shownPicture.reset();
    }
    if (Engine::Image* picture = _imageCompleted.Get()) {
        picture->SetSprite(nullptr);
        picture->gameObject()->SetActive(false);
    }
    _pictureAsked = false;
}

void DailyChallengeCalendarDayBehaviour::AskForPicture() {
    Engine::GameObject* placeholder = _picturePlaceholder.Get();
    const bool completed = _state.Completed && !_state.Locked;
    // Nothing is asked for an unfinished or locked day, nor twice for one bound date. While the
    // asked flag is up the placeholder is left alone, since an answer may still be due.
    if (!completed || _shownPicture || _pictureAsked) {
        if (placeholder && !_pictureAsked)
            placeholder->SetActive(false);
        return;
    }
    if (Engine::Image* picture = _imageCompleted.Get())
        picture->gameObject()->SetActive(false);
    if (placeholder)
        placeholder->SetActive(true);
    // Flag and date are set before the provider is called: if it answers within the call, the
    // callback already finds them matching.
    _pictureAsked = true;
    _pictureDate = _data.Date;
    const Engine::Handle<DailyChallengeCalendarDayBehaviour> self(this);
    IDailyChallengeLevelPreviewProvider* provider = _previewProvider;
    const Core::DateTime date = _data.Date;
    provider->GetCalendarDayLevelPreview(
        date, [self, provider, date](const std::shared_ptr<Engine::Sprite>& sprite) {
            if (!sprite) {
                return;
            }
            DailyChallengeCalendarDayBehaviour* cell = self.Get();
            // The cell went, or shows another day now: the picture goes back.
            if (!cell || !cell->_pictureAsked || cell->_pictureDate.Date() != date.Date() ||
                cell->_shownPicture) {
                // If the cell asked for 3 March and now shows 5 March, the sprite is unloaded
                // under the captured 3 March. A second answer for a picture already shown goes
                // back the same way.
                provider->UnloadSprite(date, sprite);
                return;
            }
            cell->_shownPicture = sprite;
            if (Engine::Image* picture = cell->_imageCompleted.Get())
                picture->SetSprite(sprite);
            if (Engine::GameObject* waiting = cell->_picturePlaceholder.Get())
                waiting->SetActive(false);
            cell->Redraw();
            // The page is told last, when UseDefaultSelection already takes the new picture into
            // account.
            if (cell->_isSelected && cell->_onUpdateSelection)
                cell->_onUpdateSelection(*cell);
        });
}

void DailyChallengeCalendarDayBehaviour::DisableSelection() {
    _isSelected = false;
    Redraw();
}

void DailyChallengeCalendarDayBehaviour::SetIgnoreProgress(bool value) {
    _data.IgnoreProgressForAnimation = value;
    // _state is worked out from _data and does not follow it by itself. For a past day at progress
    // 1, false turns Completed on and true turns it off.
    _state = DailyChallengeCalendarDayState::Of(_data, _today);
    Redraw();
}

void DailyChallengeCalendarDayBehaviour::OnTap() {
    // _isSubscribed is tested before it is called, because calling an empty std::function throws.
    // A cell without it ignores taps.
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
    // Used when the data has no colour config. The reference below may point to it, so it has to
    // live as long as the method runs.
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
        // Ring and marker share the clamped fill, so that they end at the same place: progress
        // 0.99 becomes 0.975, and the marker turns by -351 degrees.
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
    if (_previewProvider) {
        RedrawPicture(completed);
        return;
    }
    if (Engine::GameObject* badge = _completedBadge.Get()) {
        badge->SetActive(completed);
    }
}

void DailyChallengeCalendarDayBehaviour::RedrawPicture(bool completed) {
    const DailyChallengeCalendarDayColorConfig fallback;
    const DailyChallengeCalendarDayColorConfig& colors = _data.ColorConfig ? *_data.ColorConfig : fallback;
    if (Engine::GameObject* badge = _completedBadge.Get()) {
        badge->SetActive(false);
    }
    const bool pictureShown = completed && _shownPicture;
    if (Engine::Image* picture = _imageCompleted.Get()) {
        picture->gameObject()->SetActive(pictureShown);
    }
    if (Engine::Image* back = _imageSelectionBackCenter.Get()) {
        back->gameObject()->SetActive(!pictureShown);
        // The last fade is stopped first; otherwise two tweens would write the disc's colour when
        // the selection changes again within 0.2 seconds.
        Engine::Tweens::KillTarget(back);
        Engine::Tweens::GraphicColor(
            back, ToEngine(_isSelected ? colors.ColorProgressBarDefault : colors.ColorCalendarBackground),
            0.2f)
            .SetLink(back->gameObject());
    }
}

} // namespace Corvane::Tallyrun::DailyChallenge
