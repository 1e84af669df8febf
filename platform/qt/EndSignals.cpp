#include "platform/qt/EndSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace tukan {

namespace {

// A signal handler may only write to a descriptor: this is the one it
// writes to, the other end read by the event loop.
int wakeFds[2] = {-1, -1};
struct sigaction formerTerm {}, formerHup {};

extern "C" void OnEndSignal(int) {
    const int saved = errno;
    const char c = 1;
    [[maybe_unused]] const ssize_t put = ::write(wakeFds[1], &c, 1);
    errno = saved;
}

} // namespace

EndSignals::EndSignals(std::function<void()> onEnd, QObject* parent) : QObject(parent), onEnd_(std::move(onEnd)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeFds) != 0) return;
    notifier_ = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Woken(); });
    struct sigaction sa {};
    sa.sa_handler = OnEndSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, &formerTerm);
    ::sigaction(SIGHUP, &sa, &formerHup);
}

EndSignals::~EndSignals() {
    if (!notifier_) return;
    ::sigaction(SIGTERM, &formerTerm, nullptr);
    ::sigaction(SIGHUP, &formerHup, nullptr);
    delete notifier_;
    ::close(wakeFds[0]);
    ::close(wakeFds[1]);
    wakeFds[0] = wakeFds[1] = -1;
}

void EndSignals::Woken() {
    char buf[16];
    while (::read(wakeFds[0], buf, sizeof buf) > 0) {
    }
    // A second signal while ending changes nothing.
    if (ending_) return;
    ending_ = true;
    if (onEnd_) onEnd_();
    // Every event loop ends, a modal dialog's too, and main() returns.
    QCoreApplication::exit(0);
}

} // namespace tukan
