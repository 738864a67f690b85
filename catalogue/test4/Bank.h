// The question bank of test 4, "Передняя Азия в древности", part 1.
#pragma once

#include <array>

#include "TestDefinition.h"

namespace kvod::test4 {

inline constexpr int kBankSize = 80;
extern const std::array<BankEntry, kBankSize> kBank;

}  // namespace kvod::test4
