// The gallery's sample books: their packages' objects in memory, the
// Levels packages' chapter, and their configuration.
#include "events/book_story/ui/gallery/BookGallerySampleParts.h"

#include "events/book_story/packages/IBookPackageAssets.h"
#include "events/book_story/records/BookStorySerializer.h"
#include "events/book_story/records/EventBalance.h"
#include "events/book_story/records/SegmentBalance.h"
#include "events/book_story/ui/gallery/BookGallerySample.h"
#include "events/framework/common/ICommonEventPackages.h"
#include "events/framework/contract/EventsAdapters.h"

#include <map>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::BookStory::Gallery {

namespace {

using Package = Core::Records::MasterConfigEventPackage;
using PackageType = Core::Records::EventPackageType;

// The texts both books share, in the page's language; read when asked.
constexpr const char* ArabicTexts = R"({
 "um_book_play": "العب",
 "um_book_open": "افتح",
 "um_book_timer_d": "ي",
 "um_book_timer_h": "س",
 "um_book_timer_m": "د",
 "um_book_timer_s": "ث",
 "um_book_promo_popup_text": "أضئ المصباح صفحةً بعد صفحة.",
 "um_book_play_now": "العب الآن",
 "um_book_ok": "حسنًا",
 "um_book_finish_win_title": "اكتملت الحكاية",
 "um_book_continue": "متابعة",
 "um_book_counter_mask": "{0}{1}{2}",
 "um_book_counter_k": "ألف",
 "um_book_counter_m": "مليون",
 "um_book_reward_award_text": "جائزتك عن القصة كاملة",
 "um_book_reward_award_more_text": "جائزتك، وأكثر",
 "um_book_reward_coins_text": "عملات لمحفظتك",
 "um_book_reward_hints_text": "تلميحات للألغاز القادمة",
 "um_book_completed_text": "لقد رويت القصة كاملة.",
 "um_book_finish_lose_text": "أُغلق الكتاب الآن.",
 "um_book_finish_lose_timer": "انتهى",
 "um_book_progress_mask": "{0}/{1}",
 "um_book_to_event": "تابع القراءة",
 "um_book_story_text_1": "أضاء نورٌ عبر الخليج.\n\nكان الحارس يصعد الدرج كل ليلة، وكانت السفن تعود إلى الميناء على ضوئه.",
 "um_book_tutorial_title": "كيف يعمل الكتاب",
 "um_book_tutorial_page_1": "اربح المراحل لتفتح قطع صورة كل فصل.",
 "um_book_tutorial_page_2": "كل قطعة تفتحها تجلب هدية على الشريط.",
 "um_book_tutorial_page_3": "أكمل كل الفصول لتقرأ القصة كاملة وتربح جائزتها."
})";
// Holds the same keys as ArabicTexts. Texts picks one of the two whole, with no fallback from one
// to the other, so a key added here has to be added there as well. The book's title is in neither,
// because it differs by book.
constexpr const char* EnglishTexts = R"({
 "um_book_play": "Play",
 "um_book_open": "Open",
 "um_book_timer_d": "d",
 "um_book_timer_h": "h",
 "um_book_timer_m": "m",
 "um_book_timer_s": "s",
 "um_book_promo_popup_text": "Light the lamp, page by page.",
 "um_book_play_now": "Play now",
 "um_book_ok": "OK",
 "um_book_finish_win_title": "The book is told",
 "um_book_continue": "Continue",
 "um_book_counter_mask": "{0}{1}{2}",
 "um_book_counter_k": "K",
 "um_book_counter_m": "M",
 "um_book_reward_award_text": "Your award for the whole story",
 "um_book_reward_award_more_text": "Your award, and more",
 "um_book_reward_coins_text": "Coins for your purse",
 "um_book_reward_hints_text": "Hints for the next puzzles",
 "um_book_completed_text": "You told the whole story.",
 "um_book_finish_lose_text": "The book has closed for now.",
 "um_book_finish_lose_timer": "Ended",
 "um_book_progress_mask": "{0}/{1}",
 "um_book_to_event": "Read on",
 "um_book_story_text_1": "A light came on across the bay.\n\nThe keeper climbed the stairs each night, and the ships came home by its glow.",
 "um_book_tutorial_title": "How the book works",
 "um_book_tutorial_page_1": "Win levels to open the pieces of each chapter's picture.",
 "um_book_tutorial_page_2": "Every piece you open brings a gift along the bar.",
 "um_book_tutorial_page_3": "Finish every chapter to read the whole story and win its award."
})";

