// The parse of a command line and its messages to a user, apart from the
// line's making: the parser's templates, in one unit, were too slow to
// compile.
#include "base/Format.h"
#include "tools/common/ToolCli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <sstream>
#include <string_view>

namespace Corvane::Tallyrun::Tools {
namespace {

std::string HelpHint(const CLI::App& app) {
    // The help of the whole program: a subcommand's name alone does not run.
    const CLI::App* top = &app;
    while (top->get_parent() != nullptr) {
        top = top->get_parent();
    }
    return Base::Format("Run '{0} --help' for usage.", top->get_name());
}

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& item : items) {
        text += (text.empty() ? "'" : ", '") + item + "'";
    }
    return text;
}

// Everything the command and the subcommands given left unparsed.
void CollectRemaining(CLI::App& command, std::vector<std::string>& extras) {
    for (const auto& item : command.remaining()) {
        extras.push_back(item);
    }
    for (CLI::App* sub : command.get_subcommands()) {
        CollectRemaining(*sub, extras);
    }
}

// The one line a user sees for a parse error: what was not understood, by
// its text, before anything else (a missing subcommand is reported when an
// unknown one was given).
std::string Describe(CLI::App& app, const CLI::ParseError& error) {
    std::vector<std::string> extras;
    CollectRemaining(app, extras);
    std::string text = error.what();
    constexpr std::string_view ExtrasPrefix = "The following argument";
    if (extras.empty() && dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr &&
        text.starts_with(ExtrasPrefix)) {
        // Only the message lists them: "... were not expected: a b".
        const auto colon = text.find(": ");
        std::istringstream items(colon == std::string::npos ? std::string() : text.substr(colon + 2));
        for (std::string item; items >> item;) {
            extras.push_back(item);
        }
    }
    if (!extras.empty()) {
        const bool takesCommands = !app.get_subcommands({}).empty() && app.get_subcommands().empty();
        return Base::Format("Unknown {0}: {1}", takesCommands ? "subcommand or option" : "option or argument",
                            Joined(extras));
    }
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

} // namespace

std::optional<int> CommandLine::Parse(std::ostream& out, std::ostream& err,
                                      const std::function<void()>& parse) {
    try {
        parse();
        return std::nullopt;
    } catch (const CLI::CallForHelp&) {
        out << _app->help();
        return ExitOk;
    } catch (const CLI::CallForAllHelp&) {
        out << _app->help("", CLI::AppFormatMode::All);
        return ExitOk;
    } catch (const CLI::CallForVersion& e) {
        out << e.what() << '\n';
        return ExitOk;
    } catch (const CLI::ParseError& e) {
        err << _app->get_name() << ": " << Describe(*_app, e) << ". " << HelpHint(*_app) << '\n';
        return ExitUsage;
    }
}

std::optional<int> ParseCommandLine(CommandLine& line, int argc, const char* const* argv, std::ostream& out,
                                    std::ostream& err) {
    return line.Parse(out, err, [&] { line._app->parse(argc, argv); });
}

std::optional<int> ParseCommandLine(CommandLine& line, const std::string& text, std::ostream& out,
                                    std::ostream& err) {
    return line.Parse(out, err, [&] { line._app->parse(text, false); });
}

} // namespace Corvane::Tallyrun::Tools
