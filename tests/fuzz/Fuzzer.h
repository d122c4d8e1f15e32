#pragma once

#include <vector>

#include "sulo.CoreModule/Bytes.h"

/// What each fuzzer defines.
namespace fuzz {

/// Sound inputs for the search to start from.
std::vector<sulo::Bytes> Seeds();

/// Feeds one input to the code under test. An exception that escapes counts as a fault.
void Run(sulo::ByteView input);

}  // namespace fuzz
