#pragma once

#include <fcntl.h>
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <functional>
#include <string>

namespace tukan::test {

// The user a child drops to when the tests run as root (CI does), so that
// permission bits hold for it: "nobody".
inline constexpr uid_t kOtherUser = 65534;
inline constexpr gid_t kOtherGroup = 65534;

struct ChildResult {
    std::string out; // what `body` returned
    int status = -1; // as waitpid gives it
    bool Exited() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    int Signal() const { return WIFSIGNALED(status) ? WTERMSIG(status) : 0; }
};

// Runs `body` in a forked child and hands back what it returns. With
// `dropToOtherUser`, a child of root first becomes kOtherUser; `prepare` runs
// in the child before that (limits, signal settings).
inline ChildResult RunInChild(const std::function<std::string()>& body, bool dropToOtherUser = false,
                              const std::function<void()>& prepare = {}) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (prepare) prepare();
        if (dropToOtherUser && ::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(kOtherGroup) != 0 || ::setuid(kOtherUser) != 0) ::_exit(3);
        }
        std::string out;
        try {
            out = body();
        } catch (const std::exception& e) {
            out = std::string("exception: ") + e.what();
        } catch (...) {
            out = "exception";
        }
        std::size_t done = 0;
        while (done < out.size()) {
            const ssize_t put = ::write(fds[1], out.data() + done, out.size() - done);
            if (put <= 0) ::_exit(4);
            done += static_cast<std::size_t>(put);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    ChildResult r;
    char buf[4096];
    for (ssize_t got; (got = ::read(fds[0], buf, sizeof buf)) > 0;) r.out.append(buf, static_cast<std::size_t>(got));
    ::close(fds[0]);
    ::waitpid(pid, &r.status, 0);
    return r;
}

} // namespace tukan::test
