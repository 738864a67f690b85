// Prints what the pupil's run of one program needs to know of its test, one
// argument of pupil_run.sh a line: the two captions that differ, where the
// buttons it clicks stand (left, top, width, height in twips) and how the
// program leaves each screen.
//
//   program_facts kvod_N
#include <iostream>
#include <string>

#include "CatalogueFacts.h"

namespace {

void printPlace(const char* option, const kvod::Control& c) {
    std::cout << option << '\n'
              << c.left << ' ' << c.top << ' ' << c.width << ' ' << c.height << '\n';
}

const char* modeName(kvod::LeaveMode m) {
    switch (m) {
        case kvod::LeaveMode::HideScreen:
            return "hide";
        case kvod::LeaveMode::HideAndCloseScreen:
            return "hide-close";
        case kvod::LeaveMode::CloseScreen:
            return "close";
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: program_facts kvod_N\n";
        return 2;
    }
    for (const kvod::facts::TestFacts& t : kvod::facts::all()) {
        if (t.program != argv[1]) continue;
        const kvod::facts::Screens& s = t.screens;
        std::cout << "--start-caption\n" << t.startCaption << '\n';
        std::cout << "--result-caption\n" << t.resultCaption << '\n';
        printPlace("--start-button", s.start.control("Command2"));
        printPlace("--answer-button", s.question.control("Command2"));
        printPlace("--about-button", s.result.control("Command1"));
        printPlace("--exit-button", s.result.control("Command2"));
        const kvod::ScreenTransition& m = t.transitions;
        std::cout << "--modes\n"
                  << modeName(m.LeaveStart) << ' ' << modeName(m.LeaveSignIn) << ' '
                  << modeName(m.LeaveQuestions) << ' ' << modeName(m.CloseQuestions) << ' '
                  << modeName(m.LeaveResult) << '\n';
        return 0;
    }
    std::cerr << "program_facts: no test is carried by " << argv[1] << '\n';
    return 1;
}
