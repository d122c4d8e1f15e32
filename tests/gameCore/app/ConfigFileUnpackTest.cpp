/*
 * Reads packed archives from a file or from bytes and checks names, contents and refusals. The
 * constructor goes through the whole header and throws on any mismatch, so a constructed archive
 * has a consistent list of entries. Contents are unpacked when asked for, which is why damage
 * inside an entry shows up at the read and not before. An absent name gives nullopt, an empty file
 * an empty value.
 */
#include "gameCore/app/ConfigFileUnpack.h"
#include "gameCore/support/ArchiveBytes.h"
#include "sulo.CoreModule/Files.h"
#include "support/Hex.h"
#include "support/Raises.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using sulo::ErrorKind;
using test::ArchiveBytes;
using test::Raises;
using testing::ElementsAre;

/// What the packer makes of "DAVOHotFix.dll" ("MZ"), "GAMECFG.json" and "textConfig.txt".
constexpr std::string_view kPackedArchive =
    "3c000e004441564f486f744669782e646c6c100000000c0047414d454346472e6a736f6e20000000"
    "0e0074657874436f6e6669672e747874310000005d00004000020000000026967c0000005d000040"
    "0011000000003d888a8763817b7f8cee841dc46196778150aa7efa605d0000400024000000002792"
    "c3429286fc660977e6d75fe2b007e1462c7978c4fd6352872ba4750427037988ceee51a980";

sulo::Bytes PackedArchive() {
    return test::Hex(kPackedArchive);
}

TEST(ConfigFileUnpack, ReadsTheArchiveThatThePackerWrites) {
    test::TempFolder folder;
    sulo::WriteFile(folder / "config.bin", PackedArchive());
    const ConfigFileUnpack archive(folder / "config.bin");

    EXPECT_THAT(archive.GetFileList(), ElementsAre("DAVOHotFix.dll", "GAMECFG.json", "textConfig.txt"));
    EXPECT_EQ(archive.TryGetFileText("GAMECFG.json"), R"({"trade_tax": 10})");
    EXPECT_EQ(archive.TryGetFileText("textConfig.txt"), "OK:Fine\nLoadingTip_1:Rest at an inn\n");
    EXPECT_EQ(archive.TryGetFileBytes("DAVOHotFix.dll"), sulo::Bytes({'M', 'Z'}));
    // Each read unpacks anew.
    EXPECT_EQ(archive.TryGetFileBytes("DAVOHotFix.dll"), sulo::Bytes({'M', 'Z'}));

    // Names must match exactly: a missing extension, other case or a trailing space finds nothing.
    for (const char* absent : {"GAMECFG", "gamecfg.json", "textConfig.txt ", ""}) {
        EXPECT_EQ(archive.TryGetFileText(absent), std::nullopt) << absent;
        EXPECT_EQ(archive.TryGetFileBytes(absent), std::nullopt) << absent;
    }
}

TEST(ConfigFileUnpack, ALaterEntryOfANameHidesTheEarlierOneInItsPlace) {
    // The repeated name keeps its first place in the list but has the last content. Reading "c"
    // correctly shows that the hidden entry's data is still counted when later entries are
    // located.
    const ConfigFileUnpack archive(ArchiveBytes({{"a.txt", "first"}, {"b.txt", ""}, {"a.txt", "second"}, {"c", "x"}}));

    EXPECT_THAT(archive.GetFileList(), ElementsAre("a.txt", "b.txt", "c"));
    EXPECT_EQ(archive.TryGetFileText("a.txt"), "second");
    EXPECT_EQ(archive.TryGetFileText("c"), "x");
    EXPECT_EQ(archive.TryGetFileText("b.txt"), "");
    // An empty entry exists, so it must differ from nullopt.
    EXPECT_EQ(archive.TryGetFileBytes("b.txt"), sulo::Bytes());
}

TEST(ConfigFileUnpack, AnArchiveWithoutEntriesHasNoFiles) {
    // The smallest valid archive: a header length of 2, which covers just the length field itself.
    const ConfigFileUnpack archive(test::Hex("0200"));
    EXPECT_TRUE(archive.GetFileList().empty());
    EXPECT_EQ(archive.TryGetFileText("GAMECFG.json"), std::nullopt);
}

TEST(ConfigFileUnpack, TextIsUtf8WithItsByteOrderMarkAndMalformedBytesReplaced) {
    const ConfigFileUnpack archive(ArchiveBytes({{"t.txt", "\xEF\xBB\xBFk:v\xFF"}}));
    EXPECT_EQ(archive.TryGetFileText("t.txt"), "\xEF\xBB\xBFk:v\xEF\xBF\xBD");
}

