#pragma once

#include "awards/ui/rows/AwardSkeletonAbstract.h"
#include "engine/GameObject.h"
#include "engine/Vector2.h"

#include <memory>
#include <optional>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::Awards::UI {

// The placeholder of a cell's picture: the placeholder picture on the grey
// shape under a mask that keeps the shine inside it. A trophy's takes the
// medal's size.
class AwardSkeletonMainIcon final : public AwardSkeletonAbstract {
public:
    static void DescribeCopy(Engine::CopyDescription<AwardSkeletonMainIcon>& d);

    std::shared_ptr<Engine::Sprite> Sprite;
    Engine::Handle<Engine::GameObject> Mask;
    Engine::Image::Type PlaceholderType = Engine::Image::Type::Sliced;
    std::optional<Engine::Vector2> Size;

    void Activate() override;
    void Deactivate(bool fully) override;
};

// The placeholders of a cell's texts under one root.
class AwardSkeletonTexts final : public AwardSkeletonAbstract {
public:
    static void DescribeCopy(Engine::CopyDescription<AwardSkeletonTexts>& d);

    Engine::Handle<Engine::GameObject> Root;

    void Activate() override;
    void Deactivate(bool fully) override;
};

} // namespace Corvane::Awards::UI
