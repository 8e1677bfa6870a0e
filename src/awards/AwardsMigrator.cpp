/*
 * Steps the saved awards through two upgrades, using the data version and a migrated flag to
 * decide what is still due. The 1.6.0 step rebuilds the cup ids; the 2.0.0 step sends the ids of
 * accepted awards and writes the catalog ids from the answer back into the legacy record, from
 * which the data manager copies them into the new models. ActualizeFor160 has to run first,
 * because the ids it rebuilds are the ones sent and matched. The answer may arrive during or after
 * ActualizeFor200, so progress is read from MigrationCompleted and OnMigrationCompleted.
 */
#include "awards/AwardsMigrator.h"

#include "awards/Analytics.h"
#include "awards/Constants.h"
#include "base/Format.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <nlohmann/json.hpp>
#include <string_view>

namespace Corvane::Awards {

using namespace DataModels;
using Analytics::GameHandledException;
using AwardsSystem::RequestsModels::AwardsMigrationResponseModel;

namespace {

constexpr std::string_view MigrationSource = "Awards.MigrateTo200";

// "1.6.0" as {1, 6, 0, -1}; anything that is not two to four
// non-negative integers separated by dots is nullopt.
std::optional<AwardsMigrator::Version> ParseVersion(std::string_view text) {
    // Parts not given stay -1 and so sort below 0: "1.6" becomes {1, 6, -1, -1}, which compares as
    // older than Version160.
    AwardsMigrator::Version version{-1, -1, -1, -1};
    std::size_t part = 0;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (true) {
        // Reached with a fifth part still to read, as in "1.2.3.4.5".
        if (part == version.size()) {
            return std::nullopt;
        }
        int value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        // from_chars accepts a minus sign, hence the test for negative values. It fails on an
        // empty range, which rejects "" and a trailing dot as in "1.", and on a number too large
        // for int.
        if (error != std::errc() || next == at || value < 0) {
            return std::nullopt;
        }
        version[part++] = value;
        if (next == end) {
            break;
        }
        if (*next != '.') {
            return std::nullopt;
        }
        at = next + 1;
    }
    if (part < 2) {
        return std::nullopt;
    }
    return version;
}

bool IsToMap(const Award& award) {
    // An empty id could not be matched to an answer entry, and a nonzero award_id means that an
    // earlier answer has already mapped the award.
    return !award.id.empty() && award.award_id == 0 && award.state == AwardState::Accepted;
}

// Calls `use` with the first accepted legacy award of the id, cups first:
// the one whose id was sent (a repeated answer entry finds it again).
// Whether there was one.
template <class Use> bool WithSentAward(AwardsManagerData& legacy, const std::string& id, Use&& use) {
    const auto sent = [&id](const Award& award) {
        return award.id == id && award.state == AwardState::Accepted;
    };
    if (auto cup = std::ranges::find_if(legacy.MedalsChallenges, sent);
        cup != legacy.MedalsChallenges.end()) {
        use(*cup);
        return true;
    }
    if (auto trophy = std::ranges::find_if(legacy.MedalsEvents, sent); trophy != legacy.MedalsEvents.end()) {
        use(*trophy);
        return true;
    }
    return false;
}

} // namespace

AwardsMigrator::AwardsMigrator(AwardsDataManager& dataManager, IAwardsMigrateRequest& migrateRequest,
                               const Json::IJsonProvider& jsonProvider)
    : _dataManager(dataManager), _migrateRequest(migrateRequest), _jsonProvider(jsonProvider) {}

AwardsMigrator::Version AwardsMigrator::GetDataVersion() const {
    // Sorts below both Version160 and Version200, so data with no readable version goes through
    // both steps.
    constexpr Version Zero{0, 0, -1, -1};
    return ParseVersion(_dataManager.Data().VersionStr).value_or(Zero);
}

std::string AwardsMigrator::GetChallengeId(int month, int year) {
    // December 2009 gives "1209". Only the last two digits of the year are kept, so years a
    // century apart share an id.
    return Base::Format("{0:00}{1:00}", month, year % 100);
}

void AwardsMigrator::MigrateChallengesTo_1_6_0() {
    for (AwardChallenge& cup : _dataManager.LegacyData().MedalsChallenges) {
        cup.id = GetChallengeId(cup.Month, cup.Year);
    }
}

bool AwardsMigrator::ActualizeFor160(ActiveOptions settingsOptions) {
    bool changed = false;
    AwardsDataModel& data = _dataManager.Data();
    // Nothing is written to storage here; the result tells the caller that the state in memory has
    // changed.
    if (GetDataVersion() < Version160) {
        MigrateChallengesTo_1_6_0();
        data.VersionStr = "1.6.0";
        changed = true;
    }
    if (data.OptionsField == ActiveOptions::None) {
        data.OptionsField = settingsOptions;
        changed = true;
    }
    return changed;
}

std::vector<std::string> AwardsMigrator::GetLegacyAwardsIdsAsList() {
    // Of awards sharing an id the first is the one mapped and copied.
    std::vector<std::string> ids;
    const auto add = [&ids](const Award& award) {
        if (IsToMap(award) && std::ranges::find(ids, award.id) == ids.end()) {
            ids.push_back(award.id);
        }
    };
    AwardsManagerData& legacy = _dataManager.LegacyData();
    std::ranges::for_each(legacy.MedalsChallenges, add);
    std::ranges::for_each(legacy.MedalsEvents, add);
    return ids;
}

void AwardsMigrator::SetVersionCurrent() {
    _dataManager.LegacyData().VersionStr = Constants::ModuleVersion;
    _dataManager.Data().VersionStr = Constants::ModuleVersion;
}

void AwardsMigrator::ActualizeFor200() {
    // Both conditions are needed: a current version without the flag still goes on to look for
    // awards to map.
    if (GetDataVersion() >= Version200 && _dataManager.Data().IsDataMigratedToAwardsApi) {
        _migrationCompleted = true;
        return;
    }
    std::vector<std::string> ids = GetLegacyAwardsIdsAsList();
    // With nothing to map no request is sent and OnMigrationCompleted is not raised; only the flag
    // behind MigrationCompleted changes.
    if (ids.empty()) {
        SetVersionCurrent();
        _dataManager.Data().IsDataMigratedToAwardsApi = true;
        _dataManager.SaveLegacy();
        _dataManager.Save();
        _migrationCompleted = true;
        return;
    }
    // The answer callback keeps its own copy of the ids, as it may run after this method has
    // returned. On failure the unmapped awards keep award_id 0, so a later call lists them again.
    _migrateRequest.Migrate(
        ids, [this, ids](const AwardsMigrationResponseModel& answer) { OnMigrateAnswer(ids, answer); },
        [this] { _migrationCompleted = GetDataVersion() >= Version200; });
}

void AwardsMigrator::ReportMissing(const std::vector<std::string>& sent,
                                   const AwardsMigrationResponseModel& answer) {
    try {
        const auto answered = [&answer](const std::string& id) {
            return std::ranges::any_of(answer.awards,
                                       [&id](const auto& entry) { return entry.legacy_award_id == id; });
        };
        const auto missing = std::ranges::find_if(sent, [&](const std::string& id) { return !answered(id); });
        if (missing == sent.end()) {
            // The ids sent are distinct, so this is the case of a longer answer: two ids sent and
            // three entries back, with both ids among them.
            Analytics::SendGameHandledException(
                MigrationSource, GameHandledException::invalid_value, std::nullopt,
                Base::NameOf(Analytics::MigrationExceptionMessage::missing_awards));
            return;
        }
        // The first unanswered award stands for all of them.
        nlohmann::json json;
        // The generic lambda keeps the concrete type, because to_json is declared for
        // AwardChallenge and AwardEvent but not for their base Award.
        WithSentAward(_dataManager.LegacyData(), *missing, [&json](const auto& award) { json = award; });
        Analytics::SendGameHandledException(MigrationSource, GameHandledException::invalid_value,
                                            std::nullopt, "missing award: " + _jsonProvider.Write(json));
    } catch (const std::exception& e) {
        // Caught here so that a failure while building the report does not stop OnMigrateAnswer
        // from applying the entries that did arrive.
        Analytics::SendGameHandledException(MigrationSource, GameHandledException::parse_error, std::nullopt,
                                            std::string("exception on sending game handled: ") + e.what());
    }
}

void AwardsMigrator::OnMigrateAnswer(const std::vector<std::string>& sent,
                                     const AwardsMigrationResponseModel& answer) {
    // Empty and absent are one on the wire.
    if (answer.awards.empty()) {
        _migrationCompleted = GetDataVersion() >= Version200;
        return;
    }
    if (answer.awards.size() != sent.size()) {
        ReportMissing(sent, answer);
    }
    bool matched = false;
    for (const auto& entry : answer.awards) {
        // An entry for an id that was not sent is reported and skipped; the other entries are
        // still applied.
        if (std::ranges::find(sent, entry.legacy_award_id) == sent.end()) {
            Analytics::SendGameHandledException(
                MigrationSource, GameHandledException::invalid_value, entry.legacy_award_id,
                Base::NameOf(Analytics::MigrationExceptionMessage::unknown_award));
            continue;
        }
        matched |= WithSentAward(_dataManager.LegacyData(), entry.legacy_award_id,
                                 [&entry](Award& award) { award.award_id = entry.award_id; });
    }
    // Stored after the copy, so that the copied marks are kept with the ids.
    const bool copied = matched && _dataManager.MigrateAwardsToNewModelsFor200();
    // Saved even when nothing was copied, so the catalog ids just assigned are kept.
    if (matched) {
        _dataManager.SaveLegacy();
    }
    if (copied) {
        _dataManager.Save();
        _migrationCompleted = true;
        SetVersionCurrent();
        OnMigrationCompleted.Invoke(true);
        return;
    }
    // The answer was handled but no award was copied, so listeners get false.
    _migrationCompleted = true;
    OnMigrationCompleted.Invoke(false);
}

} // namespace Corvane::Awards
