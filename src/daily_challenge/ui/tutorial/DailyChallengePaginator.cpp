/*
 * Shows a page's place as a row of dots and turns clicks on the row into a direction. Configure
 * sets up the number of dots and has to come before Select, which compares the index with the
 * stored count to choose the direction that the next click reports. Clicks are listened to from
 * OnEnable until OnDisable.
 */
#include "daily_challenge/ui/tutorial/DailyChallengePaginator.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/image/Image.h"
#include "engine/ui/Button.h"

namespace Corvane::Tallyrun::DailyChallenge {

void DailyChallengePaginator::DescribeCopy(Engine::CopyDescription<DailyChallengePaginator>& d) {
    using P = DailyChallengePaginator;
    d.Base<Engine::Behaviour>()
        .Reference(&P::_paginatorButton)
        .Reference(&P::_activeDot)
        .Reference(&P::_inactiveDots)
        .Field(&P::_activeColor)
        .Field(&P::_inactiveColor);
}

void DailyChallengePaginator::Configure(int count) {
    _currentCount = count;
    _isForwardMove = true;
    Engine::Image* active = _activeDot.Get();
    if (!active)
        return;
    active->transform()->parent()->gameObject()->SetActive(count > 1);
    // The active dot stands for one page: four pages need three inactive dots, so a list of one
    // gains two copies.
    const int needed = std::max(0, count - 1);
    for (int i = 0; i < needed && !_inactiveDots.empty(); ++i) {
        if (i >= static_cast<int>(_inactiveDots.size())) {
            Engine::Image* model = _inactiveDots.front().Get();
            Engine::GameObject* copy =
                Engine::Object::Instantiate(model->gameObject(), model->transform()->parent());
            auto* dot = copy->GetComponent<Engine::Image>();
            dot->SetColor(_inactiveColor);
            _inactiveDots.emplace_back(dot);
        }
        if (Engine::Image* dot = _inactiveDots[static_cast<std::size_t>(i)].Get())
            dot->gameObject()->SetActive(true);
    }
    // Surplus dots are hidden, not destroyed, so a later larger count can show them again.
    for (std::size_t i = static_cast<std::size_t>(needed); i < _inactiveDots.size(); ++i) {
        if (Engine::Image* dot = _inactiveDots[i].Get())
            dot->gameObject()->SetActive(false);
    }
}

void DailyChallengePaginator::Select(int index) {
    // Between the ends the direction stays as it was. The test for the first page comes second, so
    // a single page ends up as forward.
    if (index == _currentCount - 1)
        _isForwardMove = false;
    if (index == 0)
        _isForwardMove = true;
    if (Engine::Image* active = _activeDot.Get())
        active->transform()->SetSiblingIndex(index);
}

void DailyChallengePaginator::SetActiveColor(Engine::Color color) {
    _activeColor = color;
    if (Engine::Image* active = _activeDot.Get())
        active->SetColor(color);
}

void DailyChallengePaginator::SetInactiveColor(Engine::Color color) {
    _inactiveColor = color;
    for (const auto& dot : _inactiveDots) {
        if (Engine::Image* image = dot.Get())
            image->SetColor(color);
    }
}

void DailyChallengePaginator::OnEnable() {
    if (Engine::Button* button = _paginatorButton.Get()) {
        _click = button->onClick().Subscribe([this] { _onPaginatorClick(_isForwardMove); });
    }
}

void DailyChallengePaginator::OnDisable() {
    // Drops the subscription whose callback holds this.
    _click = {};
}

} // namespace Corvane::Tallyrun::DailyChallenge
