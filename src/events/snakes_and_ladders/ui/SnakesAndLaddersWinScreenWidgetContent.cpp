/*
 * Lays out the event's race on the win screen card and keeps it in step with the card's size until
 * the event ends. OnInit takes the data and refuses an expired or ended event; ShowLogic then lays
 * out the items, subscribes to the event's end and reports the showing. A size change runs
 * ConfigureItems again, but only after the first show. The event is held weakly through _data and
 * locked for each use, and _isTerminated records its end.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersWinScreenWidgetContent.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "events/snakes_and_ladders/module/ISnakesAndLaddersEvent.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersWinScreenWidgetItem.h"

#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersWinScreenWidgetContent::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersWinScreenWidgetContent>& d) {
    using Content = SnakesAndLaddersWinScreenWidgetContent;
    d.Base<Engine::Behaviour>()
        .Reference(&Content::_rt)
        .Reference(&Content::_items)
        .Reference(&Content::_finish)
        .Reference(&Content::_finishText)
        .Field(&Content::_itemsPadding)
        .Field(&Content::_spaceBetweenItems)
        .Field(&Content::_spaceAroundFinish);
}

float SnakesAndLaddersWinScreenWidgetContent::GetContentHeight() const {
    const Engine::RectTransform* rt = _rt.Get();
    return rt ? rt->rect().height : 0.0f;
}

// The end is remembered: once the event is found gone or ended, this stays true. Missing data
// counts as an end too, so the callers here check _data or _isShown first.
bool SnakesAndLaddersWinScreenWidgetContent::IsTerminated() {
    const auto ev = _data ? _data->Ev.lock() : nullptr;
    if (!ev || ev->IsTerminated()) {
        _isTerminated = true;
    }
    return _isTerminated;
}

bool SnakesAndLaddersWinScreenWidgetContent::OnInit(
    std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetContentData> data) {
    _data = std::dynamic_pointer_cast<SnakesAndLaddersWinScreenWidgetContentData>(std::move(data));
    // Null data and data of another type both leave _data null after the cast.
    if (!_data || _data->Ev.expired()) {
        return false;
    }
    if (IsTerminated()) {
        HideLogic();
        return false;
    }
    _isInitialized = true;
    return true;
}

void SnakesAndLaddersWinScreenWidgetContent::ShowLogic() {
    if (!_data) {
        return;
    }
    if (IsTerminated()) {
        HideLogic();
        return;
    }
    // Held for the rest of the call, so the event stays alive through the layout and the report
    // below.
    const auto ev = _data->Ev.lock();
    _isShown = true;
    ConfigureItems();
    // Repeated shows keep the one subscription; HideLogic resets it, so a show after a hide
    // subscribes anew.
    if (Base::Event<>* terminated = ev->Terminated(); terminated && !_terminated.Active()) {
        _terminated = terminated->Subscribe([this] {
            if (!_isTerminated) {
                _isTerminated = true;
                HideLogic();
            }
        });
    }
    ev->OnWidgetShown();
}

void SnakesAndLaddersWinScreenWidgetContent::OnRectTransformDimensionsChange() {
    // _isShown is tested first: before OnInit there is no data, and IsTerminated would record that
    // as an end.
    if (_isShown && !IsTerminated()) {
        ConfigureItems();
    }
}

void SnakesAndLaddersWinScreenWidgetContent::ConfigureItems() {
    Engine::RectTransform* rt = _rt.Get();
    const auto ev = _data ? _data->Ev.lock() : nullptr;
    const SnakesAndLaddersEventData* data = ev ? ev->AnalyticsSource().EventData() : nullptr;
    if (!rt || !data || !isActiveAndEnabled()) {
        return;
    }
    const std::uint32_t board = data->Board ? data->Board->BoardSize : 0;
    if (Engine::TextComponent* finishText = _finishText.Get()) {
        finishText->SetText(std::to_string(board));
    }
    auto racers = SnakesAndLaddersRaceLine::Order(*data, ev->MetaData().FinishPosition, _data->Colors);
    Engine::RectTransform* finish = _finish.Get();
    const SnakesAndLaddersRaceLine::Spacing spacing{rt->rect().width, _itemsPadding, _spaceBetweenItems,
                                                    _spaceAroundFinish, finish ? finish->rect().width : 0.0f};
    const auto placement = SnakesAndLaddersRaceLine::Layout(racers, board, _items.size(), spacing);
    if (finish) {
        finish->SetAnchoredPosition({placement.FinishX, 0});
    }
    for (std::size_t i = 0; i < _items.size(); ++i) {
        SnakesAndLaddersWinScreenWidgetItem* item = _items[i].Get();
        if (!item) {
            continue;
        }
        // ItemX[i], racers[i] and view i belong together. With 5 views and 3 entries in ItemX,
        // views 0 to 2 are filled and 3 and 4 are switched off.
        const bool shown = i < placement.ItemX.size();
        item->gameObject()->SetActive(shown);
        if (!shown) {
            continue;
        }
        item->Initialize(racers[i], _data->EnemyAdditionalVariants);
        if (Engine::RectTransform* itemRt = item->RectTransform()) {
            // Only the width is the layout's; the height stays the view's own.
            itemRt->SetSizeDelta({placement.ItemWidth, itemRt->sizeDelta().y});
            itemRt->SetAnchoredPosition({placement.ItemX[i], 0});
        }
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
