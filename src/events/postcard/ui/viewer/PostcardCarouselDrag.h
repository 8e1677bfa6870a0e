#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/EventSystem.h"

namespace Corvane::Tallyrun::Events::Postcard {

// Reports the horizontal distance of a drag that began on its object, at
// its end (positive: to the right). Moves raise nothing.
class PostcardCarouselDrag final : public Engine::Behaviour,
                                   public Engine::IBeginDragHandler,
                                   public Engine::IDragHandler,
                                   public Engine::IEndDragHandler {
public:
    static void DescribeCopy(Engine::CopyDescription<PostcardCarouselDrag>& d) {
        d.Base<Engine::Behaviour>();
    }

    Base::Event<float> DragEnded;

    void OnBeginDrag(Engine::PointerEventData&) override {}
    void OnDrag(Engine::PointerEventData&) override {}
    void OnEndDrag(Engine::PointerEventData& e) override {
        DragEnded.Invoke(e.position.x - e.pressPosition.x);
    }
};

} // namespace Corvane::Tallyrun::Events::Postcard
