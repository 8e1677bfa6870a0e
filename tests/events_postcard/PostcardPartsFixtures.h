/*
 * Plays the neighbours of the postcard module in memory and builds small packages and balances for
 * its tests. The recorders turn calls into short lines of text in a log, which a test compares as
 * a whole, so both the content and the order of calls are checked. The fake assets instead answer
 * from maps that the test fills beforehand. Two functions at the end of the analytics path turn
 * recorded events into the same kind of lines. Nothing here decides anything by the module's
 * rules: state changes just when a test sets it.
 */
#pragma once

#include "events/postcard/module/IPostcardEventParts.h"
#include "events/postcard/module/PostcardConstants.h"
#include "events/postcard/packages/IPostcardEventRegistrations.h"
#include "events/postcard/packages/PostcardPackageObjects.h"
#include "events/postcard/progress/IPostcardProgressGrants.h"
#include "events/postcard/records/PostcardSerializers.h"
#include "events/postcard/services/IPostcardAnimationsController.h"
#include "events/postcard/validation/IPostcardPackageAssets.h"
#include "fakes/RecordingAnalytics.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Recording stand-ins for what the module's checks, packages, reports and
// services talk to, and small balances.
namespace Corvane::Tallyrun::Events::Postcard::Tests {

using Lines = std::vector<std::string>;
using Core::Records::MasterConfigEventPackage;

// The parameters are what tests tell packages apart by; the size is the same for all.
inline MasterConfigEventPackage PackageOf(std::uint32_t type, std::uint32_t id,
                                          std::uint32_t updatedAt = 100) {
    MasterConfigEventPackage package;
    package.PackageType = type;
    package.PackageId = id;
    package.UpdatedAtUnix = updatedAt;
    package.SizeBytes = 1000;
    return package;
}

// Stages of the given cell counts, each award where its postcard ends, and
// one reward of coins.
inline PostcardEventBalanceData BalanceOf(std::initializer_list<std::size_t> cells) {
    PostcardEventBalanceData balance;
    balance.Meta = std::make_shared<PostcardEventBalanceMeta>();
    // Runs on across the stages, so level ids do not repeat and award thresholds add up. For {9,
    // 9} the ids go from "lvl_0" to "lvl_17" and the awards come at 9 and 18.
    std::uint32_t total = 0;
    for (const std::size_t count : cells) {
        PostcardEventBalanceStage stage;
        stage.Levels.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            stage.Levels[i].LevelId = "lvl_" + std::to_string(total + i);
        }
        total += static_cast<std::uint32_t>(count);
        balance.Stages.push_back(std::move(stage));
        // The list's size is read before the push, so award Values here start at 1, unlike those
        // of a balance that counts from 0.
        balance.Awards.push_back({static_cast<std::uint32_t>(balance.Awards.size() + 1), total});
    }
    // Added whatever the cell counts are, even for an empty list. With fewer than three cells in
    // all, this threshold lies beyond the last cell.
    balance.Rewards.push_back({2, 3, 50});
    return balance;
}

// Uses the module's own serializer, so the bytes keep to the format its code reads, even when that
// format changes.
inline std::vector<std::uint8_t> BytesOf(const PostcardEventBalanceData& balance) {
    return *PostcardBalanceSerializer().TrySerialize(balance);
}

// Copies just the characters, with no closing zero, as the bytes of an asset would be.
inline std::vector<std::uint8_t> Text(std::string_view text) {
    return {text.begin(), text.end()};
}

// One event as the module sees it; every hook the registrar calls is noted.
class FakePostcardEvent final : public IPostcardEventParts {
public:
    // The analytics id is built once and copied to the other record, so both say "pc_8001" for the
    // default id.
    explicit FakePostcardEvent(std::uint32_t eventId = 8001)
        : analyticsMeta("pc_" + std::to_string(eventId), eventId, "postcard", "1.4.2") {
        meta.EventId = eventId;
        meta.AnalyticsId = analyticsMeta.AnalyticsId;
        meta.StartDate = 1'700'000'000;
        // Given an empty object, so that code reading the packages data finds one and not a null
        // pointer.
        meta.PackagesData = std::make_shared<PostcardEventPackagesData>();
    }

