#pragma once

#include "events/book_story/packages/IEventsBookStoryValidation.h"
#include "events/framework/common/EventKitResourcesPaths.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

// The JSON index objects of the book's packages. Every reader refuses text
// that is not an object; a member of the wrong type reads as missing.
namespace Corvane::Tallyrun::Events::BookStory {

enum class EventsBookStoryPromoPopupType : std::uint8_t {
    None = 0,
    Default = 1,
    DefaultWithCloseButton = 2,
    WithGradient = 3
};

// The Resources package's index ("EventsBookStoryData"): where its screens,
// pictures, pages, texts and widgets are, by name.
struct EventsBookStoryData final : IEventsBookStoryValidation, Core::EventKitResourcesPaths {
    std::string StoryPicturesPath;
    std::string TutorialsAnyLevelsPath;
    std::string RewardsPagesPath;
    bool HasAvatarSupport = false;
    EventsBookStoryPromoPopupType PromoPopupType = EventsBookStoryPromoPopupType::None;

    static std::optional<EventsBookStoryData> FromJson(const nlohmann::json& json);
    // Every path is required, whatever the promo type.
    std::optional<std::string> IsDataValid() const override;
    // An event that shows avatars needs a package that can.
    std::optional<std::string> IsDataValid(bool isAvatars) const;
    // The names the Resources package must hold for this data, in order.
    std::vector<std::string> RequiredResources() const;
};

// The Banner package's index ("EventsBookStoryBanner"); the tablet banner
// is optional.
struct EventsBookStoryBannerData final : IEventsBookStoryValidation {
    std::string BannerPhonePath;
    std::string BannerTabletPath;
    std::string LocalizationTextFilesPath;
    std::string ThemesProviderPath;

    static std::optional<EventsBookStoryBannerData> FromJson(const nlohmann::json& json);
    std::optional<std::string> IsDataValid() const override;
};

// The rewards popup's pages: the award page alone, the award page before
// reward pages, and one page per reward type.
struct EventsBookStoryRewardsSliderPages final : IEventsBookStoryValidation {
    struct RewardItem {
        std::uint8_t RewardType = 0;
        std::string RewardPage;
    };
    std::optional<std::string> AwardPageSolo;
    std::optional<std::string> AwardPageAdditional;
    std::vector<RewardItem> CommonRewardPages;

    static std::optional<EventsBookStoryRewardsSliderPages> FromJson(const nlohmann::json& json);
    // At most one of the two award pages is reported.
    std::optional<std::string> IsDataValid() const override;
    // The page of that reward type; null when there is none.
    const std::string* GetRewardPage(std::uint8_t rewardType) const;
};

// The story pictures: one picture name per chapter.
struct EventsBookStorySprites final {
    std::vector<std::string> Sprites;
    static std::optional<EventsBookStorySprites> FromJson(const nlohmann::json& json);
};

// The win-screen promo card's look: picture names and colours as "#RRGGBBAA".
struct EventsBookStoryPromoWidget final {
    std::string Sprite;
    std::string Background;
    std::string TitleColor = "#FFFFFFFF";
    std::string TextColor = "#FFFFFFCC";
    static std::optional<EventsBookStoryPromoWidget> FromJson(const nlohmann::json& json);
};

} // namespace Corvane::Tallyrun::Events::BookStory
