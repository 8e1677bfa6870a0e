#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"

#include <vector>

namespace Corvane::Engine {
class Button;
class Image;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::DailyChallenge {

// The page dots: the active dot moves to the page's place among the
// inactive ones. One button covers the row: a click asks to go forward
// until the last page, then back until the first.
class DailyChallengePaginator final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengePaginator>& d);

    Engine::Handle<Engine::Button> _paginatorButton;
    Engine::Handle<Engine::Image> _activeDot;
    // At least one, the model of any further dots.
    std::vector<Engine::Handle<Engine::Image>> _inactiveDots;

    // The row is hidden for a single page.
    void Configure(int count);
    void Select(int index);
    Engine::Color ActiveColor() const { return _activeColor; }
    void SetActiveColor(Engine::Color color);
    Engine::Color InactiveColor() const { return _inactiveColor; }
    void SetInactiveColor(Engine::Color color);

    // (forward)
    Base::Event<bool>& OnPaginatorClick() { return _onPaginatorClick; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Color _activeColor = Engine::Color(1, 1, 1, 1);
    Engine::Color _inactiveColor = Engine::Color(1, 1, 1, 115.0f / 255);
    int _currentCount = 0;
    bool _isForwardMove = true;
    Base::Event<bool> _onPaginatorClick;
    Base::Subscription _click;
};

} // namespace Corvane::Tallyrun::DailyChallenge
