#pragma once

#include "base/Event.h"
#include "engine/RectTransform.h"
#include "events/framework/api/IEventBannerHolder.h"

#include <functional>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::Tests {

// A banner slot that notes each show animation (whether animated as a first
// show) and each hide, and runs their ends at once.
class RecordingHolder final : public IEventBannerHolder {
public:
    explicit RecordingHolder(Engine::RectTransform* parent) : _parent(parent) {}
    Engine::RectTransform* ContentParent() const override { return _parent; }
    bool IsFocus() const override { return true; }
    Base::Event<bool>& OnFocusChanged() override { return _focus; }
    void DoAnimationShow(bool isFirstShow, std::function<void()> onDone) override {
        Shows.push_back(isFirstShow);
        if (onDone) {
            onDone();
        }
    }
    void DoAnimationHide(std::function<void()> onDone) override {
        ++Hides;
        if (onDone) {
            onDone();
        }
    }
    void DoDestroy() override {}

    std::vector<bool> Shows;
    int Hides = 0;

private:
    Engine::RectTransform* _parent;
    Base::Event<bool> _focus;
};

} // namespace Corvane::Tallyrun::Events::Postcard::Tests
