/*
 * Serves the awards lists with sample data, localized texts, pictures from the asset folder and
 * answers timed in frames. Requests only start a wait: GetThumbnail queues an entry and
 * UpdateAwardsCatalog sets a countdown. Tick, meant to be called once a frame, runs both down and
 * delivers the results through callbacks and events, so nothing arrives unless it is called. Award
 * ids tie the data together, leading from a cup to its texts in Params and from an award to the
 * sets of failing and lost pictures. Textures and named sprites are loaded on first use and
 * cached.
 */
#include "awards/ui/gallery/SampleListServices.h"

#include "awards/Constants.h"
#include "awards/records/AwardChallengeModel.h"
#include "awards/records/AwardEventModel.h"
#include "awards/records/AwardState.h"
#include "base/Format.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/image/TextureLoader.h"
#include "l10n/ArabicSupport.h"
#include "l10n/LocalizationControllerBase.h"

#include <chrono>

namespace Corvane::Awards::UI::Gallery {

namespace {

// `month` runs from 1 to 12 and is not checked. 2024 divides by 4 and not by 100, so its February
// has 29 days; 2023 gives 28.
constexpr int DaysIn(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Midnight UTC of the date in seconds: 2 January 1970 gives 86400. The result is unsigned, so
// dates must not lie before 1970.
std::uint64_t UnixTime(int year, int month, int day) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year(year) / month / day};
    return static_cast<std::uint64_t>(duration_cast<seconds>(date.time_since_epoch()).count());
}

// The shape's coverage (alpha) of a shipped white picture in `color`.
std::shared_ptr<Engine::Texture2D> Recolored(const std::shared_ptr<Engine::Texture2D>& shape,
                                             Engine::Color color) {
    auto texture =
        Engine::Texture2D::Create(shape->width(), shape->height(), Engine::TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < shape->height(); ++y) {
        for (int x = 0; x < shape->width(); ++x) {
            const float alpha = shape->GetPixel(x, y).a;
            // A darker rim where the edge fades reads as a drawn outline.
            const float shade = 0.7f + 0.3f * alpha;
            texture->SetPixel(x, y, Engine::Color(color.r * shade, color.g * shade, color.b * shade, alpha));
        }
    }
    texture->Apply();
    return texture;
}

} // namespace

// _assets is declared before _settings and so is ready when the settings file is read through it;
// the parameter has been moved from by then.
SampleListServices::SampleListServices(const Localization::LocalizationControllerBase& localization,
                                       std::filesystem::path assets)
    : _localization(localization), _assets(std::move(assets)),
      _settings(AwardsManagerSettings::Read(_assets / "settings" / "AwardsManagerSettings.json")) {
    ProgressOnZero = _settings.ShowProgressOnZero;
    _palette.Configure();
}

void SampleListServices::AddSampleAwards() {
    const auto addCup = [this](int year, int month, int done, int required) {
        auto cup = std::make_shared<DataModels::AwardChallengeModel>();
        // May 2026 becomes 202605. The failing and lost sets hold ids of cups and trophies
        // together, so the two ranges must stay apart; trophies run from 1 to 19.
        const auto id = static_cast<std::uint32_t>(year * 100 + month);
        cup->SetAwardId(id);
        cup->SetState(done == required ? AwardState::Accepted : AwardState::Locked);
        cup->CurrentValue = done;
        cup->RequiredValue = required;
        Params[id] = {{"dc_month", std::to_string(month)}, {"dc_year", std::to_string(year)}};
        Cups.push_back(std::move(cup));
    };
    addCup(2026, 5, 31, 31);
    addCup(2026, 4, 12, 30);
    addCup(2026, 3, 0, 31);
    addCup(2026, 2, 20, 28);
    for (int year = 2025; year >= 2022; --year) {
        for (int month = 12; month >= 1; --month) {
            const int days = DaysIn(year, month);
            // The remainder spreads progress over 0 to `days` inclusive: December 2025 gives 14235
            // % 32 = 27 of 31.
            addCup(year, month, (year * 7 + month * 5) % (days + 1), days);
        }
    }
    // One cup's picture fails, one never comes.
    FailingPictures.insert(202511);
    LostPictures.insert(202510);

    std::uint32_t id = 1;
    const std::array<std::pair<std::uint32_t, std::uint32_t>, 5> crowns = {
        {{100, 1}, {200, 150}, {300, 300}, {400, 7}, {0, 0}}};
    for (int year = 2026; year >= 2024; --year) {
        std::vector<Award>& trophies = Trophies[year];
        const int count = year == 2026 ? 5 : 7;
        // The id runs on across the years: 2026 gets 1 to 5, 2025 gets 6 to 12 and 2024 gets 13 to
        // 19. The failing 6 and the lost 7 below are thus the first two trophies of 2025.
        for (int i = 0; i < count; ++i, ++id) {
            auto trophy = std::make_shared<DataModels::AwardEventModel>();
            trophy->SetAwardId(id);
            trophy->SetState(AwardState::Accepted);
            // Dates run from 3 December (i = 0) back to 9 June (i = 6), so each year is filled
            // newest first.
            trophy->SetReceivedTimestamp(UnixTime(year, 12 - i, 3 + i));
            const auto& [crown, rank] = crowns[static_cast<std::size_t>(i) % crowns.size()];
            // The fifth pair has type 0, so the trophy at i = 4 gets no crown parameters; i = 5
            // starts again with the first pair.
            if (crown != 0) {
                trophy->AdditionalParams.Add(Constants::AdditionalParams::CrownTypeKey, crown);
                trophy->AdditionalParams.Add(Constants::AdditionalParams::RankKey, rank);
            }
            trophies.push_back(std::move(trophy));
        }
    }
    FailingPictures.insert(6);
    LostPictures.insert(7);
}

