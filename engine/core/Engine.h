// One run of a test: the four screens, the flow between them, the countdown,
// the draws, the check of answers, the tally and the grade. Everything the
// engine does, it does through the Platform.
#pragma once

#include <memory>

#include "Platform.h"
#include "TestDefinition.h"

namespace kvod {

class Engine {
  public:
    Engine(const TestDefinition& definition, Platform& platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Opens the start screen. The caller then runs the platform's event loop.
    void start();

  private:
    class Run;
    std::unique_ptr<Run> run_;
};

}  // namespace kvod
