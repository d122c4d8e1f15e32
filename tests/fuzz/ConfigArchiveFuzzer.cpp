/*
 * Aborts when the archive reader, given arbitrary bytes, refuses them with an error of another
 * kind than Data, or lists a name that it then cannot find.
 */
#include <cstdlib>

#include "fuzz/Fuzzer.h"
#include "gameCore/app/ConfigFileUnpack.h"
#include "gameCore/support/ArchiveBytes.h"
#include "sulo.CoreModule/Error.h"

namespace fuzz {

using namespace sulo;

std::vector<Bytes> Seeds() {
    using test::ArchiveBytes;
    // The third archive holds the name "a" twice, first with no content, and then a run of 3000
    // equal bytes.
    return {ArchiveBytes({}), ArchiveBytes({{"GAMECFG.json", R"({"trade_tax": 10})"}, {"textConfig.txt", "OK:Fine\n"}}),
            ArchiveBytes({{"a", ""}, {"a", "again"}, {"DAVOHotFix.dll", std::string(3000, 'x')}})};
}

/// An archive is read whole or refused with a data error; so is each of its entries.
void Run(ByteView input) {
    std::optional<game::ConfigFileUnpack> archive;
    try {
        archive.emplace(Bytes(input.begin(), input.end()));
    } catch (const Error& error) {
        if (error.Kind() != ErrorKind::Data) std::abort();
        return;
    }
    for (const std::string& name : archive->GetFileList()) {
        try {
            // The name comes from the archive's own list, so a lookup that comes back false is a
            // fault.
            if (!archive->TryGetFileBytes(name) || !archive->TryGetFileText(name)) std::abort();
        } catch (const Error& error) {
            if (error.Kind() != ErrorKind::Data) std::abort();
        }
    }
}

}  // namespace fuzz
