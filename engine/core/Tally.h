// The state of one run and the grade computed from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kvod {

// A count that stays empty until it is first counted. Empty takes part in
// sums and comparisons as 0 and shows as an empty text.
using Count = std::optional<std::int16_t>;

inline int valueOf(Count c) { return c.value_or(0); }
inline std::string countText(Count c) { return c ? std::to_string(*c) : std::string(); }

struct RunTally {
    std::uint8_t QuestionIndex = 0;
    Count CorrectCount;
    Count WrongCount;
    Count AnswerCount;
    std::int16_t Grade = 0;
};

// Writes Grade from AnswerCount and CorrectCount.
void ComputeGrade(RunTally& tally);

}  // namespace kvod
