#pragma once

#include <string_view>

#include "sulo.CoreModule/Bytes.h"

namespace test {

/// Hex("0A 00 ff") gives those three bytes. Blanks may stand between any two bytes.
sulo::Bytes Hex(std::string_view digits);

}  // namespace test