// Each book's own title after the shared texts.
std::string Texts(bool arabic, std::uint32_t eventId) {
    // Parsed anew on each call, so the title is added to a fresh copy and the shared texts stay as
    // they are. Broken JSON in the literals would throw here.
    nlohmann::json texts = nlohmann::json::parse(arabic ? ArabicTexts : EnglishTexts);
    const bool harbour = eventId == BookGallerySample::Completed;
    // For 9102 in English this gives "The harbour"; any other id gets the lighthouse's title.
    texts["um_book_title"] =
        arabic ? (harbour ? "الميناء" : "المنارة") : (harbour ? "The harbour" : "The lighthouse");
    return texts.dump();
}

std::string Themes(std::uint32_t eventId) {
    std::string themes =
        R"({"Themes": [{"Key": "Light", "IsDefault": true, "Setting": {"Setting": "um_events_103_ID",
        "Colors": {"um_event_bookstory_banner_bg": "#6B3F8EFF", "um_event_bookstory_title": "#FFFFFFFF",
                   "um_event_bookstory_promopopup_gradient_top": "#7A4CA0FF",
                   "um_event_bookstory_promopopup_gradient_bottom": "#3E2258FF",
                   "um_event_bookstory_promopopup_button_shadow": "#2A163DFF",
                   "um_event_bookstory_promo_content_top": "#F6D9A8FF",
                   "um_event_bookstory_promo_content_bottom": "#E0A45EFF",
                   "um_event_bookstory_promo_content_frame": "#5A3478FF",
                   "um_event_bookstory_finish_content_cover": "#7A4CA0FF"}}}]})";
    // Replaces the first "ID" in the text, so 9101 gives "um_events_103_9101". The search is
    // case-sensitive and passes over "IsDefault", but a capital "ID" placed earlier in the JSON
    // would be replaced instead. If the mark were removed, replace would throw.
    themes.replace(themes.find("ID"), 2, std::to_string(eventId));
    return themes;
}

// The packages' JSON objects by name; the same for both books but for
// their texts, themes and titles.
std::optional<std::string> Asset(const std::string& name, std::uint32_t eventId, bool arabic) {
    // These two depend on the book or the language and are made on each call; the remaining
    // objects are fixed and come from the map below.
    if (name == "EventsBookStoryLocalizationFiles") {
        return Texts(arabic, eventId);
    }
    if (name == "EventsBookStoryThemesProvider") {
        return Themes(eventId);
    }
    // Built once and shared by both books. Each path in EventsBookStoryData names another entry
    // here or one of the two objects handled above, so renaming one means changing both places.
    // "book_tutorials" serves both kinds of level and lists no pages, which makes TutorialPages
    // use its built-in names. The RewardType values 2 and 1 match the rewards that Chapter()
    // gives, so each of those has a page.
    static const std::map<std::string, std::string, std::less<>> objects = {
        {"EventsBookStoryBanner", R"({"BannerPhonePath": "EventsBookStory/Banner",
                                      "LocalizationTextFilesPath": "EventsBookStoryLocalizationFiles",
                                      "ThemesProviderPath": "EventsBookStoryThemesProvider"})"},
        {"EventsBookStoryData", R"({"UiSceneSettingsPath": "book_ui", "StoryPicturesPath": "book_pictures",
            "TutorialsPath": "book_tutorials", "TutorialsAnyLevelsPath": "book_tutorials",
            "FinishContentLosePath": "book_finish", "RewardsPagesPath": "book_rewards",
            "LocalizationTextFilesPath": "EventsBookStoryLocalizationFiles",
            "ThemesProviderPath": "EventsBookStoryThemesProvider", "WinScreenWidgetBasePath": "book_card",
            "WinScreenWidgetContentPath": "book_card_body", "WinScreenPromoWidgetScriptablePath": "book_promo_card",
            "PromoContentPath": "book_promo", "PromoWithGradientContentPath": "book_promo_gradient",
            "HasAvatarSupport": false, "PromoPopupType": 2})"},
        {"book_ui", "{}"},
        {"book_pictures", R"({"Sprites": ["chapter_1"]})"},
        {"book_tutorials", "{}"},
        {"book_finish", R"({"name": "EventsBookStory/FinishContentLose"})"},
        {"book_rewards", R"({"AwardPageSolo": "EventsBookStory/AwardPageSolo",
            "AwardPageAdditional": "EventsBookStory/AwardPageAdditional",
            "CommonRewardPages": [{"RewardType": 2, "RewardPage": "EventsBookStory/CoinsPage"},
                                  {"RewardType": 1, "RewardPage": "EventsBookStory/HintsPage"}]})"},
        {"book_card", R"({"name": "gallery.book.Card"})"},
        {"book_card_body", R"({"name": "EventsBookStory/WinScreenWidget"})"},
        {"book_promo_card", R"({"Sprite": "promo", "Background": "promo_back"})"},
        {"book_promo", R"({"name": "EventsBookStory/PromoContent"})"},
        {"book_promo_gradient", R"({"name": "EventsBookStory/PromoWithGradientContent"})"}};
    // An unknown name gives an empty optional, which GetAssetBytes passes on as "no such asset".
    const auto found = objects.find(name);
    return found == objects.end() ? std::nullopt : std::optional(found->second);
}

