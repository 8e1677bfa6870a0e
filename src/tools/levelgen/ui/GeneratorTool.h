#pragma once

#include "base/Subscription.h"
#include "tools/levelgen/GeneratorModel.h"
#include "tools/levelgen/GeneratorTestsRunner.h"
#include "tools/levelgen/ui/GeneratorScreen.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Tools::LevelGen {

// The tool's scene host: builds the screen on the current engine host,
// makes the tool's models over the grid the screen has, and binds every
// view. The select-folder button opens the dialog with a path field holding
// the current folder; confirming selects the folder typed there. Destroying
// the tool unbinds the views still alive. Main thread only.
class GeneratorTool {
public:
    struct Options {
        GeneratorScreenLayout Layout;
        // As for the tests runner: none plays on a worker thread.
        GeneratorTestsRunner::BotRunner BotRunner;
    };
    explicit GeneratorTool(Options options);
    ~GeneratorTool();
    GeneratorTool(const GeneratorTool&) = delete;
    GeneratorTool& operator=(const GeneratorTool&) = delete;

    // Selects a level folder (made when missing; a relative path is taken
    // from the working folder). One that cannot be made or used is logged
    // as an error and the previous folder stays.
    void SelectFolder(const std::string& path);
    // The folder in use, absolute; empty before one is chosen.
    const std::string& Folder() const { return _folder; }

    GeneratorModel& Model() { return *_model; }
    const GeneratorScreen& Screen() const { return _screen; }

private:
    void AskForFolder();

    GeneratorScreen _screen;
    std::unique_ptr<GeneratorModel> _model;
    std::string _folder;
    Base::Subscription _selectFolderClicked;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
