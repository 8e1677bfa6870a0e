/*
 * Fills a reusable cell for one cup in two steps. SetData writes the texts and the bar's share,
 * subscribes to the tap and passes the award to the base class; AfterSetSprite then colours and
 * reveals the parts in their completed or in-progress look. OnAwardClick reads the award back from
 * the base class, and Deactivate drops the tap and hides the parts for the next use.
 */
#include "awards/ui/rows/ChallengeCellView.h"

#include "awards/records/AwardChallengeModel.h"
#include "awards/ui/rows/AwardsPalette.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace Corvane::Awards::UI {

namespace {
// A part that was not supplied is skipped. Takes handles to components; `_progressGO` is already a
// GameObject, so its callers switch it directly.
template <typename T> void Show(const Engine::Handle<T>& part, bool on) {
    if (T* object = part.Get()) {
        object->gameObject()->SetActive(on);
    }
}
} // namespace

// `_services` goes over as a plain pointer, so copies share the one object. `_click` is left out:
// a copy subscribes to its own button in its own SetData.
void ChallengeCellView::DescribeCopy(Engine::CopyDescription<ChallengeCellView>& d) {
    d.Base<AwardsCellAbstract>()
        .Field(&ChallengeCellView::_services)
        .Reference(&ChallengeCellView::_textTitle)
        .Reference(&ChallengeCellView::_textProgress)
        .Reference(&ChallengeCellView::_progressBar)
        .Reference(&ChallengeCellView::_progressGO)
        .Reference(&ChallengeCellView::_completedIcon)
        .Reference(&ChallengeCellView::_completedIconMark)
        .Reference(&ChallengeCellView::_button);
}

void ChallengeCellView::Setup(IAwardCellServices& services, SkeletonsCellController* skeletons,
                              Engine::Image* icon, Parts parts) {
    AwardsCellAbstract::Setup(services, skeletons, icon);
    _services = &services;
    _textTitle = parts.Title;
    _textProgress = parts.Progress;
    _progressBar = parts.Bar;
    _progressGO = parts.ProgressObject;
    _completedIcon = parts.CompletedIcon;
    _completedIconMark = parts.CompletedMark;
    _button = parts.Button;
}

// Null when the cell has no award or holds one of another kind.
const DataModels::AwardChallengeModel* ChallengeCellView::AwardChallenge() const {
    return dynamic_cast<const DataModels::AwardChallengeModel*>(Award().get());
}

// 30 of 30 is completed and 29 of 30 is not. A required value of 0 never counts as completed, so 0
// of 0 keeps the in-progress look.
bool ChallengeCellView::IsCompleted() const {
    const DataModels::AwardChallengeModel* cup = AwardChallenge();
    return cup && cup->RequiredValue != 0 && cup->CurrentValue == cup->RequiredValue;
}

void ChallengeCellView::SetData(const IAwardPictures::Award& award) {
    // Rebinding drops the previous subscription, so a reused cell never
    // answers one tap twice.
    _click = {};
    // Casts the argument rather than calling AwardChallenge(), because the base class receives
    // this award only at the end. Another kind of award, or a cell without services, skips the
    // cup's texts and gets no tap.
    const auto* cup = dynamic_cast<const DataModels::AwardChallengeModel*>(award.get());
    if (!cup || !_services) {
        AwardsCellAbstract::SetData(award);
        return;
    }
    const IAwardCellServices& services = *_services;
    if (SkeletonsCellController* skeletons = Skeletons()) {
        skeletons->Activate(services.Palette());
    }
    const bool completed = cup->RequiredValue != 0 && cup->CurrentValue == cup->RequiredValue;
    if (Engine::TextComponent* progress = _textProgress.Get()) {
        if (completed) {
            progress->SetText(services.DcCompletedText());
        } else {
            // Only an unfinished cup sets the bar, since AfterSetSprite hides it for a completed
            // one. 12 of 30 gives 0.4; a required value of 0 gives 0 instead of a division by
            // zero.
            if (ProgressBar* bar = _progressBar.Get()) {
                const float share = cup->RequiredValue == 0 ? 0.0f
                                                            : static_cast<float>(cup->CurrentValue) /
                                                                  static_cast<float>(cup->RequiredValue);
                bar->SetProgress(share, services.ShowProgressOnZero());
            }
            progress->SetText(services.ProgressText(*cup));
        }
    }
    if (Engine::TextComponent* title = _textTitle.Get()) {
        title->SetText(services.MonthTitle(services.MonthParam(cup->AwardId())));
    }
    if (Engine::Button* button = _button.Get()) {
        // The callback holds a bare `this`, so the subscription is kept in a member that SetData
        // and Deactivate can drop.
        _click = button->onClick().Subscribe([this] { OnAwardClick(); });
    }
    // Comes last because IAwardPictures may call back at once: the texts and the tap must be ready
    // before the picture is.
    AwardsCellAbstract::SetData(award);
}

