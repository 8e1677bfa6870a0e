#pragma once

#include <functional>
#include <memory>

namespace Corvane::Engine {
class Sprite;
}
namespace Corvane::Awards::DataModels {
class AbstractAwardModel;
}

namespace Corvane::Awards::UI {

// Where the cells borrow award thumbnails (the awards manager's pictures).
class IAwardPictures {
public:
    using Award = std::shared_ptr<DataModels::AbstractAwardModel>;
    using Picture = std::shared_ptr<Engine::Sprite>;
    virtual ~IAwardPictures() = default;
    // Calls back, now or later on the main thread, with the award and its
    // thumbnail (one ReleaseSprite owed), or with no picture when it could
    // not be loaded.
    virtual void GetThumbnail(const Award& award,
                              std::function<void(const Award&, const Picture&)> callback) = 0;
    virtual void ReleaseSprite(const Picture& picture) = 0;
};

} // namespace Corvane::Awards::UI
