// Opens external links (web pages, new e-mails) with xdg-open, started without a shell.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class LinkOpener {
public:
    // Starts the opener for an http:, https: or mailto: address; false (and a log line) when the address is
    // refused or the program cannot be started. Returns without waiting for the opener.
    static bool open(std::string_view url);

    // The program and its arguments for a link: {"xdg-open", url}; the address stays one argument.
    static std::vector<std::string> commandFor(std::string_view url);
    // Whether the address may be handed to the opener: a known scheme, and not something read as an option.
    static bool isAllowed(std::string_view url);

    // Tests: while set, open() hands the command to the hook instead of starting a process.
    using SpawnHook = std::function<bool(const std::vector<std::string>& argv)>;
    static void setSpawnHook(SpawnHook hook);
};

}  // namespace plat
