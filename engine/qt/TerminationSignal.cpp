#include "TerminationSignal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace kvod::qt {

namespace {

volatile std::sig_atomic_t writeEnd = -1;

extern "C" void onTerminate(int) {
    const int savedErrno = errno;
    const int fd = writeEnd;
    if (fd >= 0) {
        const char byte = 1;
        if (::write(fd, &byte, 1) < 0) {
            // A full pipe already holds a pending request.
        }
    }
    errno = savedErrno;
}

}  // namespace

TerminationSignal::TerminationSignal(std::function<void()> onSignal)
    : onSignal_(std::move(onSignal)) {
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
        char buffer[64];
        while (::read(pipe_[0], buffer, sizeof buffer) > 0) {
        }
        if (onSignal_) onSignal_();
    });
    writeEnd = pipe_[1];

    struct sigaction action {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    installed_ = ::sigaction(SIGTERM, &action, &previous_) == 0;
}

TerminationSignal::~TerminationSignal() {
    if (installed_) ::sigaction(SIGTERM, &previous_, nullptr);
    writeEnd = -1;
    notifier_.reset();
    for (int fd : pipe_) {
        if (fd >= 0) ::close(fd);
    }
}

}  // namespace kvod::qt
