/*
 * Lays out the no-dice popup from the measured heights of its title and description.
 * SnakesAndLaddersPopupLayout::NoDice does the arithmetic with the measures held in this object's
 * fields, and the results are then written to the popup's rects.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersNoDicePopupScaler.h"

#include "engine/RectTransform.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersPopupLayout.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersNoDicePopupScaler::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersNoDicePopupScaler>& d) {
    d.Base<Core::CommonPopupScaler>()
        .Reference(&SnakesAndLaddersNoDicePopupScaler::_titleRt)
        .Reference(&SnakesAndLaddersNoDicePopupScaler::_contentRt)
        .Reference(&SnakesAndLaddersNoDicePopupScaler::_descriptionRt)
        .Field(&SnakesAndLaddersNoDicePopupScaler::_heightBeforeContent)
        .Field(&SnakesAndLaddersNoDicePopupScaler::_heightBeforeDescription)
        .Field(&SnakesAndLaddersNoDicePopupScaler::_heightWithoutTexts)
        .Field(&SnakesAndLaddersNoDicePopupScaler::_minTitleHeight);
}

void SnakesAndLaddersNoDicePopupScaler::ConfigureHeight(float title, float description) {
    // The four measures are passed by position, so their order must match NoDiceMeasures: before
    // content, before description, without texts, minimum title.
    const auto h = SnakesAndLaddersPopupLayout::NoDice(
        title, description,
        {_heightBeforeContent, _heightBeforeDescription, _heightWithoutTexts, _minTitleHeight});
    // The title gets the computed height, which may have been raised to the minimum; the
    // description keeps its own.
    SetHeight(_titleRt.Get(), h.Title);
    SetHeight(_descriptionRt.Get(), description);
    // NoDice gives offsets that are negative downwards; the minus turns them back into distances
    // from the top.
    PlaceAt(_contentRt.Get(), -h.ContentY);
    PlaceAt(_descriptionRt.Get(), -h.DescriptionY);
    SetHeight(_popupRt.Get(), h.Popup);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