std::string SampleListServices::Shaped(std::string text) const {
    return _localization.IsArabic() ? Localization::ArabicSupport::Fix(text, false, _localization.UseHindu())
                                    : text;
}

std::string SampleListServices::Text(const char* key) const {
    return Shaped(_localization.GetValueByKey(key));
}
std::string SampleListServices::DcCompletedText() const {
    return Text("um_awards_dc_completed");
}

std::string SampleListServices::ProgressText(const DataModels::AwardChallengeModel& cup) const {
    // Formatting comes before shaping, so that the inserted numbers are shaped together with the
    // text around them.
    return Shaped(Base::Format(_localization.GetValueByKey("awards_challenges_progress"), cup.CurrentValue,
                               cup.RequiredValue));
}

std::string SampleListServices::MonthTitle(std::int32_t month) const {
    // Month 5 looks up "month_full_05".
    return Shaped(_localization.GetValueByKey(Base::Format("{0}{1:00}", "month_full_", month)));
}

std::string SampleListServices::AwardTitle(const Award&) const {
    return Text("tournaments_award_key");
}

std::string SampleListServices::CollectedDateText(std::uint64_t receivedTimestamp) const {
    using namespace std::chrono;
    // Flooring drops the time of day and the date is the UTC one: 86399 still falls on 1 January
    // 1970.
    const year_month_day date{
        floor<days>(sys_seconds{seconds{static_cast<std::int64_t>(receivedTimestamp)}})};
    return Shaped(Base::Format(_localization.GetValueByKey("awards_date_mask"),
                               static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()),
                               static_cast<int>(date.year())));
}

// The result points into Params and holds until that entry is changed or removed; an unknown award
// or key gives null.
const std::string* SampleListServices::UiParamText(std::uint32_t awardId, const char* key) const {
    const auto award = Params.find(awardId);
    if (award == Params.end()) {
        return nullptr;
    }
    const auto value = award->second.find(key);
    return value == award->second.end() ? nullptr : &value->second;
}

// Sample trophies have no entry in Params and get -1. Text that does not start with a number makes
// stoi throw.
std::int32_t SampleListServices::MonthParam(std::uint32_t awardId) const {
    const std::string* text = UiParamText(awardId, "dc_month");
    return text ? std::stoi(*text) : -1;
}

std::int32_t SampleListServices::YearParam(std::uint32_t awardId) const {
    const std::string* text = UiParamText(awardId, "dc_year");
    return text ? std::stoi(*text) : -1;
}

std::optional<CrownSettings> SampleListServices::Crown(std::uint32_t medalType) const {
    return _settings.CrownAwards.TryGetSettingsByMedalType(medalType);
}

std::shared_ptr<Engine::Sprite> SampleListServices::NamedSprite(const std::string& name,
                                                                Engine::Vector4 border) const {
    // The cache goes by name alone, so the border of the call that loads a sprite holds for later
    // calls too.
    auto& sprite = _sprites[name];
    if (!sprite) {
        sprite = Engine::TextureLoader::SpriteOrPlaceholder(
            Engine::TextureLoader::FromPngFile((_assets / "sprites" / (name + ".png")).string()), name, 100,
            border);
    }
    return sprite;
}

