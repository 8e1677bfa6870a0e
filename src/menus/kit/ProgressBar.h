#pragma once

#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/image/Image.h"

namespace Corvane::Tallyrun::UI {

// A line bar with a dot at its start and a dot that rides its end. The three
// images are set by the bar's template; a bar missing any of them ignores
// SetProgress.
class ProgressBar : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<ProgressBar>& d);

    Engine::Handle<Engine::Image> _progressLine;
    Engine::Handle<Engine::Image> _progressDotStatic;
    Engine::Handle<Engine::Image> _progressDotDynamic;

    // The line's fill amount (0 without a line).
    float GetProgress() const;
    // Exactly 0 without `showZero` hides the line and both dots; anything
    // else shows them, fills the line to `progress` and puts the moving dot
    // at line width × progress.
    void SetProgress(float progress, bool showZero);
};

} // namespace Corvane::Tallyrun::UI
