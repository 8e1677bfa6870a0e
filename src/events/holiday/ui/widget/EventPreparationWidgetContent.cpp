/*
 * Works out which reward stage the card shows and draws it as a bar and texts. OnInit takes the
 * typed data and binds texts and colours; ShowLogic then computes the numbers, saves the flags it
 * changed and calls Draw. CalculateWidgetDataForAnimation prepares a start and an end value for
 * progress not yet shown, while CalculateWidgetData sets both to the current one. The event is
 * fetched through Event() on each use and may be null, so most entry points check it first.
 * Showing subscribes to state changes, and HideLogic drops that subscription again.
 */
#include "events/holiday/ui/widget/EventPreparationWidgetContent.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/module/EventDataController.h"
#include "events/holiday/module/HolidayBalance.h"
#include "events/holiday/strategies/FinishEventStrategy.h"
#include "events/holiday/ui/widget/EventPreparationWidgetProgressBar.h"
#include "l10n/ArabicSupport.h"

namespace Corvane::Tallyrun::Events::Preparation {

namespace {

// Stages a segment holds.
std::int32_t StageCount(const SegmentBalance* segment) {
    return segment ? static_cast<std::int32_t>(segment->RewardsInfo.size()) : 0;
}

std::int32_t StageSize(const RewardInfo& s) {
    // Both ends belong to the stage: from 3 to 7 is 5 points.
    return s.EventProgressTo - s.EventProgressFrom + 1;
}

} // namespace

void EventPreparationWidgetContent::DescribeCopy(Engine::CopyDescription<EventPreparationWidgetContent>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&EventPreparationWidgetContent::_contentRectTransform)
        .Reference(&EventPreparationWidgetContent::_giftBox)
        .Reference(&EventPreparationWidgetContent::_checkbox)
        .Reference(&EventPreparationWidgetContent::_title)
        .Reference(&EventPreparationWidgetContent::_text)
        .Reference(&EventPreparationWidgetContent::_progress)
        .Reference(&EventPreparationWidgetContent::_completed)
        .Reference(&EventPreparationWidgetContent::_completedText)
        .Reference(&EventPreparationWidgetContent::_localizedTextTexts)
        .Reference(&EventPreparationWidgetContent::_commonEventsThemedColorList);
}

PreparationEvent* EventPreparationWidgetContent::Event() const {
    // Null without data, without the accessor, or when the accessor itself returns null. A result
    // other than null therefore also means that _data is set.
    return _data && _data->Ev ? _data->Ev() : nullptr;
}

bool EventPreparationWidgetContent::IsConfigured() const {
    return Event() != nullptr;
}

float EventPreparationWidgetContent::GetContentHeight() const {
    return _contentRectTransform ? _contentRectTransform->rect().height : 0;
}

bool EventPreparationWidgetContent::OnInit(
    std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetContentData> data) {
    auto own = std::dynamic_pointer_cast<EventPreparationWidgetContentData>(data);
    // Null data is allowed and leaves the card unconfigured; only data of another type throws.
    if (data && !own) {
        throw Base::InvalidCastException("Specified cast is not valid.");
    }
    _data = std::move(own);
    PreparationEvent* event = Event();
    if (!event) {
        _isInitialized = _hasAnimation = false;
        return false;
    }
    _levelsMode = event->LevelsMode();
    for (const auto& text : _localizedTextTexts) {
        if (text && _data->Texts) {
            text->Initialize(_data->Texts, PreparationEvent::EventTypeId, event->EventId());
        }
    }
    if (auto* looks = _commonEventsThemedColorList.Get()) {
        looks->SetEnabled(true);
        looks->Initialize(_data->Themes, PreparationEvent::EventTypeId, event->EventId());
    }
    _isInitialized = true;
    // Copied for IsNeedFocusForAnimation. ShowLogic later clears the saved flag without touching
    // this copy.
    _hasAnimation = event->Data().NeedWidgetAnimation();
    return true;
}

void EventPreparationWidgetContent::Terminate() {
    // Set before anything else, so a state change arriving during the teardown does not terminate
    // a second time.
    _isTerminated = true;
    HideLogic();
    OnHide();
}