IAwardPictures::Picture SampleListServices::Thumbnail(const Award& award) {
    const bool cup = dynamic_cast<const DataModels::AwardChallengeModel*>(award.get()) != nullptr;
    static constexpr std::array<Engine::Color, 4> medals = {
        Engine::Color(0.98f, 0.75f, 0.2f), Engine::Color(0.72f, 0.76f, 0.82f),
        Engine::Color(0.82f, 0.52f, 0.3f), Engine::Color(0.35f, 0.6f, 0.95f)};
    // Textures are shared by key: trophy 6 gives 6 % 4 = 2, so "medal2" in the third colour, and
    // trophy 10 reuses it.
    const std::string key = cup ? "cup" : "medal" + std::to_string(award->AwardId() % medals.size());
    auto& texture = _thumbnails[key];
    if (!texture) {
        const auto shape = Engine::TextureLoader::FromPngFile(
            (_assets / "sprites" / (cup ? "best_score_trophy.png" : "awards/trophy_placeholder.png"))
                .string());
        if (!shape) {
            // The cache entry stays empty, so a later call tries the file again; Tick reports the
            // null as a failed picture.
            return nullptr;
        }
        texture = Recolored(shape.Value(), cup ? medals[0] : medals[award->AwardId() % medals.size()]);
    }
    return Engine::Sprite::Create(
        texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())});
}

void SampleListServices::GetThumbnail(const Award& award,
                                      std::function<void(const Award&, const Picture&)> callback) {
    // A lost picture is not even queued, so its callback never runs and Busy does not wait for it.
    if (!award || LostPictures.contains(award->AwardId())) {
        return;
    }
    _pending.push_back({award, std::move(callback), PictureFrames});
}

void SampleListServices::ReleaseSprite(const Picture& picture) {
    // Tick does not count a null picture as lent, so it is not taken off here either.
    if (picture) {
        --_lent;
    }
}

void SampleListServices::UpdateAwardsCatalog() {
    // One request runs at a time, and none starts while the catalog counts as downloaded.
    // CatalogRequests leaves out the ignored calls.
    if (_catalogLeft > 0 || CatalogDownloaded) {
        return;
    }
    ++CatalogRequests;
    _catalogLeft = CatalogFrames;
}

void SampleListServices::Tick() {
    // Answers may ask for more pictures: answer from a copy.
    std::vector<Pending> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        // Counting down before the test answers a wait of 12 on the twelfth Tick. A wait of 0 is
        // answered on the next Tick, never inside GetThumbnail.
        if (--it->FramesLeft <= 0) {
            due.push_back(std::move(*it));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& request : due) {
        Picture picture = FailingPictures.contains(request.For->AwardId()) ? nullptr : Thumbnail(request.For);
        if (picture) {
            // Counted before the callback, so that a release made inside it balances.
            ++_lent;
        } else {
            // As the manager does: the failure is raised before the answer.
            const bool cup =
                dynamic_cast<const DataModels::AwardChallengeModel*>(request.For.get()) != nullptr;
            _awardLoadFail.Invoke(cup ? AwardType::Challenge : AwardType::Event, request.For->AwardId());
        }
        request.Callback(request.For, picture);
    }
    // The counter is already 0 when the event is raised, so after a failure a listener can start
    // the next request from its handler.
    if (_catalogLeft > 0 && --_catalogLeft == 0) {
        const bool success = !ServerDown && NetworkReachable;
        CatalogDownloaded = CatalogDownloaded || success;
        _catalogUpdated.Invoke(success);
    }
}

std::string SampleListServices::RetryTitle(bool offline) const {
    return Text(offline ? "um_awards_toast_network_no_title" : "um_awards_toast_network_bad_title");
}

std::string SampleListServices::RetryDescription(bool offline) const {
    return Text(offline ? "um_awards_toast_network_no_desc" : "um_awards_toast_network_bad_desc");
}

std::vector<std::pair<std::int32_t, std::vector<IAwardPictures::Award>>>
SampleListServices::TrophiesByYear() const {
    // Trophies is ordered by std::greater, so the years come out newest first.
    return {Trophies.begin(), Trophies.end()};
}

bool SampleListServices::HasCollected(bool challenges) const {
    if (!CatalogDownloaded) {
        return false;
    }
    if (challenges) {
        return !Cups.empty();
    }
    // A year whose list is empty does not count as collected.
    return std::ranges::any_of(Trophies, [](const auto& year) { return !year.second.empty(); });
}

IAwardsListServices::ToastTexts SampleListServices::ConfigureToastTexts() const {
    // The retry texts let the caller pass `offline`; here the choice follows NetworkReachable.
    if (NetworkReachable) {
        return {Text("um_awards_toast_network_bad_title"), Text("um_awards_toast_network_bad_desc"),
                Analytics::ToastType::error};
    }
    return {Text("um_awards_toast_network_no_title"), Text("um_awards_toast_network_no_desc"),
            Analytics::ToastType::offline};
}

std::string SampleListServices::YearText(std::int32_t year) const {
    return Shaped(std::to_string(year));
}

} // namespace Corvane::Awards::UI::Gallery
