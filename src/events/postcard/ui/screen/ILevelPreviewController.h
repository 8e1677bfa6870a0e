#pragma once

#include "events/postcard/ui/viewer/LevelPreviewData.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Corvane::Engine {
class Transform;
}

namespace Corvane::Tallyrun::Events::Postcard {

// A preview of the selected level over the event screen, which a host may
// supply (the game supplies none). The screen initialises it at each show,
// hands it the selected cell, shows, hides or changes it as the player picks
// cells and moves between postcards, and subscribes its click while the
// screen's controls are bound. Main thread.
class ILevelPreviewController {
public:
    using Callback = std::function<void()>;
    virtual ~ILevelPreviewController() = default;

    virtual bool IsShown() const = 0;
    // The postcard of the level it previews.
    virtual std::uint32_t Stage() const = 0;
    virtual const std::string& CurrentLevelId() const = 0;
    virtual void Initialize(std::uint32_t eventType, std::uint32_t eventId) = 0;
    virtual void OnScreenShow(Engine::Transform* screen) = 0;
    virtual void OnScreenHide() = 0;
    virtual void ShowAnimation(bool animated, Callback callback, float delay) = 0;
    virtual void HideAnimation(bool animated, Callback callback) = 0;
    virtual void ChangeView(bool animated, Callback callback) = 0;
    virtual void SetData(const LevelPreviewData& data) = 0;
    virtual void Subscribe(Callback onClick) = 0;
    virtual void Unsubscribe(const Callback& onClick) = 0;
    virtual void DoFinalize() = 0;
};

} // namespace Corvane::Tallyrun::Events::Postcard
