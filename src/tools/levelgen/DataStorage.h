#pragma once

#include "tools/levelgen/GeneratorLogger.h"
#include "tools/levelgen/IDataStorage.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Tools::LevelGen {

// The level folder on disk. Every write goes to disk at once, each file
// replaced whole and crash-safely:
// - ".version": the storage version that last opened the folder ("0.4");
// - "Levels/<n>": level n's board as Base64 board text with its adds;
// - "Levels/all.txt": line n-1 holds the same text, empty for no board;
// - "Meta/<n>.meta": the level's meta data as compact JSON;
// - "results.csv": the results header, then line n the averaged play test
//   of level n, empty for none.
// Reads of missing files give defaults; unreadable ones are logged and give
// defaults too. Writes before a folder is chosen throw
// InvalidOperationException: they would land outside any level folder.
class DataStorage final : public IDataStorage {
public:
    static constexpr const char* VersionFilename = ".version";
    static constexpr const char* AllLevelsFilename = "all.txt";
    static constexpr const char* ResultsFilename = "results.csv";
    static constexpr std::uint8_t DefaultAddsCount = 5;
    static const LevelMetaData DefaultMetaData;
    static const StoredBoard DefaultBoardData;

    explicit DataStorage(std::shared_ptr<GeneratorLogger> logger);

    bool IsSelected() const override { return !_baseDirectory.empty(); }
    std::string BaseDirectory() const override { return _baseDirectory; }
    Base::Event<>& OnDirectoryChanged() override { return _onDirectoryChanged; }
    Base::Event<ToolVersion>& OnDirectoryChangedMigrations() override {
        return _onDirectoryChangedMigrations;
    }

    void StoreBoardData(int level, std::shared_ptr<const Gameplay::BoardData> data,
                        std::uint8_t addsCount) override;
    void StoreMetaData(int level, const LevelMetaData& meta) override;
    void RemoveData(int level) override;
    void StoreTestRunResults(int level, const AvgRunResult& result) override;
    StoredBoard ReadBoardData(int level) override;
    LevelMetaData ReadMetaData(int level) override;
    // Creates Levels and Meta, raises the migrations with the folder's
    // stored version, stamps the current version, then raises the change.
    // A folder that cannot be made is logged and the previous one stays.
    void SelectDirectory(const std::string& path) override;
    void Commit() override {}
    AvgRunResult ReadResults(int level) override;

    // The version in ".version", Default() when there is none; failures
    // are reported to the engine's error log and give Default().
    ToolVersion ReadVersion() const;
    void WriteVersion() const;

    std::filesystem::path LevelsDirectory() const;
    std::filesystem::path MetaDirectory() const;
    std::filesystem::path LevelPath(int level) const;
    std::filesystem::path MetaPath(int level) const;
    std::filesystem::path AllLevelsPath() const;
    std::filesystem::path ResultsPath() const;

    // Sets line `lineIdx` of a text file, extending it with empty lines; a
    // new file starts with the header when one is given. A negative index
    // throws ArgumentOutOfRangeException("lineIdx").
    static void SetFileLine(const std::filesystem::path& path, int lineIdx, const std::string& line,
                            const std::function<std::string()>& header = {});

private:
    void RequireSelected() const;
    template <typename T, typename Parse>
    T ReadLevelFile(const std::filesystem::path& path, const T& fallback, Parse parse) const;

    std::shared_ptr<GeneratorLogger> _logger;
    std::string _baseDirectory;
    Base::Event<> _onDirectoryChanged;
    Base::Event<ToolVersion> _onDirectoryChangedMigrations;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
