/*
 * Writes the minimum heights of the spacers in the result's scroll content. The group walks its
 * list, passing over empty handles, and each spacer writes to its own LayoutElement. The three Set
 * methods write whole heights, while Compact trims whatever heights it finds, so it has to run
 * after them and the next Set call undoes it.
 */
#include "game_ui/window/win/WinScreenLayoutElements.h"

#include "engine/Screen.h"

#include <algorithm>

namespace Corvane::Tallyrun::GameUi {

void WinScreenLayoutElements::DescribeCopy(Engine::CopyDescription<WinScreenLayoutElements>& d) {
    d.Base<Engine::Behaviour>().Reference(&WinScreenLayoutElements::_elements);
}

void WinScreenLayoutElement::DescribeCopy(Engine::CopyDescription<WinScreenLayoutElement>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&WinScreenLayoutElement::_layoutElement)
        .Field(&WinScreenLayoutElement::_defaultHeight)
        .Field(&WinScreenLayoutElement::_defaultLandscapeHeight)
        .Field(&WinScreenLayoutElement::_liveOpsHeight)
        .Field(&WinScreenLayoutElement::_liveOpsLandscapeHeight)
        .Field(&WinScreenLayoutElement::_noBoardHeight)
        .Field(&WinScreenLayoutElement::_noBoardFreeSpaceMultiplier)
        .Field(&WinScreenLayoutElement::_compactHeight);
}

namespace {
void SetMinHeight(const Engine::Handle<Engine::LayoutElement>& element, float height) {
    if (Engine::LayoutElement* layout = element.Get())
        layout->SetMinHeight(height);
}
} // namespace

bool WinScreenLayoutElement::IsLandscape() {
    return Engine::Screen::width() > Engine::Screen::height();
}

void WinScreenLayoutElement::SetDefault() {
    SetMinHeight(_layoutElement, IsLandscape() ? _defaultLandscapeHeight : _defaultHeight);
}

void WinScreenLayoutElement::SetLiveOpsOrSecret() {
    SetMinHeight(_layoutElement, IsLandscape() ? _liveOpsLandscapeHeight : _liveOpsHeight);
}

void WinScreenLayoutElement::SetWithNoBoard(float additionalSpace) {
    SetMinHeight(_layoutElement, _noBoardHeight + additionalSpace);
}

void WinScreenLayoutElements::SetDefault() {
    for (const auto& element : _elements) {
        if (element)
            element->SetDefault();
    }
}

void WinScreenLayoutElements::SetLiveOps() {
    for (const auto& element : _elements) {
        if (element)
            element->SetLiveOpsOrSecret();
    }
}

// Two passes, because a share depends on the totals of all spacers. With 500 free, heights of 100
// and 200 and multipliers 1 and 3, 200 is left over, so the spacers end at 150 and 350. When the
// heights alone use up the space, or the multipliers add up to zero, each spacer just gets its own
// height.
void WinScreenLayoutElements::SetNoBoard(float freeSpace) {
    float multipliers = 0;
    for (const auto& element : _elements) {
        if (!element)
            continue;
        freeSpace -= element->_noBoardHeight;
        multipliers += element->_noBoardFreeSpaceMultiplier;
    }
    for (const auto& element : _elements) {
        if (!element)
            continue;
        const float extra = freeSpace > 0 && multipliers > 0
                                ? freeSpace * element->_noBoardFreeSpaceMultiplier / multipliers
                                : 0;
        element->SetWithNoBoard(extra);
    }
}

void WinScreenLayoutElements::Compact(float overflow) {
    for (const auto& element : _elements) {
        Engine::LayoutElement* layout = element ? element->_layoutElement.Get() : nullptr;
        if (!layout || overflow <= 0)
            continue;
        // The check above keeps overflow positive, which std::clamp needs for its upper bound. An
        // overflow of 60 takes 40 from a spacer at 100 with compact height 60, and the next spacer
        // is asked for the other 20. A spacer already below its compact height gives 0 and is not
        // raised.
        const float given = std::clamp(layout->minHeight() - element->_compactHeight, 0.0f, overflow);
        layout->SetMinHeight(layout->minHeight() - given);
        overflow -= given;
    }
}

} // namespace Corvane::Tallyrun::GameUi
