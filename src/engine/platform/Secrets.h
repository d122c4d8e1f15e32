#pragma once

#include <optional>
#include <string>

#include "sulo.CoreModule/Bytes.h"

/// What the key store and the device id are made of.
namespace engine::Secrets {

/// Bytes that nobody can foresee, whatever the game's dice are seeded with.
sulo::Bytes RandomBytes(std::size_t count);

std::optional<sulo::Bytes> FromHex(std::string_view text);

}  // namespace engine::Secrets