void EventPreparationWidgetContent::ShowLogic() {
    PreparationEvent* event = Event();
    if (!event) {
        return;
    }
    if (event->FinishStrategy().IsAutoFinishedByTime()) {
        Terminate();
        return;
    }
    EventDataController& saved = event->Data();
    saved.SetIsWidgetShown(true);
    if (_contentRectTransform) {
        // Rebuilds the layout now instead of at the next layout pass, so sizes such as
        // GetContentHeight are current from here on.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_contentRectTransform.Get());
    }
    if (saved.NeedWidgetAnimation()) {
        // Cleared as soon as it is used, so the same progress is not prepared for animation at the
        // next show.
        saved.SetNeedWidgetAnimation(false);
        CalculateWidgetDataForAnimation(*event);
    } else {
        CalculateWidgetData(*event);
    }
    // The badge is drawn from the flag as it stood before this show. A new award raises the flag
    // only afterwards, so the badge is not switched on here ahead of the animation, yet the saved
    // flag has it for the next show.
    if (_data->ButtonBadge) {
        _data->ButtonBadge->SetActive(saved.NeedBadgeOnWidget());
    }
    if (_isNewAwards) {
        saved.SetNeedBadgeOnWidget(true);
    }
    saved.Save();
    Draw(*event);
    // ShowLogic may run again without a HideLogic in between; the check keeps it to one
    // subscription.
    if (!_stateChanged.Active()) {
        _stateChanged = event->StateChanged().Subscribe([this](PreparationEventState state) {
            if (!_isTerminated && (state == PreparationEventState::FullyFinished ||
                                   state == PreparationEventState::DisappearedFromConfig)) {
                Terminate();
            }
        });
    }
}

void EventPreparationWidgetContent::CalculateWidgetDataForAnimation(PreparationEvent& event) {
    const SegmentBalance* segment = event.Segment();
    const std::int32_t a = event.EventProgress();
    const std::int32_t c = event.Data().LastAwardedOnWidgetEventProgress();
    // Stored before the lookup, so this progress counts as shown even when the fallback below is
    // taken.
    event.Data().SetLastAwardedOnWidgetEventProgress(a);
    event.Data().Save();
    // Looks up a - 1 so that progress which has just passed the end of a stage still gets that
    // stage and not the next. For a stage from 3 to 7 and a = 8, the lookup uses 7.
    const RewardInfo* s = segment ? HolidayBalance::GetRewardInfo(*segment, a - 1).first : nullptr;
    if (!s) {
        CalculateWidgetData(event);
        return;
    }
    _itemTarget = StageSize(*s);
    // Progress last shown in an earlier stage starts this one from empty. For the stage from 3 to
    // 7, c = 5 gives 2 and c = 1 gives 0.
    _itemProgress = std::max(c, s->EventProgressFrom) - s->EventProgressFrom;
    if (event.Data().IsWin()) {
        _isNewAwards = true;
        _itemProgressNext = _itemTarget;
    } else {
        _itemProgressNext = a - s->EventProgressFrom;
        // With a = 8 the end value is 8 - 3 = 5, the full target, and 8 == 7 + 1 marks the stage
        // as completed. With a = 6 it is 3 of 5 and there is no award.
        _isNewAwards = a == s->EventProgressTo + 1;
        if (_isNewAwards) {
            const RewardInfo* next = HolidayBalance::GetRewardInfo(*segment, s->EventProgressTo + 1).first;
            // After the last stage there is no next one, and the current size is kept.
            _itemTargetNext = next ? StageSize(*next) : _itemTarget;
        }
    }
    // Even a won event is first drawn with its bar, so the last stage can still be seen filling.
    _isWidgetCompleted = false;
    _itemsCount = s->Index;
}

void EventPreparationWidgetContent::CalculateWidgetData(PreparationEvent& event) {
    const SegmentBalance* segment = event.Segment();
    const std::int32_t a = event.EventProgress();
    const RewardInfo* s = segment ? HolidayBalance::GetRewardInfo(*segment, a).first : nullptr;
    _isNewAwards = false;
    // Without a stage the target is 1 rather than 0, so the bar and counter get a usable range, 0
    // of 1.
    _itemTarget = s ? StageSize(*s) : 1;
    if (event.Data().IsWin()) {
        _itemProgress = _itemProgressNext = _itemTarget;
        _itemsCount = StageCount(segment);
        // A win alone does not give the completed look; until the saved flag is set, the card
        // shows a full bar.
        _isWidgetCompleted = event.Data().IsWidgetCompleted();
    } else {
        _itemProgress = _itemProgressNext = s ? a - s->EventProgressFrom : 0;
        _itemsCount = s ? s->Index : 0;
        _isWidgetCompleted = false;
    }
}

