/*
 * Sizes the restart popup in two passes that have to run in order: ConfigureWidth gives the icon
 * its size, and ConfigureHeight reads the icon's resulting height to stack the texts under it. The
 * stacking arithmetic is in SnakesAndLaddersPopupLayout; the code here feeds it the template's
 * spacings and applies the results to the rects.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRestartPopupScaler.h"

#include "engine/RectTransform.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersPopupLayout.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersRestartPopupScaler::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersRestartPopupScaler>& d) {
    d.Base<Core::CommonPopupScaler>()
        .Reference(&SnakesAndLaddersRestartPopupScaler::_iconRt)
        .Reference(&SnakesAndLaddersRestartPopupScaler::_titleRt)
        .Reference(&SnakesAndLaddersRestartPopupScaler::_descriptionRt)
        .Field(&SnakesAndLaddersRestartPopupScaler::_heightBeforeTitle)
        .Field(&SnakesAndLaddersRestartPopupScaler::_heightBeforeDescription)
        .Field(&SnakesAndLaddersRestartPopupScaler::_heightAfterDescription)
        .Field(&SnakesAndLaddersRestartPopupScaler::_minTitleHeight)
        .Field(&SnakesAndLaddersRestartPopupScaler::_iconSize);
}

void SnakesAndLaddersRestartPopupScaler::ConfigureWidth(Engine::RectTransform* parent) {
    // The base goes first, because the icon's size is derived from the Width() it configures.
    CommonPopupScaler::ConfigureWidth(parent);
    if (Engine::RectTransform* icon = _iconRt.Get()) {
        icon->SetSizeDelta(SnakesAndLaddersPopupLayout::RestartIcon(Width(), _iconSize));
    }
}

void SnakesAndLaddersRestartPopupScaler::ConfigureHeight(float title, float description) {
    const Engine::RectTransform* icon = _iconRt.Get();
    const auto h = SnakesAndLaddersPopupLayout::Restart(
        icon ? icon->rect().height : 0, title, description,
        {_heightBeforeTitle, _heightBeforeDescription, _heightAfterDescription, _minTitleHeight});
    // The title takes the layout's height, which may exceed its preferred one, while the
    // description keeps the height passed in.
    SetHeight(_titleRt.Get(), h.Title);
    SetHeight(_descriptionRt.Get(), description);
    // The layout's offsets count downwards from the top and anchored y grows upwards, hence the
    // minus signs.
    PlaceAt(_titleRt.Get(), -h.TitleY);
    PlaceAt(_descriptionRt.Get(), -h.DescriptionY);
    SetHeight(_popupRt.Get(), h.Popup);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
