// The question bank of test 1, "Введение. Мир древней истории".
#pragma once

#include <array>

#include "TestDefinition.h"

namespace kvod::test1 {

inline constexpr int kBankSize = 50;
extern const std::array<BankEntry, kBankSize> kBank;

}  // namespace kvod::test1
