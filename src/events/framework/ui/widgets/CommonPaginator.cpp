#include "events/framework/ui/widgets/CommonPaginator.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/image/Image.h"
#include "engine/ui/Button.h"

namespace Corvane::Tallyrun::Events::Core {

void CommonPaginator::DescribeCopy(Engine::CopyDescription<CommonPaginator>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&CommonPaginator::_paginatorButton)
        .Reference(&CommonPaginator::_activeDot)
        .Reference(&CommonPaginator::_inactiveDots)
        .Field(&CommonPaginator::_activeColor)
        .Field(&CommonPaginator::_inactiveColor);
}

void CommonPaginator::Configure(int count) {
    _currentCount = count;
    _isForwardMove = true;
    auto* active = _activeDot.Get();
    Engine::Transform* row = active ? active->transform()->parent() : nullptr;
    if (row)
        row->gameObject()->SetActive(count > 1);
    for (int i = 0; i < count - 1; ++i) {
        if (static_cast<std::size_t>(i) < _inactiveDots.size()) {
            if (auto* dot = _inactiveDots[static_cast<std::size_t>(i)].Get())
                dot->gameObject()->SetActive(true);
            continue;
        }
        auto* first = _inactiveDots.empty() ? nullptr : _inactiveDots.front().Get();
        if (!first)
            break;
        auto* copy = Engine::Object::Instantiate(first->gameObject(), row)->GetComponent<Engine::Image>();
        copy->SetColor(_inactiveColor);
        copy->gameObject()->SetActive(true);
        _inactiveDots.emplace_back(copy);
    }
    for (std::size_t i = static_cast<std::size_t>(std::max(count - 1, 0)); i < _inactiveDots.size(); ++i)
        if (auto* dot = _inactiveDots[i].Get())
            dot->gameObject()->SetActive(false);
}

void CommonPaginator::Select(int index) {
    if (index + 1 == _currentCount)
        _isForwardMove = false;
    else if (index == 0)
        _isForwardMove = true;
    if (auto* active = _activeDot.Get())
        active->transform()->SetSiblingIndex(index);
}

void CommonPaginator::SetActiveColor(Engine::Color color) {
    _activeColor = color;
    if (auto* active = _activeDot.Get())
        active->SetColor(color);
}

void CommonPaginator::SetInactiveColor(Engine::Color color) {
    _inactiveColor = color;
    for (auto& dot : _inactiveDots)
        if (auto* image = dot.Get())
            image->SetColor(color);
}

void CommonPaginator::Listen() {
    auto* button = _paginatorButton.Get();
    _click = button ? button->onClick().Subscribe([this] { _onPaginatorClick.Invoke(_isForwardMove); })
                    : Base::Subscription{};
}

} // namespace Corvane::Tallyrun::Events::Core
