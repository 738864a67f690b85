#include "TerminationSignal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace kvod::qt {

namespace {

// One pipe for the process, never closed: the handler may write to it at any
// moment, also after the last instance has gone.
std::array<int, 2> requests = {-1, -1};
volatile std::sig_atomic_t listening = 0;

extern "C" void onTerminate(int) {
    if (listening == 0) return;
    const int savedErrno = errno;
    const char byte = 1;
    if (::write(requests[1], &byte, 1) < 0) {
        // A full pipe already holds a pending request.
    }
    errno = savedErrno;
}

bool installOnce() {
    static const bool installed = [] {
        if (::pipe2(requests.data(), O_CLOEXEC | O_NONBLOCK) != 0) return false;
        struct sigaction action {};
        action.sa_handler = onTerminate;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
        return true;
    }();
    return installed;
}

void drain() {
    char buffer[64];
    while (::read(requests[0], buffer, sizeof buffer) > 0) {
    }
}

}  // namespace

TerminationSignal::TerminationSignal(std::function<void()> onSignal)
    : onSignal_(std::move(onSignal)) {
    if (!installOnce()) return;
    drain();  // requests that came while nobody listened
    notifier_ = std::make_unique<QSocketNotifier>(requests[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
        drain();
        if (onSignal_) onSignal_();
    });
    listening = 1;
}

TerminationSignal::~TerminationSignal() {
    listening = 0;
    notifier_.reset();
}

}  // namespace kvod::qt
