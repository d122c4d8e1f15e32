/*
 * Creates a uniquely named folder and removes it again.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <system_error>

namespace test {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "davo-test-XXXXXX";
    // Replaces the X characters in the string itself.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    mPath = pattern;
}

TempFolder::~TempFolder() {
    // A destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

}  // namespace test
