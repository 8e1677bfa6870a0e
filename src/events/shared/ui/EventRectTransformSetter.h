#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Shared {

// One named preset of a rectangle: each part applies only when its flag is set.
struct EventRectTransformPair {
    std::string Key;
    bool SetSize = false;
    Engine::Vector2 SizeDelta{};
    bool SetPosition = false;
    Engine::Vector2 AnchoredPosition{};
    bool SetScale = false;
    Engine::Vector3 Scale{1, 1, 1};
};

// Switches its rectangle between named presets of size, position and scale.
class EventRectTransformSetter final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventRectTransformSetter>& d);

    // The rectangle is this object's.
    void SetVariants(std::vector<EventRectTransformPair> variants) { _variants = std::move(variants); }
    // The first preset of exactly `key` (none: nothing changes): size, then
    // position, then scale, each only when it is set.
    void SetVariant(const std::string& key);

private:
    std::vector<EventRectTransformPair> _variants;
};

} // namespace Corvane::Tallyrun::Events::Shared
