// Forks, lets the child work and report, kills it and collects what it reported.
#include "support/KilledChild.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

// The child never returns from this call: it loops until SIGKILL, or leaves through _exit when a
// report can't be written whole.
int KilledChild::run(const std::function<void()>& prepare, const std::function<int()>& round, int reports,
                     std::chrono::microseconds delay) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        close(pipeEnds[0]);
        prepare();
        for (;;) {
            int n = round();
            if (::write(pipeEnds[1], &n, sizeof n) != sizeof n) _exit(1);
        }
    }
    // With the parent's write end closed, the child's death ends the reads below instead of
    // leaving them blocked.
    close(pipeEnds[1]);
    int last = 0;
    for (int got = 0; got < reports && ::read(pipeEnds[0], &last, sizeof last) == sizeof last; ++got) {}
    usleep(static_cast<useconds_t>(delay.count()));
    kill(child, SIGKILL);
    // Reports left in the pipe still count, so `last` may be later than the `reports`th.
    for (int n; ::read(pipeEnds[0], &n, sizeof n) == sizeof n;) last = n;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? last : -1;
}

}  // namespace test