// Copies the text byte by byte without a closing zero, so the Arabic strings keep their encoding.
std::vector<std::uint8_t> BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Serves the JSON objects as if they had been read from a package. The package itself is ignored:
// the name, the event id and the language alone decide the answer.
class SampleAssets final : public IBookPackageAssets {
public:
    explicit SampleAssets(bool arabic) : _arabic(arabic) {}
    std::optional<std::vector<std::uint8_t>> GetAssetBytes(const Package&, std::uint32_t eventId,
                                                           const std::string& name) override {
        const auto text = Asset(name, eventId, _arabic);
        // Keeps a missing object apart from an empty one: the first is an empty optional, the
        // second would be an optional holding no bytes.
        return text ? std::optional(BytesOf(*text)) : std::nullopt;
    }
    std::optional<std::map<std::string, bool>>
    CheckResourcesExist(const Package&, std::uint32_t, const std::vector<std::string>& names) override {
        // Answers yes for every name asked, without looking it up in Asset. A name given twice
        // ends up as one entry.
        std::map<std::string, bool> present;
        for (const auto& name : names) {
            present[name] = true;
        }
        return present;
    }

private:
    bool _arabic;
};

// One chapter of seven levels whose pieces open at its levels 1, 2, 4, 5
// and 7, ending in 1,250 coins and 3 hints.
SegmentBalance Chapter() {
    SegmentBalance segment;
    // One character for each level: 'p' opens a piece, 'c' opens a piece and closes the chapter,
    // '.' does neither. At i = 2 the '.' makes "l3" with both flags false; at i = 6 the 'c' makes
    // "l7" with both true. The ids have to match those the gallery passes to SetCurrentLevel, such
    // as "l3" for index 2, so a longer or shorter string also moves what counts as the last level.
    const char* marks = "pp.pp.c";
    for (int i = 0; marks[i] != '\0'; ++i) {
        const char m = marks[i];
        segment.Levels.push_back(std::make_shared<LevelBalance>(
            LevelBalance{"l" + std::to_string(i + 1), 1, m == 'p' || m == 'c', m == 'c'}));
    }
    // Reward type first, then the amount. The types pair with the RewardType values in
    // "book_rewards": 2 has the coins page and 1 the hints page.
    segment.Rewards = {std::make_shared<EventBalanceReward>(EventBalanceReward{2, 1250}),
                       std::make_shared<EventBalanceReward>(EventBalanceReward{1, 3})};
    return segment;
}

// Turns a serializer's result into the optional the door returns. A failed write becomes an empty
// optional, the same answer as for an unknown resource, and the reason is dropped.
std::optional<std::vector<std::uint8_t>>
Written(Serialization::RecordResult<std::vector<std::uint8_t>> bytes) {
    // The result is moved so that its bytes are handed over without a copy.
    return bytes ? std::optional(std::move(bytes).Value()) : std::nullopt;
}

