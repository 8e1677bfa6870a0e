#pragma once

#include "engine/Behaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"

#include <vector>

namespace Corvane::Tallyrun::Boosters {

// One star view of the grouped sparkles: its root group and its stars, in
// stage order. A group animator writes to it; it animates nothing itself.
class ViewStars final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<ViewStars>& d) {
        d.Base<Engine::Behaviour>().Reference(&ViewStars::Root).Reference(&ViewStars::Stars);
    }

    Engine::RectTransform* RectTransform() const { return gameObject()->rectTransform(); }

    Engine::Handle<Engine::CanvasGroup> Root;
    std::vector<Engine::Handle<Engine::Image>> Stars;
};

} // namespace Corvane::Tallyrun::Boosters
