#pragma once

#include "engine/Object.h"
#include "events/water_sort/assets/WaterSortEventAssets.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace Corvane::Engine {
class GameObject;
class Sprite;
class Transform;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
struct AwardLookSprites;
class SubControllerAwards;
class CommonFinishPopupContent;
class CommonRewardSliderPage;
class CommonTutorialSliderPage;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::WaterSort {

// The pages and contents the framework's tutorial, reward and time-over
// popups are opened with, made from an event's assets. A popup makes its
// copies when it shows, also again after being covered, so each template
// lives until this object goes; one set per event, asset and kind, made at
// the first asking. The templates wait inactive under a holder kept across
// scenes. Main thread.
class WaterSortPopupTemplates {
public:
    // A picture of the event's resources bundle by name; null when the
    // name is empty or the picture is missing or unreadable.
    using Pictures = std::function<std::shared_ptr<Engine::Sprite>(const std::string&)>;

    WaterSortPopupTemplates() = default;
    WaterSortPopupTemplates(const WaterSortPopupTemplates&) = delete;
    WaterSortPopupTemplates& operator=(const WaterSortPopupTemplates&) = delete;
    ~WaterSortPopupTemplates();

    // One page per entry, in order; `asset` names the asset they came from.
    // A page whose picture the asset lacks shows the game's drawing of the
    // same place in `drawings` on the theme's block (a plain block past its
    // end or on a null).
    std::vector<const Core::CommonTutorialSliderPage*>
    TutorialPages(std::uint32_t eventId, const std::string& asset, const WaterSortTutorialPagesData& data,
                  const Pictures& pictures, std::span<const std::shared_ptr<Engine::Sprite>> drawings = {});
    // The award's page: its picture (the asset's) over its text; without
    // one, the award as `awards` brings it, `looks`' spinner while it loads
    // and its drawn award when it cannot be had (no door: at once).
    const Core::CommonRewardSliderPage* AwardPage(std::uint32_t eventId, const std::string& asset,
                                                  const WaterSortPopupPageData& data,
                                                  const Pictures& pictures,
                                                  const Core::AwardLookSprites& looks,
                                                  std::weak_ptr<Core::SubControllerAwards> awards);
    // The time-over content: the asset's picture, or without one the game's
    // drawn `flask` (null: a plain block) on the theme's block.
    const Core::CommonFinishPopupContent*
    FinishContent(std::uint32_t eventId, const std::string& asset, const WaterSortFinishContentData& data,
                  const Pictures& pictures, const std::shared_ptr<Engine::Sprite>& flask = nullptr);

private:
    enum class Kind { Tutorial, Award, Finish };
    using Key = std::tuple<std::uint32_t, std::string, Kind>;

    // The kept set of `key`, or null when it must be made (again).
    Engine::GameObject* Kept(const Key& key) const;
    // A new, empty set under the holder, kept as `key`.
    Engine::Transform* NewSet(const Key& key);

    Engine::Handle<Engine::GameObject> _holder;
    std::map<Key, Engine::Handle<Engine::GameObject>> _sets;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
