// What each of the eleven tests must be, written down on its own, apart from
// the definitions the programs are built from, so that the tests over the
// catalogue check those definitions rather than repeat them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ScreenLayout.h"
#include "TestDefinition.h"

namespace kvod::facts {

// The expected screens: the reference screens with the test's differences
// applied. Their pictures are stand-ins that carry only the format and the
// pixel size (and no data); compare them with samePicture().
struct Screens {
    ScreenLayout start, signIn, question, result;
    const ScreenLayout& of(std::string_view screenName) const;
};

// A size or place that a test may set within a range instead of the stated
// value, where the stated one cuts letters off with our fonts.
enum class Dimension { Left, Top, Width, Height };
struct Allowance {
    std::string screen, control;
    Dimension dimension;
    int low, high;  // both inclusive
};

struct TestFacts {
    int number = 0;
    std::string program;
    int aboutYear = 0;
    std::string startCaption, title, resultCaption, aboutToolTip;
    ScreenTransition transitions;
    std::size_t bankSize = 0;
    BlockTable blocks{};
    Screens screens;
    std::vector<Allowance> allowances;

    // The credit line the About message shows.
    std::string credit() const;
    // The allowance for one dimension of a control, or null.
    const Allowance* allowance(std::string_view screen, std::string_view control,
                               Dimension dimension) const;
};

// Tests 1 to 11, in order.
const std::vector<TestFacts>& all();
// The facts of test `number`, or null.
const TestFacts* of(int number);

// Pictures compare by what the layouts state of them: format and pixel size.
bool samePicture(const Picture* actual, const Picture* expected);

}  // namespace kvod::facts
