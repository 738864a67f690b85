// The question bank of test 11, "Древние германцы и славяне".
#pragma once

#include <array>

#include "TestDefinition.h"

namespace kvod::test11 {

inline constexpr int kBankSize = 65;
extern const std::array<BankEntry, kBankSize> kBank;

}  // namespace kvod::test11
