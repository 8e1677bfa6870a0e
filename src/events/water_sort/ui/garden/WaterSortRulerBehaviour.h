#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class GameObject;
class Image;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::WaterSort {

// The texts the garden shows, from the module's translations.
struct WaterSortGardenTexts {
    // A stage mark's number, without a sign.
    std::function<std::string(std::uint32_t)> Number;
    // "Stage 2/5".
    std::function<std::string(std::uint32_t current, std::uint32_t count)> Stage;
    // The watering can's "3/5".
    std::function<std::string(std::uint32_t current, std::uint32_t goal)> Levels;
};

// The ruler beside the pot: one mark per stage at its own height, a fill
// up to the current stage's mark, a marker line and the stage label there.
// A stage list that does not match the marks hides the scale and leaves the
// ruler uninitialised: its updates then do nothing. Main thread.
class WaterSortRulerBehaviour final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortRulerBehaviour>& d);
    ~WaterSortRulerBehaviour() override;

    static constexpr float MoveSeconds = 0.7f;

    // Its height is the scale's.
    Engine::Handle<Engine::RectTransform> _rulerBackground;
    // Filled from the bottom.
    Engine::Handle<Engine::Image> _rulerProgressBar;
    Engine::Handle<Engine::RectTransform> _rulerLine;
    Engine::Handle<Engine::GameObject> _rulerScaleParent;
    std::vector<Engine::Handle<Engine::TextComponent>> _rulerScaleMarksTexts;
    // Their anchored heights above the ruler's bottom define the scale.
    std::vector<Engine::Handle<Engine::RectTransform>> _rulerScaleMarksImages;
    Engine::Handle<Engine::RectTransform> _stageImage;
    Engine::Handle<Engine::TextComponent> _stageText;
    float _stageTextOffsets = 16;

    // `stages`: the sequence index at which each stage ends.
    void Initialize(std::vector<std::uint32_t> stages, std::uint32_t currentStage,
                    WaterSortGardenTexts texts);
    bool IsInitialized() const { return !_stages.empty(); }
    void UpdateValue(std::uint32_t currentStage);
    // From the previous stage's mark (empty for stage 1; the last mark when
    // the event is complete) to `stage`'s (the top when complete) over
    // 0.7 s; killed or done, everything stands at its target.
    Engine::Sequence UpdateValueAnimated(std::uint32_t stage, bool eventCompleted);
    float Fill() const;

private:
    float Height() const;
    float Mark(std::size_t index) const;
    void SetLabel(std::uint32_t stage);
    void SetHeights(float fill, float line, float label);

    std::vector<std::uint32_t> _stages;
    WaterSortGardenTexts _texts;
    Engine::Sequence _sequence;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
