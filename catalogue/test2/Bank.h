// The question bank of test 2, "От первобытности к цивилизации".
#pragma once

#include <array>

#include "TestDefinition.h"

namespace kvod::test2 {

inline constexpr int kBankSize = 102;
extern const std::array<BankEntry, kBankSize> kBank;

}  // namespace kvod::test2