// Every package is on the device; the Levels packages hold the chapter.
class SampleDoor final : public Core::ICommonEventPackages {
public:
    void RequestDownloadPackage(const Package&, Core::EventPackageDownloadCallbackDelegate onDone,
                                const Core::Analytics::AnalyticsEventMeta&, bool, bool,
                                Core::EventPackageDownloadCallbackDelegate) override {
        // The callback runs inside the request, before it returns, so a caller must be ready for
        // success at that moment. An empty callback is skipped.
        if (onDone) {
            onDone(Core::PackageCallbackReason::Success);
        }
    }
    void RequestForceLastAttempt(const Package&, const Core::Analytics::AnalyticsEventMeta&) override {}
    void AbortDownloadPackage(const Package&) override {}
    // Together with the next answer this leaves nothing to wait for: packages are present from the
    // start and no update is ever pending. The removals do nothing, so the answer does not change
    // after them.
    bool IsPackageDownloaded(const Package&, bool) override { return true; }
    bool IsPackageUpdateDownloaded(const Package&) override { return false; }
    void RemovePackage(const Package&) override {}
    void RemovePackageUpdate(const Package&) override {}
    std::optional<std::vector<std::uint8_t>> GetCvrResourceBytes(std::uint32_t type, std::uint32_t,
                                                                 std::string_view name) const override {
        // The JSON objects come through SampleAssets instead, so other package types have nothing
        // here. The event id is not looked at, which is why both books get the same balance and
        // chapter.
        if (type != static_cast<std::uint32_t>(PackageType::Levels)) {
            return std::nullopt;
        }
        // Written by the module's own facade, as the package tool does.
        if (name == "balance") {
            // A default-constructed balance is enough for the sample. It is serialized on each
            // request, so the module reads it back through its usual path.
            return Written(BookStorySerializer().TrySerialize(EventBalance{}));
        }
        // The number counts from 0: this is the one chapter, and no further segment is served.
        if (name == "segment0") {
            return Written(BookStorySerializer().TrySerialize(Chapter()));
        }
        return std::nullopt;
    }
};

// Coins and hints can be shown.
class SampleRewards final : public Core::IEventsAdapterRewards {
public:
    bool CanShowReward(Core::EventsRewardType type) override {
        return type != Core::EventsRewardType::Custom;
    }
    // Claiming does nothing, so a reward taken in the gallery is not credited anywhere.
    void ClaimRewards(const std::vector<Core::EventsReward>&) override {}
};

} // namespace

// Builds the configuration entry from the id alone, so the two books differ only in the values
// derived from it.
Core::Records::MasterConfigEvent SampleEntry(std::uint32_t id) {
    Core::Records::MasterConfigEvent config;
    config.Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    // The same 103 stands in the theme's setting name in Themes.
    config.Meta->EventType = 103;
    config.Meta->EventId = id;
    config.Meta->AnalyticsId = "book_" + std::to_string(id);
    // 53 hours and 10 minutes, or 191,400 seconds: the book lasts 2 days, 5 hours and 10 minutes.
    config.Meta->DurationSec = (2 * 24 + 5) * 3600 + 600;
    for (const std::uint32_t type : {1U, 2U, 4U}) {
        // The package id is the event id with the type as an added last digit: 9101 gives 91011,
        // 91012 and 91014. While types stay below 10, ids of the two books cannot collide.
        config.Packages.push_back(Package{type, id * 10 + type, 1'700'000'000, 2048, "", 0});
    }
    config.Awards = {{601, 1}};
    return config;
}

// The factories return only the interfaces, so the sample classes stay private to this namespace
// and the caller owns what it gets.
std::unique_ptr<IBookPackageAssets> MakeSampleAssets(bool arabic) {
    return std::make_unique<SampleAssets>(arabic);
}
std::unique_ptr<Core::ICommonEventPackages> MakeSampleDoor() {
    return std::make_unique<SampleDoor>();
}
std::unique_ptr<Core::IEventsAdapterRewards> MakeSampleRewards() {
    return std::make_unique<SampleRewards>();
}

} // namespace Corvane::Tallyrun::Events::BookStory::Gallery
