#pragma once

#include "daily_challenge/content/records/DailyChallengeBackendDataModel.h"

// The validity rules of month contents, shipped or from the content service.
// Each rejected value is reported ("dc_error", ContentIsNotValid).
namespace Corvane::Tallyrun::DailyChallenge::Validator {

// A shipped content (type dc_content_local): given, with a date and a pack.
bool IsValidContent(const DailyChallengeBackendContentModel* content);

// A catalogue reply (type dc_content): false, silently, without a host, a
// content or a file entry. Entries without a date are dropped, and without a
// pack unless `useCustomCvr` (a missing cup is reported but kept); true when
// an entry remains. Changes the reply's content list.
bool ValidateBackendResponse(DailyChallengeBackendResponseModel* response, bool useCustomCvr);

} // namespace Corvane::Tallyrun::DailyChallenge::Validator
