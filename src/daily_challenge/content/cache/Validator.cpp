/*
 * Checks month contents before they are used: one shipped entry at a time, or a whole catalogue
 * reply, which is filtered in place. Both report a bad value through Reject as "field=value" and
 * carry on without throwing.
 */
#include "daily_challenge/content/cache/Validator.h"

#include "daily_challenge/core/DailyChallengeAnalytics.h"

#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Validator {

namespace {

void Reject(ErrorType type, std::string_view field, std::uint32_t value) {
    DailyChallengeAnalytics::Error(type, ErrorCode::ContentIsNotValid,
                                   std::string(field) + "=" + std::to_string(value));
}

} // namespace

// Stops at the first failing check, so an entry without both date and pack reports only its Date.
bool IsValidContent(const DailyChallengeBackendContentModel* content) {
    if (content == nullptr) {
        DailyChallengeAnalytics::Error(ErrorType::dc_content_local, ErrorCode::ContentIsNotValid,
                                       "Content is null");
        return false;
    }
    if (content->Date == 0) {
        Reject(ErrorType::dc_content_local, "Date", content->Date);
        return false;
    }
    if (content->FileId == 0) {
        Reject(ErrorType::dc_content_local, "FileId", content->FileId);
        return false;
    }
    return true;
}

bool ValidateBackendResponse(DailyChallengeBackendResponseModel* response, bool useCustomCvr) {
    if (response == nullptr || response->Cdn.empty() || response->Content.empty() ||
        response->Files.empty()) {
        return false;
    }
    // Survivors are gathered in a second list, in their old order, because the reply's own list is
    // being walked. Of three entries with Date 0, FileId 0 and AwardId 0 respectively, otherwise
    // filled in, only the last is kept when useCustomCvr is false.
    std::vector<DailyChallengeBackendContentModel> kept;
    for (const DailyChallengeBackendContentModel& content : response->Content) {
        if (content.Date == 0) {
            Reject(ErrorType::dc_content, "Date", content.Date);
            continue;
        }
        if (content.AwardId == 0) {
            Reject(ErrorType::dc_content, "AwardId", content.AwardId);
        }
        if (!useCustomCvr && content.FileId == 0) {
            Reject(ErrorType::dc_content, "FileId", content.FileId);
            continue;
        }
        kept.push_back(content);
    }
    // The list is replaced even when nothing survived, so after false the reply may hold no
    // contents. Its file entries are not touched.
    response->Content.assign(kept.begin(), kept.end());
    return !response->Content.empty();
}

} // namespace Corvane::Tallyrun::DailyChallenge::Validator
