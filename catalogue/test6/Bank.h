// The question bank of test 6, "Индия и Китай в древности, Древняя Америка".
#pragma once

#include <array>

#include "TestDefinition.h"

namespace kvod::test6 {

inline constexpr int kBankSize = 95;
extern const std::array<BankEntry, kBankSize> kBank;

}  // namespace kvod::test6
