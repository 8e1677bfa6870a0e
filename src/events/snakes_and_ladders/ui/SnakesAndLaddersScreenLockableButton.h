#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Engine {
class Button;
class Graphic;
class Image;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Core {
class CommonEventThemesController;
}

// A button with a normal and a locked look from the event's theme (a key
// the theme lacks is transparent): locking takes its touches at once, an
// animated unlock gives them back only at the end of its 0.3 s cross-fade.
// The themes controller outlives the button.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersScreenLockableButton final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersScreenLockableButton>& d);

    struct Looks {
        Engine::Color Shadow;
        Engine::Color Fill;
        Engine::Color Content;
        bool operator==(const Looks&) const = default;
    };

    Engine::Handle<Engine::Button> _button;
    std::vector<Engine::Handle<Engine::Image>> _shadows;
    std::vector<Engine::Handle<Engine::Image>> _fills;
    std::vector<Engine::Handle<Engine::Graphic>> _contents;
    std::string _normalKeyShadow;
    std::string _normalKeyFill;
    std::string _normalKeyContent;
    std::string _lockedKeyShadow;
    std::string _lockedKeyFill;
    std::string _lockedKeyContent;

    Base::Event<> OnClick;

    // `themes` may be null: every look transparent.
    void Configure(const Core::CommonEventThemesController* themes, std::uint32_t eventId);
    Looks GetThemed(bool isLocked) const;
    void SetLockStateForce(bool isLocked);
    // Takes the touches, keeps the look.
    void LockLogical();
    void SetLockState(bool isLocked, bool isAnimated);
    void SetStateAnimated(bool isLocked);

protected:
    void OnDestroy() override;

private:
    void SetInteractable(bool value);

    const Core::CommonEventThemesController* _themes = nullptr;
    std::uint32_t _eventId = 0;
    Engine::Sequence _sequence;
    Base::Subscription _click;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