// Reads the palette straight from `_services`, so Setup must have run. Both branches set the
// icon's colour, the marks, the bar's visibility and the text's position, because a reused cell
// keeps whatever its last cup left.
void ChallengeCellView::AfterSetSprite() {
    const AwardsPalette& palette = _services->Palette();
    if (Engine::TextComponent* title = _textTitle.Get()) {
        title->SetColor(palette.Get(PaletteKey::Label));
        title->gameObject()->SetActive(true);
    }
    Engine::Image* icon = Icon();
    Engine::TextComponent* progress = _textProgress.Get();
    if (IsCompleted()) {
        if (icon) {
            icon->SetColor(Engine::Color::white());
        }
        if (Engine::Image* mark = _completedIcon.Get()) {
            mark->SetColor(palette.Get(PaletteKey::MainColor));
        }
        if (Engine::Image* mark = _completedIconMark.Get()) {
            mark->SetColor(palette.Get(PaletteKey::awards_dc_complete_mark));
        }
        Show(_completedIcon, true);
        Show(_completedIconMark, true);
        // A reused cell may still show the previous cup's bar.
        if (Engine::GameObject* object = _progressGO.Get()) {
            object->SetActive(false);
        }
        // With the bar hidden the text sits at y -24, against -46 while in progress.
        if (progress) {
            progress->rectTransform()->SetAnchoredPosition(AnchoredPosDone);
        }
    } else {
        if (icon) {
            icon->SetColor(palette.Get(PaletteKey::awards_dc_locked_cup));
        }
        Show(_completedIcon, false);
        Show(_completedIconMark, false);
        if (progress) {
            progress->rectTransform()->SetAnchoredPosition(AnchoredPosInProgress);
        }
        if (ProgressBar* bar = _progressBar.Get()) {
            bar->UpdateColors(palette);
        }
        if (Engine::GameObject* object = _progressGO.Get()) {
            object->SetActive(true);
        }
    }
    if (progress) {
        progress->SetColor(palette.Get(PaletteKey::Label2));
        progress->gameObject()->SetActive(true);
    }
    if (icon) {
        icon->gameObject()->SetActive(true);
    }
}

void ChallengeCellView::OnAwardClick() {
    const DataModels::AwardChallengeModel* cup = AwardChallenge();
    // `_click` is live from SetData on, so a tap can arrive before the picture does; it is ignored
    // until then.
    if (!IsSpriteSet() || !cup || !_services) {
        return;
    }
    const std::int32_t month = _services->MonthParam(cup->AwardId());
    const std::int32_t year = _services->YearParam(cup->AwardId());
    // A missing month or year arrives as -1 and is passed on as it is. The sound and the analytics
    // action follow only when the calendar reports that it opened.
    if (_services->OpenCalendar(year, month)) {
        _services->PlayClick();
        _services->SendAction(Analytics::AwardsActions::dc_calendar);
    }
}

// Ends the tap first, then gives up the picture and hides the parts that AfterSetSprite turns on
// again for the next cup.
void ChallengeCellView::Deactivate() {
    _click = {};
    ReleaseGraphic();
    if (Engine::GameObject* object = _progressGO.Get()) {
        object->SetActive(false);
    }
    Show(_textTitle, false);
    Show(_textProgress, false);
    Show(_completedIcon, false);
    Show(_completedIconMark, false);
    AwardsCellAbstract::Deactivate();
}

} // namespace Corvane::Awards::UI
