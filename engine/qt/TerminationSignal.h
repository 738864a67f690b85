// Turns SIGTERM into a call on the user-interface thread: the signal handler
// only writes a byte into a pipe, and a socket notifier reads it in the event
// loop. While an instance lives, SIGTERM no longer ends the process.
#pragma once

#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace kvod::qt {

class TerminationSignal {
  public:
    explicit TerminationSignal(std::function<void()> onSignal);
    ~TerminationSignal();
    TerminationSignal(const TerminationSignal&) = delete;
    TerminationSignal& operator=(const TerminationSignal&) = delete;

  private:
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> onSignal_;
    struct sigaction previous_ {};
    bool installed_ = false;
};

}  // namespace kvod::qt