TEST(ConfigFileUnpack, RefusesAHeaderThatDoesNotFitTheFile) {
    // The header starts with its own length in two bytes, low byte first, counting itself. Each
    // entry then has a two-byte name length, the name and a four-byte data size. So "0900 0100 61
    // 01000000" is 2 + 2 + 1 + 4 = 9 bytes of header for a file named a with one byte of data, and
    // fails because no data follows. The name length is signed, hence -1 for ffff.
    const std::pair<const char*, const char*> cases[] = {
        {"", "too short"},
        {"02", "too short"},
        {"0100", "outside the file"},
        {"ffff", "outside the file"},
        {"0a00 0100 61 00000000", "outside the file"},
        {"0900 0000 61 00000000", "length is 0"},
        {"0900 ffff 61 00000000", "length is -1"},
        {"0900 0200 61 00000000", "runs past the header"},
        {"0800 0100 61 00000000 00", "runs past the header"},
        {"0a00 0100 61 00000000 00", "runs past the header"},
        {"0b00 0100 61 00000000 0100", "runs past the header"},
        {"0900 0100 61 01000000", "runs past the end"},
        {"0900 0100 61 ffffffff 00", "runs past the end"},
        {"0900 0100 61 00000000 00", "after the last entry"},
    };
    for (const auto& [hex, message] : cases) {
        EXPECT_THAT([&] { ConfigFileUnpack(test::Hex(hex)); }, Raises(ErrorKind::Data, message)) << hex;
    }

    const sulo::Bytes packed = PackedArchive();
    // Every shorter prefix must fail, the empty one included, because the data sizes have to add
    // up to exactly the end of the file.
    for (std::size_t size = 0; size < packed.size(); ++size) {
        const sulo::Bytes cut(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_THAT([&] { ConfigFileUnpack{cut}; }, Raises(ErrorKind::Data)) << size;
    }
}

TEST(ConfigFileUnpack, AnArchiveThatWouldUnpackIntoTooMuchIsRefusedAtOnce) {
    constexpr std::uint32_t kMiB = 1U << 20;
    // Exactly at both limits: 256 MiB for one entry and 512 MiB for all together. The constructor
    // judges by the claimed sizes, without unpacking.
    const ConfigFileUnpack fits(test::ArchiveClaiming({{"a", 256 * kMiB}, {"b", 256 * kMiB}}));
    EXPECT_THAT(fits.GetFileList(), ElementsAre("a", "b"));

    EXPECT_THAT(
        [&] {
            ConfigFileUnpack(test::ArchiveClaiming({{"a", 256 * kMiB + 1}}));
        },
        Raises(ErrorKind::Data, "entry a unpacks to 268435457 bytes, of at most 268435456"));
    // Each entry is within its own limit, but the sum is 2 * 268435456 + 1 = 536870913, one byte
    // too many.
    EXPECT_THAT(
        [&] {
            ConfigFileUnpack(test::ArchiveClaiming({{"a", 256 * kMiB}, {"b", 256 * kMiB}, {"c", 1}}));
        },
        Raises(ErrorKind::Data, "536870913 bytes in all"));
    // A later entry of a name hides the earlier one, which is never unpacked.
    EXPECT_NO_THROW(ConfigFileUnpack(test::ArchiveClaiming({{"a", 256 * kMiB}, {"a", 256 * kMiB}, {"b", 256 * kMiB}})));
}

TEST(ConfigFileUnpack, ADamagedEntryFailsWhenItIsRead) {
    sulo::Bytes archive = ArchiveBytes({{"a", "some text to pack"}, {"b", "fine"}});
    // The first entry's data starts after the 2 + 7 + 7 bytes of the header; its unpacked size follows 5 bytes in.
    constexpr std::size_t kSizeOfFirst = 2 + 7 + 7 + 5;
    // Raises the claimed size from 17 to 27 bytes. That is far below the limit, so the constructor
    // accepts it and the mismatch appears when the entry is unpacked. The cast is there because
    // the addition yields an int.
    archive[kSizeOfFirst] = static_cast<std::uint8_t>(archive[kSizeOfFirst] + 10);
    const ConfigFileUnpack unpack(archive);

    EXPECT_THAT([&] { unpack.TryGetFileText("a"); }, Raises(ErrorKind::Data));
    EXPECT_THAT([&] { unpack.TryGetFileBytes("a"); }, Raises(ErrorKind::Data));
    // A damaged entry does not spoil its neighbours, even after failed reads.
    EXPECT_EQ(unpack.TryGetFileText("b"), "fine");
}

}  // namespace
}  // namespace game
