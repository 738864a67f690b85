// The whole of a program's main: one test run on the real screens.
#pragma once

#include <string>
#include <string_view>

#include "TestDefinition.h"

namespace kvod {

// What QApplication gets instead of the real command line: the program's name
// alone, so that no option (Qt's own "-stylesheet FILE", "-platform" and the
// like included) reaches it. Must outlive the QApplication made from it.
class ProgramArguments {
  public:
    explicit ProgramArguments(std::string_view programName);
    ProgramArguments(const ProgramArguments&) = delete;
    ProgramArguments& operator=(const ProgramArguments&) = delete;

    int& argc() { return argc_; }
    char** argv() { return argv_; }

  private:
    std::string name_;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
};

// Makes the application, opens the start screen and runs until the program
// ends. Returns the exit code.
int runProgram(const TestDefinition& definition);

}  // namespace kvod
