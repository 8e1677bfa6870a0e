#include "tools/common/ToolCli.h"

#include "base/Format.h"

#include <charconv>
#include <iostream>
#include <limits>
#include <sstream>
#include <string_view>
#include <unistd.h>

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

// The one line a user sees for a parse error: what was not understood, by
// its text, before anything else (a missing subcommand is reported when an
// unknown one was given).
// Everything the command and the subcommands given left unparsed.
void CollectRemaining(CLI::App& command, std::vector<std::string>& extras) {
    for (const auto& item : command.remaining()) {
        extras.push_back(item);
    }
    for (CLI::App* sub : command.get_subcommands()) {
        CollectRemaining(*sub, extras);
    }
}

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

template <typename Parse>
std::optional<int> Parsed(CLI::App& app, std::ostream& out, std::ostream& err, const Parse& parse) {
    try {
        parse();
        return std::nullopt;
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return ExitOk;
    } catch (const CLI::CallForAllHelp&) {
        out << app.help("", CLI::AppFormatMode::All);
        return ExitOk;
    } catch (const CLI::CallForVersion& e) {
        out << e.what() << '\n';
        return ExitOk;
    } catch (const CLI::ParseError& e) {
        err << app.get_name() << ": " << Describe(app, e) << ". " << HelpHint(app) << '\n';
        return ExitUsage;
    }
}

} // namespace

std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv, std::ostream& out,
                                    std::ostream& err) {
    return Parsed(app, out, err, [&] { app.parse(argc, argv); });
}

std::optional<int> ParseCommandLine(CLI::App& app, const std::string& line, std::ostream& out,
                                    std::ostream& err) {
    return Parsed(app, out, err, [&] { app.parse(line, false); });
}

CLI::Validator Between(long long min, long long max) {
    const std::string range = Base::Format("must be between {0} and {1}", min, max);
    return CLI::Validator(
        [min, max, range](std::string& text) -> std::string {
            long long value = 0;
            const char* end = text.data() + text.size();
            const auto [ptr, ec] = std::from_chars(text.data(), end, value);
            if (ec != std::errc() || ptr != end || value < min || value > max) {
                return range;
            }
            return {};
        },
        Base::Format("{0} to {1}", min, max));
}

CLI::Validator AtLeast(int min) {
    return CLI::Validator(
        [min](std::string& text) -> std::string {
            long long value = 0;
            const char* end = text.data() + text.size();
            const auto [ptr, ec] = std::from_chars(text.data(), end, value);
            if (ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
                return "must be a whole number";
            }
            if ((ec == std::errc() && value < min) || (ec != std::errc() && text.starts_with('-'))) {
                return Base::Format("must be {0} or more", min);
            }
            if (ec != std::errc() || value > std::numeric_limits<int>::max()) {
                return Base::Format("must be at most {0}", std::numeric_limits<int>::max());
            }
            return {};
        },
        Base::Format("{0} or more", min));
}

bool IsTerminal(const std::ostream& stream) {
    if (&stream == &std::cout) {
        return ::isatty(STDOUT_FILENO) != 0;
    }
    if (&stream == &std::cerr || &stream == &std::clog) {
        return ::isatty(STDERR_FILENO) != 0;
    }
    return false;
}

} // namespace Corvane::Tallyrun::Tools
