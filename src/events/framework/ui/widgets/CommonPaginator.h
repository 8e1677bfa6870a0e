#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"

#include <vector>

namespace Corvane::Engine {
class Button;
class Image;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Core {

// A slider's page dots: one active dot drawn in place of the current page's,
// the others inactive, and one button over the row whose click asks for the
// next page, forward to the last and then back to the first. It listens to
// the button while enabled; a button set after the paginator was enabled (a
// template built on an active object) is taken when it starts, before any
// click can reach it.
class CommonPaginator : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonPaginator>& d);

    Engine::Handle<Engine::Button> _paginatorButton;
    Engine::Handle<Engine::Image> _activeDot;
    // The template holds the first; Configure copies it for more pages.
    std::vector<Engine::Handle<Engine::Image>> _inactiveDots;
    Engine::Color _activeColor{1, 1, 1, 1};
    Engine::Color _inactiveColor{1, 1, 1, 115.0f / 255};

    // The row shows only for two pages or more (which needs an inactive dot
    // in the template).
    void Configure(int count);
    void Select(int index);
    // Raised with the direction of the next page.
    Base::Event<bool>& OnPaginatorClick() { return _onPaginatorClick; }

    Engine::Color ActiveColor() const { return _activeColor; }
    void SetActiveColor(Engine::Color color);
    Engine::Color InactiveColor() const { return _inactiveColor; }
    void SetInactiveColor(Engine::Color color);

protected:
    void OnEnable() override { Listen(); }
    void Start() override { Listen(); }
    void OnDisable() override { _click = {}; }

private:
    void Listen();

    int _currentCount = 0;
    bool _isForwardMove = true;
    Base::Event<bool> _onPaginatorClick;
    Base::Subscription _click;
};

} // namespace Corvane::Tallyrun::Events::Core
