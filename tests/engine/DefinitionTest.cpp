#include <gtest/gtest.h>

#include <functional>

#include "Fixture.h"

namespace kvod {
namespace {

TEST(Definition, ValidationNamesTheFirstFault) {
    static const BankEntry blank[] = {{"  ", "c", "a", "b"}};
    static const BankEntry sameAnswers[] = {{"q", "c", "c", "b"}};
    static const BankEntry twice[] = {{"q", "c", "a", "b"}, {"q", "c", "a", "b"}};
    struct Row {
        const char* fault;
        std::function<void(TestDefinition&)> spoil;
    };
    const Row rows[] = {
        {"blank text", [](TestDefinition& d) { d.bank = blank; }},
        {"repeated answer", [](TestDefinition& d) { d.bank = sameAnswers; }},
        {"entry twice", [](TestDefinition& d) { d.bank = twice; }},
        {"gap between blocks", [](TestDefinition& d) { d.blocks[3].first += 1; }},
        {"blocks short of the bank", [](TestDefinition& d) { d.blocks[14].last -= 1; }},
        {"missing control", [](TestDefinition& d) { d.result.controls.pop_back(); }},
        {"option off its slot",
         [](TestDefinition& d) { d.question.control("Option2").top = 3961; }},
        {"no program name", [](TestDefinition& d) { d.programName.clear(); }},
    };
    EXPECT_NO_THROW(validate(fixture::definition()));
    for (const Row& row : rows) {
        TestDefinition d = fixture::definition();
        row.spoil(d);
        EXPECT_THROW(validate(d), InvalidDefinition) << row.fault;
    }
}

}  // namespace
}  // namespace kvod