    // The answers come straight from the public fields below, so a test can change a field between
    // two calls to play a change in the event.
    std::uint32_t EventId() const override { return meta.EventId; }
    const PostcardEventMetaData& Meta() const override { return meta; }
    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return analyticsMeta; }
    std::uint8_t Segment() const override { return meta.Segment; }
    std::uint32_t StagesCount() const override { return stagesCount; }
    PostcardGeneralState GeneralState() const override { return meta.GeneralStateEnum(); }
    PostcardProgressFigures Progress() const override { return progress; }
    PostcardPackagesState Packages() const override { return packages; }
    bool IsCanShowBanner() const override { return canShowBanner; }
    std::string BannerViewPath() const override { return bannerView; }

    // The setters note the call and change no field. A test that needs, say, another stage count
    // after a new balance sets it by hand.
    void SetBanner(const std::string& path) override { Log.push_back("banner " + path); }
    void SetBundle(const PostcardEventBundleData& bundle) override {
        // One path is enough to tell which bundle arrived.
        Log.push_back("bundle " + bundle.SoundsPath);
    }
    void SetBalance(const PostcardEventBalanceData& balance, bool isSegmentChanged,
                    std::uint8_t segment) override {
        // The flag and the segment are printed as numbers: two stages with a changed segment 3
        // read "balance 2 1 3".
        Log.push_back("balance " + std::to_string(balance.Stages.size()) + " " +
                      std::to_string(isSegmentChanged) + " " + std::to_string(segment));
    }
    void TryLaunch() override { Log.push_back("try"); }
    void UnregisterAll() override { Log.push_back("unregistered"); }

    PostcardEventMetaData meta;
    Core::Analytics::AnalyticsEventMeta analyticsMeta;
    std::uint32_t stagesCount = 0;
    PostcardProgressFigures progress;
    PostcardPackagesState packages;
    bool canShowBanner = true;
    std::string bannerView = "postcard_banner";
    Lines Log;
};

// Package assets by "type:id" and name; views are the names in Views. Every
// existence question is noted.
class FakePackageAssets final : public IPostcardPackageAssets {
public:
    // The outer key leaves out the package's update time, so a newer version of a package finds
    // the same assets.
    std::map<std::string, std::map<std::string, std::vector<std::uint8_t>>> Assets;
    std::set<std::string> Views;
    // Makes the existence check fail as a whole. Reading bytes and asking for views do not look at
    // it.
    bool Unreadable = false;
    std::vector<std::vector<std::string>> Asked;

    std::optional<std::vector<std::uint8_t>> GetAssetBytes(const Package& package, std::uint32_t,
                                                           const std::string& name) override {
        // An unknown package and an unknown name give the same empty answer; the number passed
        // with the package plays no part.
        const auto* assets = Of(package);
        if (assets == nullptr || !assets->contains(name)) {
            return std::nullopt;
        }
        return assets->at(name);
    }
    std::optional<std::map<std::string, bool>>
    CheckResourcesExist(const Package& package, std::uint32_t,
                        const std::vector<std::string>& names) override {
        // Noted before the unreadable case is handled, so a test can count questions that got no
        // answer too.
        Asked.push_back(names);
        if (Unreadable) {
            return std::nullopt;
        }
        // Every name asked for gets an entry, false if the package or the asset is not there; a
        // name asked twice gives one entry. An absent asset thus differs from a package that could
        // not be read, which gives no map at all.
        std::map<std::string, bool> found;
        const auto* assets = Of(package);
        for (const auto& name : names) {
            found[name] = assets != nullptr && assets->contains(name);
        }
        return found;
    }
    // Views are kept apart from assets, so putting an asset does not create a view of that name.
    bool HasView(const std::string& name) const override { return Views.contains(name); }

    // The default content is an empty JSON object, which still parses, for assets whose mere
    // presence matters. Putting a name again replaces its bytes.
    void Put(const Package& package, const std::string& name, std::vector<std::uint8_t> bytes = Text("{}")) {
        Assets[Key(package)][name] = std::move(bytes);
    }

private:
    // Type 4 with id 14 becomes "4:14".
    static std::string Key(const Package& p) {
        return std::to_string(p.PackageType) + ":" + std::to_string(p.PackageId);
    }
    // Searches without adding, so asking about a package leaves the map as it was; null means
    // nothing was put for it.
    const std::map<std::string, std::vector<std::uint8_t>>* Of(const Package& package) const {
        const auto found = Assets.find(Key(package));
        return found == Assets.end() ? nullptr : &found->second;
    }
};

// Texts, themes, scenes and sounds go into one list, so a test sees their order across kinds, and
// removals next to additions.
class RecordingRegistrations final : public IPostcardEventRegistrations {
public:
    void AddEventLocalizationBanner(std::uint32_t id, const std::string& path) override {
        Log.push_back("texts banner " + std::to_string(id) + " " + path);
    }
    // The swap dictionary is not noted, so a test of its content needs another way to see it.
    void AddEventLocalizationFull(std::uint32_t id,
                                  std::shared_ptr<PostcardLocalizationKeysSwapDictionary>) override {
        Log.push_back("texts full " + std::to_string(id));
    }
    void RemoveEventLocalization(std::uint32_t id) override {
        Log.push_back("remove texts " + std::to_string(id));
    }
    void AddThemeProvider(std::uint32_t id, std::optional<std::uint32_t> part,
                          const std::string& path) override {
        // With part 2 the line reads "themes part 2 8001 path", and without a part "themes full
        // 8001 path".
        Log.push_back((part ? "themes part " + std::to_string(*part) : std::string("themes full")) + " " +
                      std::to_string(id) + " " + path);
    }
    void RemoveThemeProviders(std::uint32_t id) override {
        Log.push_back("remove themes " + std::to_string(id));
    }
    void AddSceneSettings(std::uint32_t id, const std::string& path) override {
        Log.push_back("scenes " + std::to_string(id) + " " + path);
    }
    void RemoveSceneSettings(std::uint32_t id) override {
        Log.push_back("remove scenes " + std::to_string(id));
    }
    void AddSoundSettings(std::uint32_t id, const std::string& path) override {
        Log.push_back("sounds " + std::to_string(id) + " " + path);
    }
    void RemoveSoundSettings(std::uint32_t id) override {
        Log.push_back("remove sounds " + std::to_string(id));
    }
    Lines Log;
};

