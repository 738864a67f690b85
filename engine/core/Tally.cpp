#include "Tally.h"

#include "Numbers.h"

namespace kvod {

void ComputeGrade(RunTally& tally) {
    const int answers = valueOf(tally.AnswerCount);
    const int correct = valueOf(tally.CorrectCount);
    int grade = 0;
    if (answers < 2) {
        grade = 1;
    } else if (correct == 2) {
        grade = 2;
    } else if (correct == 13) {
        grade = 8;
    } else if (correct == 14) {
        grade = 9;
    } else if (correct == 15) {
        grade = 10;
    } else {
        grade = nearestEven(static_cast<double>(correct) / 15.0 * 10.0);
    }
    tally.Grade = static_cast<std::int16_t>(grade);
}

}  // namespace kvod
