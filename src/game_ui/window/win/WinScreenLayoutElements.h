#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/LayoutElement.h"
#include "engine/Object.h"

#include <vector>

namespace Corvane::Tallyrun::GameUi {

// One spacer of the result's scroll content, with its heights for the
// three layouts and each orientation.
class WinScreenLayoutElement final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<WinScreenLayoutElement>& d);

    Engine::Handle<Engine::LayoutElement> _layoutElement;
    float _defaultHeight = 0;
    float _defaultLandscapeHeight = 0;
    float _liveOpsHeight = 0;
    float _liveOpsLandscapeHeight = 0;
    float _noBoardHeight = 0;
    float _noBoardFreeSpaceMultiplier = 0;
    // The least it shrinks to when the result's cards would start under
    // its buttons.
    float _compactHeight = 0;

    void SetDefault();
    void SetLiveOpsOrSecret();
    void SetWithNoBoard(float additionalSpace);
    // The screen is wider than tall.
    static bool IsLandscape();
};

// The spacers of the scroll content together.
class WinScreenLayoutElements final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<WinScreenLayoutElements>& d);

    std::vector<Engine::Handle<WinScreenLayoutElement>> _elements;

    void SetDefault();
    void SetLiveOps();
    // Shares what is left of `freeSpace` after every spacer's own no-board
    // height among them by their multipliers; nothing more when none is left.
    void SetNoBoard(float freeSpace);
    // Takes up to `overflow` from the spacers, none below its compact
    // height, in their order.
    void Compact(float overflow);
};

} // namespace Corvane::Tallyrun::GameUi
