/*
 * Fills the records that the session reads: token, tournament id, last request and reply. Each
 * function takes the file's wrapper from the paths, assigns the migrated fields in its record and
 * writes it, returning whether that succeeded.
 */
#include "tournaments/data/TournamentsDataWrappers.h"
#include "tournaments/migration/MigrationFiles.h"

// The session's files of the migration.
namespace Corvane::Tallyrun::Tournaments::Migration::Files {

bool StoreUserToken(TournamentsPaths& paths, const std::string& token) {
    const auto file = paths.Wrapper<UserTokenDataWrapper>();
    file->Data()->Value = token;
    return file->Write().IsSuccess();
}

bool StoreTournamentId(TournamentsPaths& paths, const std::string& id) {
    const auto file = paths.Wrapper<TournamentInfoDataWrapper>();
    file->Data()->Id = id;
    return file->Write().IsSuccess();
}

bool StoreLastRequest(TournamentsPaths& paths, const OldRecords::LastRequest& last) {
    const auto file = paths.Wrapper<LastRequestDataWrapper>();
    // Just these three fields are replaced; anything else in the record is written back as the
    // wrapper held it.
    auto& data = *file->Data();
    data.TimeZone = last.TimeZone;
    data.ScoreGroup = last.ScoreGroup;
    data.ServerState = last.ServerState;
    return file->Write().IsSuccess();
}

bool StoreReply(TournamentsPaths& paths, const TournamentsResponseData& reply) {
    const auto file = paths.Wrapper<TournamentsResponseDataWrapper>();
    auto& data = *file->Data();
    data.SetTournament(reply.Tournament());
    data.SetTournamentResult(reply.TournamentResult());
    // Set whatever the given reply's own flag says, because a migrated reply did not come from the
    // server in this run.
    data.IsUpdatedFromServer = false;
    return file->Write().IsSuccess();
}

} // namespace Corvane::Tallyrun::Tournaments::Migration::Files
