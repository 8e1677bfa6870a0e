#pragma once

#include "base/Event.h"
#include "engine/ui/Selectable.h"

namespace Corvane::Engine {

// A selectable that raises `onClick` when clicked while active and
// interactable. A listener may destroy the button (its object goes at the
// end of the frame); the listeners after it still run.
class Button : public Selectable, public IPointerClickHandler {
public:
    static void DescribeCopy(CopyDescription<Button>& d) { d.Base<Selectable>(); }

    // Listeners kept for the button's life subscribe and Detach their token;
    // Clear removes every listener.
    Base::Event<>& onClick() { return _onClick; }
    void OnPointerClick(PointerEventData& e) override;

private:
    Base::Event<> _onClick;
};

} // namespace Corvane::Engine
