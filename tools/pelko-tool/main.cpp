/*
 * Runs the pelko-tool executable and supplies the helpers its commands share. Each Registrar,
 * constructed during static initialisation, appends its command to one registry. main reads the
 * first argument as the command name, finds the matching entry and passes it the remaining
 * arguments, returning that command's status.
 */
#include "command.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace pelko::tool {

namespace {
// A function-local static is created on first use, so registrars in other files can add to it
// before main whatever order files initialise in.
std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}
}  // namespace

Registrar::Registrar(Command command) { Registry().push_back(std::move(command)); }

const std::vector<Command>& Commands() { return Registry(); }

std::string OptionValue(const Args& args, const std::string& name, const std::string& fallback) {
    // The first match wins; a name given as the last argument has no value and yields the
    // fallback.
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == name) return args[i + 1];
    return fallback;
}

bool HasFlag(const Args& args, const std::string& name) {
    return std::find(args.begin(), args.end(), name) != args.end();
}

Args Positional(const Args& args, const std::vector<std::string>& flags) {
    Args out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option not listed in flags consumes the next argument, e.g. {"--out", "f", "x"} gives
        // {"x"}.
        if (a.rfind("--", 0) == 0) {
            bool isFlag = std::find(flags.begin(), flags.end(), a) != flags.end();
            if (!isFlag && i + 1 < args.size()) ++i;  // skip the option's value
            continue;
        }
        out.push_back(a);
    }
    return out;
}

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

}  // namespace pelko::tool

static void PrintUsage() {
    std::cerr << "usage: pelko-tool COMMAND [ARGS...]\n\ncommands:\n";
    // Sorts a copy, leaving the registry's order unchanged.
    auto commands = pelko::tool::Commands();
    std::sort(commands.begin(), commands.end(),
              [](const auto& a, const auto& b) { return a.Name < b.Name; });
    for (const auto& c : commands) std::cerr << "  " << c.Usage << "\n";
}

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) == "help" || std::string(argv[1]) == "--help") {
        PrintUsage();
        // No command is an error (2); an explicit help request succeeds (0).
        return argc < 2 ? 2 : 0;
    }
    const std::string name = argv[1];
    pelko::tool::Args args(argv + 2, argv + argc);
    for (const auto& c : pelko::tool::Commands())
        if (c.Name == name) return c.Run(args);
    std::cerr << "pelko-tool: unknown command '" << name << "'\n";
    PrintUsage();
    return 2;
}