class RecordingAnimations final : public IPostcardAnimationsController {
public:
    // Just the fact of the call is noted; the packages door it receives is not used.
    void Initialize(Core::ICommonEventPackages&) override { Log.push_back("initialize"); }
    // The numbers are event, package and version, in that order, as in "validated 8001 12 100".
    void OnResourcePackValidated(std::uint32_t ev, std::uint32_t id, std::uint32_t version) override {
        Log.push_back("validated " + std::to_string(ev) + " " + std::to_string(id) + " " +
                      std::to_string(version));
    }
    void OnResourcePackUtilized(std::uint32_t ev, std::uint32_t id, std::uint32_t version) override {
        Log.push_back("utilized " + std::to_string(ev) + " " + std::to_string(id) + " " +
                      std::to_string(version));
    }
    Lines Log;
};

// The postcard's handled exceptions, as "source|object|message".
inline Lines PostcardExceptions(const Fakes::RecordingAnalytics& analytics) {
    Lines lines;
    for (const auto& event : analytics.EventsNamed("game_handled_exception")) {
        // Events of other modules, and those that name no module, are passed over.
        if (event.Param("module") == "postcard") {
            // A missing parameter becomes an empty field while the bars stay, so a line keeps its
            // three places, as in "source||message".
            lines.push_back(event.Param("source").value_or("") + "|" + event.Param("object").value_or("") +
                            "|" + event.Param("message").value_or(""));
        }
    }
    return lines;
}

// The validation errors, as "object|message".
inline Lines ValidationErrors(const Fakes::RecordingAnalytics& analytics) {
    Lines lines;
    // Not narrowed to a module, unlike the exceptions above: every validation error recorded is
    // listed.
    for (const auto& event : analytics.EventsNamed("lo_validation_error")) {
        lines.push_back(event.Param("object").value_or("") + "|" + event.Param("message").value_or(""));
    }
    return lines;
}

// The event's awards, avatars and rewards door, noting every payment.
class RecordingGrants final : public IPostcardProgressGrants {
public:
    // Maps an award's Value to its id. Value 2 has an award but no avatar in the map below, which
    // gives tests a step with just one of the two.
    std::map<std::uint32_t, std::uint32_t> AwardIds{{0, 901}, {1, 902}, {2, 903}};
    std::map<std::uint32_t, std::uint32_t> AvatarIds{{0, 71}, {1, 72}};
    // Changes just the answer of IsAvatars; the ids are still found and claims still noted when it
    // is false.
    bool Avatars = true;
    // Where payments are noted; set before the first.
    Lines* Log = nullptr;

    void ClaimReward(const Core::EventsReward& reward) override {
        // The type is written as its number, so 50 of type 2 reads "reward 2x50".
        Log->push_back("reward " + std::to_string(static_cast<int>(reward.RewardType)) + "x" +
                       std::to_string(reward.Amount));
    }
    std::uint32_t AwardIdOf(std::uint32_t value) const override { return Find(AwardIds, value); }
    // Takes a Value and notes the id found for it, so Value 1 reads "award 902". Avatars are
    // claimed by id, which is noted as it comes.
    void ClaimAward(std::uint32_t value) override {
        Log->push_back("award " + std::to_string(AwardIdOf(value)));
    }
    std::uint32_t AvatarIdOf(std::uint32_t value) const override { return Find(AvatarIds, value); }
    void ClaimAvatar(std::uint32_t id) override { Log->push_back("avatar " + std::to_string(id)); }
    bool IsAvatars() const override { return Avatars; }

private:
    // Returns 0 for a Value without an entry, so 0 stands for no award or avatar and should not be
    // used as an id in the maps.
    static std::uint32_t Find(const std::map<std::uint32_t, std::uint32_t>& ids, std::uint32_t value) {
        const auto found = ids.find(value);
        return found == ids.end() ? 0 : found->second;
    }
};

} // namespace Corvane::Tallyrun::Events::Postcard::Tests