void EventPreparationWidgetContent::SetCounter(const std::string& text) {
    // The counter changes places with the mode: in ScorePoints the title counts points and the
    // text counts stages, otherwise the text counts and the title holds a fixed line.
    Engine::TextComponent* counter = _levelsMode == LevelsMode::ScorePoints ? _title.Get() : _text.Get();
    if (counter) {
        counter->SetText(text);
    }
}

void EventPreparationWidgetContent::Draw(PreparationEvent& event) {
    const auto show = [](auto* part, bool on) {
        if (part) {
            part->gameObject()->SetActive(on);
        }
    };
    show(_progress.Get(), !_isWidgetCompleted);
    show(_giftBox.Get(), !_isWidgetCompleted);
    show(_completed.Get(), _isWidgetCompleted);
    show(_checkbox.Get(), _isWidgetCompleted);
    ShowCompletedTexts(_isWidgetCompleted);
    if (_isWidgetCompleted) {
        return;
    }
    if (_levelsMode == LevelsMode::ScorePoints) {
        if (_text) {
            _text->SetText(GetItemsText(_itemsCount, StageCount(event.Segment())));
        }
    } else if (_title) {
        _title->SetText(Text("um_holiday_widget_subtitle", true, false));
    }
    if (_progress) {
        // Draws the start value, not _itemProgressNext, so a card with an animation pending still
        // shows the old progress.
        _progress->Configure(_itemProgress, _itemTarget);
    }
    SetCounter(GetProgressText(_itemProgress, _itemTarget));
}

void EventPreparationWidgetContent::ShowCompletedTexts(bool completed) {
    for (Engine::TextComponent* counter : {_title.Get(), _text.Get()}) {
        if (counter) {
            counter->gameObject()->SetActive(!completed);
        }
    }
    if (Engine::TextComponent* line = _completedText.Get(); line && completed) {
        line->SetText(Text("um_holiday_title_completed", true, false));
    }
}

void EventPreparationWidgetContent::HideLogic() {
    // The member is emptied before the kill, so callbacks run by it do not find the old sequence
    // there.
    Engine::Sequence running = _sequence;
    _sequence = {};
    running.Kill(true);
    _stateChanged.Reset();
}

void EventPreparationWidgetContent::OnUnload() {
    HideLogic();
}

void EventPreparationWidgetContent::OnDestroy() {
    // Killed without completing, unlike in HideLogic, because the end state no longer matters to
    // an object being destroyed.
    _sequence.Kill(false);
    _stateChanged.Reset();
}

bool EventPreparationWidgetContent::IsArabic() const {
    return _data && _data->Texts && _data->Texts->IsArabic();
}

std::string EventPreparationWidgetContent::Text(const char* key, bool withFix, bool fallback) const {
    const PreparationEvent* event = Event();
    if (!event || !_data->Texts) {
        return {};
    }
    return _data->Texts
        ->GetTranslation(key, PreparationEvent::EventTypeId, event->EventId(), withFix, fallback)
        .value_or(std::string());
}

std::string EventPreparationWidgetContent::Formatted(const char* key, std::int32_t a, std::int32_t b) const {
    // Asked for without the Arabic fix, which has to run on the finished line: the numbers must be
    // in place before the text is reshaped.
    std::string format = Text(key, false, true);
    if (format.empty()) {
        format = "{0}/{1}"; // a missing text still counts
    }
    std::string text = Base::Format(format, a, b);
    if (IsArabic()) {
        text = Localization::ArabicSupport::Fix(text, false, _data->Texts->UseHindu());
    }
    return text;
}

std::string EventPreparationWidgetContent::GetProgressText(std::int32_t points, std::int32_t target) const {
    // Both modes count points within the stage and differ only in the wording; GetItemsText is the
    // one that counts stages.
    return Formatted(_levelsMode == LevelsMode::ScorePoints ? "um_holiday_widget_subtitle_score_points"
                                                            : "um_holiday_widget_description",
                     points, target);
}

std::string EventPreparationWidgetContent::GetItemsText(std::int32_t itemsCount, std::int32_t target) const {
    return Formatted("um_holiday_widget_description_score_points", itemsCount, target);
}

} // namespace Corvane::Tallyrun::Events::Preparation
