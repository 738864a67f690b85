// The tests every bank has: each check of the bank check over the bank its
// program's definition carries, one case per check, and the block table the
// definition carries against the stated one.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "BankCheck.h"

namespace kvod::bankcheck {
inline void PrintTo(const Check& check, std::ostream* os) { *os << check.name; }
}  // namespace kvod::bankcheck

// KVOD_BANK_SUITE(Test8, kvod::test8::definition(), test8Facts()) defines
// Facts/Test8Bank.HoldsItsFacts/<check> and Test8Definition.CarriesTheStatedBlockTable.
#define KVOD_BANK_SUITE(Name, definitionExpression, factsExpression)                              \
    class Name##Bank : public ::testing::TestWithParam<::kvod::bankcheck::Check> {};              \
    TEST_P(Name##Bank, HoldsItsFacts) {                                                           \
        const auto faults = GetParam().run((definitionExpression).bank, (factsExpression));       \
        EXPECT_TRUE(faults.empty()) << ::kvod::bankcheck::describe(faults);                       \
    }                                                                                             \
    INSTANTIATE_TEST_SUITE_P(Facts, Name##Bank, ::testing::ValuesIn(::kvod::bankcheck::kChecks),  \
                             [](const ::testing::TestParamInfo<::kvod::bankcheck::Check>& info) { \
                                 return std::string(info.param.name);                             \
                             });                                                                  \
    TEST(Name##Definition, CarriesTheStatedBlockTable) {                                          \
        const auto& blocks = (definitionExpression).blocks;                                       \
        const auto& stated = (factsExpression).blocks;                                            \
        for (std::size_t k = 0; k < blocks.size(); ++k) {                                         \
            EXPECT_EQ(blocks[k].first, stated[k].first) << "block " << k + 1;                     \
            EXPECT_EQ(blocks[k].last, stated[k].last) << "block " << k + 1;                       \
        }                                                                                         \
    }
