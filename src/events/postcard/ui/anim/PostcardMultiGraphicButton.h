#pragma once

#include "engine/CopyDescription.h"
#include "ui/elements/MultiGraphicsButton.h"

#include <vector>

namespace Corvane::Tallyrun::Events::Postcard {

// The kit's touch target whose tint follows the button, with graphics code
// can add: given to a button with none, the given list becomes its list
// (the same storage, not a copy); given none, nothing changes; else they
// are appended. Main thread.
class PostcardMultiGraphicButton final : public UiElements::MultiGraphicsButton {
public:
    using GraphicList = std::vector<Engine::Handle<Engine::Graphic>>;

    static void DescribeCopy(Engine::CopyDescription<PostcardMultiGraphicButton>& d) {
        d.Base<UiElements::MultiGraphicsButton>();
    }

    // Tinted as the button.
    void AddGraphics(GraphicList graphics) { Append(Graphics(), std::move(graphics)); }
    // Tinted with the alpha flipped.
    void AddInverseGraphics(GraphicList graphics) { Append(FlippedAlphaGraphics(), std::move(graphics)); }

private:
    static void Append(GraphicList& current, GraphicList added) {
        if (current.empty()) {
            current = std::move(added);
        } else {
            current.insert(current.end(), added.begin(), added.end());
        }
    }
};

} // namespace Corvane::Tallyrun::Events::Postcard
