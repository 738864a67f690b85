// Turns SIGTERM, SIGINT and SIGHUP into a call on the user-interface thread:
// the signal handler only writes a byte into a pipe, and a socket notifier
// reads it in the event loop. The handler is installed with the first
// instance and stays for the rest of the process: a request that arrives
// while the program tears down, after the last instance has gone, is dropped
// instead of ending the process half-way.
#pragma once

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
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> onSignal_;
};

}  // namespace kvod::qt
