#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"

namespace Corvane::Awards::UI {

class AwardsPalette;

// A cup's progress: a line over a background, never narrower than
// MinimalSize while shown.
class ProgressBar : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<ProgressBar>& d);

    void Setup(Engine::RectTransform* parent, Engine::Image* background, Engine::Image* progressLine,
               float minimalSize);
    // The line covers `progress` (at most all) of the parent's width; at 0
    // it shows, at its minimal width, only with `showZero`.
    void SetProgress(float progress, bool showZero);
    // Background "awards_dc_progress_background", line "awards_dc_progress_bar".
    void UpdateColors(const AwardsPalette& palette);
    Engine::Image* Line() const { return _progressLine.Get(); }

private:
    Engine::Handle<Engine::RectTransform> _parent;
    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::Image> _progressLine;
    float _minimalSize = 6;
};

} // namespace Corvane::Awards::UI
