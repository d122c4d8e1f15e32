#pragma once

#include <filesystem>

#include "sulo.CoreModule/Bytes.h"

/// Whole files. A failure raises a file-system Error that names the path and the cause.
namespace sulo {

enum class FileAccess { Default, OwnerOnly };

Bytes ReadFile(const std::filesystem::path& path);

/// Writes beside the file and renames, so that a crash leaves either the old content or the new. Makes the folder.
void WriteFile(const std::filesystem::path& path, ByteView content, FileAccess access = FileAccess::Default);

}  // namespace sulo
