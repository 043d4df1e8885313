// Link opening through posix_spawnp; finished openers are reaped on the next call.
#include "platform/LinkOpener.h"

#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "platform/Log.h"
#include "platform/Url.h"

// Checks a link against a short list of schemes and starts the opener as a child process with its
// own argument array. open() refuses or builds the command, then gives it to the hook if one is
// set, or reaps earlier children and spawns. The pids of started openers stay in a shared list
// until a later open() finds them ended.
extern char** environ;

namespace plat {
namespace {

LinkOpener::SpawnHook& hook() {
    static LinkOpener::SpawnHook h;
    return h;
}

std::vector<pid_t>& children() {
    static std::vector<pid_t> c;
    return c;
}

void reapFinished() {
    auto& c = children();
    // waitpid gives 0 only while the child still runs; a finished child, or one that can no longer
    // be waited for, leaves the list.
    c.erase(std::remove_if(c.begin(), c.end(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
            c.end());
}

bool spawn(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        // posix_spawnp returns the error number itself, so errno is not used.
        Log::errorf("Cannot start {}: {}", argv[0], std::strerror(rc));
        return false;
    }
    children().push_back(pid);
    return true;
}

}  // namespace

std::vector<std::string> LinkOpener::commandFor(std::string_view url) { return {"xdg-open", std::string(url)}; }

bool LinkOpener::isAllowed(std::string_view url) {
    if (url.find('\0') != std::string_view::npos) return false;
    for (std::string_view scheme : {"http://", "https://", "mailto:"})
        if (Url::startsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    return false;
}

void LinkOpener::setSpawnHook(SpawnHook h) { hook() = std::move(h); }

bool LinkOpener::open(std::string_view url) {
    if (!isAllowed(url)) {
        Log::warningf("Link not opened: \"{}\"", url);
        return false;
    }
    auto argv = commandFor(url);
    if (hook()) return hook()(argv);
    reapFinished();
    return spawn(argv);
}

}  // namespace plat
