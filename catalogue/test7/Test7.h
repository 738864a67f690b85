// Test 7, "Древняя Греция", part 1: the land and its first peoples, Crete and
// Mycenae, the Trojan War, the gods, the polis and colonisation, Sparta and
// Athens, the Persian and Peloponnesian wars, Macedon and Alexander the Great.
#pragma once

#include "TestDefinition.h"

namespace kvod::test7 {

const TestDefinition& definition();

}  // namespace kvod::test7
