#pragma once

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/data/IDataProvider.h"
#include "core/data/WritesTogether.h"
#include "records/api/IGameModelManager.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Data {

// The saved board of the selected game ("save/game/<mode>/<id>_data.bin"):
// a board record, or the older board format.
class GameModelManager final : public IGameModelManager {
public:
    // Without `errors`, an unreadable saved board goes unreported.
    explicit GameModelManager(std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                              std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors = {});

    Gameplay::GameType GameType() const override { return _gameType; }
    const std::string& GameId() const override { return _gameId; }
    std::shared_ptr<Gameplay::BoardModel> Model() const override { return _model; }
    // Loads the board of that game. A saved board that cannot be read is
    // reported (converting_exception) and replaced by an empty 9-wide board;
    // no file, or an empty one, gives that board without a report.
    void PrepareData(Gameplay::GameType gameType, const std::string& id) override;
    bool Exists(Gameplay::GameType gameType, const std::string& id) const override;
    void Save() override;
    void SetModel(std::shared_ptr<Gameplay::BoardModel> model) override;
    // Deletes the file, forgets the id and, unless keepCache, the board.
    void DeleteData(bool keepCache) override;
    bool SavedBoardWasUnreadable() const override { return _unreadable; }
    // Holds the saves of its provider until the token goes, so that a step's
    // board and game profile reach the disk as one: the composition roots
    // give both managers the one binary provider.
    DataManagement::WritesTogether SaveTogether() const {
        return DataManagement::WritesTogether(_dataProvider);
    }
    // Cells of the board that are not closed.
    int NumbersLeft() const;

    static std::string GetDataKey(Gameplay::GameType gameType, const std::string& id);

private:
    std::shared_ptr<Gameplay::BoardModel> ReadModel(const std::string& key) const;

    const std::shared_ptr<DataManagement::IDataProvider> _dataProvider;
    const std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> _errors;
    Gameplay::GameType _gameType = Gameplay::GameType::Default;
    std::string _gameId;
    std::shared_ptr<Gameplay::BoardModel> _model;
    bool _unreadable = false;
};

} // namespace Corvane::Tallyrun::Data
