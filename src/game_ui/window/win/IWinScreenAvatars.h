#pragma once

#include "engine/Color.h"

#include <functional>
#include <string_view>

namespace Corvane::Tallyrun::GameUi {

class IAbstractWidgetController;

// The avatars module as the result window's card list needs it: after the
// avatars card's animation, every due reward screen opens in turn, each
// followed by the card's next animation. The module fills it; until then
// NoWinScreenAvatars opens nothing. Main thread only.
class IWinScreenAvatars {
public:
    struct Colors {
        Engine::Color Top;
        Engine::Color Centre;
        Engine::Color Bottom;
    };

    virtual ~IWinScreenAvatars() = default;
    virtual bool IsAvatarsWidget(const IAbstractWidgetController& card) const = 0;
    // The reward screen's top and centre colours when the window has none.
    virtual Engine::Color DefaultTopColor() const = 0;
    virtual Engine::Color DefaultMiddleColor() const = 0;
    // Opens the next due reward screen from `placement`; false when none is
    // due. `onClosed` runs once, when the opened screen closes.
    virtual bool TryOpenRewardScreen(std::string_view placement, const Colors& colors,
                                     std::function<void()> onClosed) = 0;
};

// No avatars module: no card is the avatars card and no screen opens.
class NoWinScreenAvatars final : public IWinScreenAvatars {
public:
    bool IsAvatarsWidget(const IAbstractWidgetController&) const override { return false; }
    Engine::Color DefaultTopColor() const override { return {}; }
    Engine::Color DefaultMiddleColor() const override { return {}; }
    bool TryOpenRewardScreen(std::string_view, const Colors&, std::function<void()>) override {
        return false;
    }
};

} // namespace Corvane::Tallyrun::GameUi
