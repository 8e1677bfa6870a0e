#pragma once

#include "engine/Behaviour.h"

#include <functional>

namespace Corvane::VaneUI {

// Who hears the back key.
class IBackButtonListener {
public:
    virtual ~IBackButtonListener() = default;
    virtual const std::function<void()>& BackClick() const = 0;
    virtual void SetBackClick(std::function<void()> backClick) = 0;
};

// Runs BackClick once in each frame in which the Escape key (the phone's
// back key) went down; nothing while BackClick is unset.
class DefaultBackButtonListener : public Engine::Behaviour, public IBackButtonListener {
public:
    const std::function<void()>& BackClick() const override { return _backClick; }
    void SetBackClick(std::function<void()> backClick) override { _backClick = std::move(backClick); }
    void Update() override;

private:
    std::function<void()> _backClick;
};

} // namespace Corvane::VaneUI
