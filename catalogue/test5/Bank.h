// The question bank of test 5, "Передняя Азия в древности", part 2.
#pragma once

#include <array>

#include "TestDefinition.h"

namespace kvod::test5 {

inline constexpr int kBankSize = 82;
extern const std::array<BankEntry, kBankSize> kBank;

}  // namespace kvod::test5
