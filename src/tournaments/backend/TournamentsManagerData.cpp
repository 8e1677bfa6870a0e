/*
 * Opens the session's records once, through the paths object, and hands out references into them.
 * A caller edits a record in place and then calls the matching Save method, which starts an
 * asynchronous write.
 */
#include "tournaments/backend/TournamentsManagerData.h"

#include "tournaments/core/TournamentsPaths.h"
#include "tournaments/data/TournamentsDataWrappers.h"

namespace Corvane::Tallyrun::Tournaments {

TournamentsManagerData::TournamentsManagerData(TournamentsPaths& paths)
    : _lastRequest(paths.Wrapper<LastRequestDataWrapper>()),
      _response(paths.Wrapper<TournamentsResponseDataWrapper>()),
      _token(paths.Wrapper<UserTokenDataWrapper>()) {}

LastRequestData& TournamentsManagerData::GetLastRequestData() {
    return *_lastRequest->Data();
}
TournamentsResponseData& TournamentsManagerData::SingleResponse() {
    return *_response->Data();
}
UserTokenData& TournamentsManagerData::GetUserTokenData() {
    return *_token->Data();
}
// Asks the disk, not the record in memory: SingleResponse() can be called whatever the answer is.
bool TournamentsManagerData::HasSavedBackendSingleResponse() const {
    return _response->IsExistsOnDisk();
}

void TournamentsManagerData::SaveUserTokenData() {
    _token->WriteAsync();
}
void TournamentsManagerData::SaveLastRequestData() {
    _lastRequest->WriteAsync();
}
void TournamentsManagerData::SaveSingleResponseData() {
    _response->WriteAsync();
}

// Only the files go. The wrappers are kept, so the getters can still be called afterwards.
void TournamentsManagerData::Clear() {
    _token->Delete();
    _response->Delete();
    _lastRequest->Delete();
}

} // namespace Corvane::Tallyrun::Tournaments
