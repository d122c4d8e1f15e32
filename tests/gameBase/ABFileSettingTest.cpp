/*
 * Checks how the asset bundle settings are read and how bundle paths are built for Android and
 * iOS. The settings tests build version data either with MakeVersionData or byte by byte through
 * Pack, load it into the one shared ABFileSetting, and look at what it then holds. Because that
 * instance outlives a test, it has to be cleared between loads whose results must not mix. The
 * path tests likewise set process-wide state through ABConfigPath::Init, which Reset takes back at
 * the end.
 */
#include "engine/platform/Device.h"
#include "engine/support/WorldTest.h"
#include "gameBase/ABConfigPath.h"
#include "gameBase/ABFileSetting.h"
#include "sulo.CoreModule/LZMAHelper.h"
#include "support/TempFolder.h"

namespace gamebase {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Letters of both cases, so a load that changed the case would fail the exact comparison. Its 32
// characters and their length byte make the 33 bytes that the damaged cases count on.
constexpr std::string_view kChecksum = "0123456789abcdef0123456789ABCDEF";
constexpr std::string_view kFile = "ffffffffffffffffffffffffffffffff";

class ABFileSettingTest : public testing::Test {
protected:
    ABFileSettingTest() { setting.Clear(); }
    ~ABFileSettingTest() override { setting.Clear(); }

    // Compresses bytes laid out by hand, for contents that MakeVersionData is not asked to make.
    static sulo::Bytes Pack(sulo::Bytes unpacked) { return sulo::LZMAHelper::Compress(unpacked); }

    ABFileSetting& setting = ABFileSetting::Instance();
};

TEST_F(ABFileSettingTest, VersionDataGivesTheChecksumAndEverySize) {
    const auto data = ABFileSetting::MakeVersionData(kChecksum, {{std::string(kFile), 1234}});
    ASSERT_TRUE(setting.LoadVersionData(data));
    EXPECT_EQ(setting.ManifestFileMD5(), kChecksum);
    EXPECT_EQ(setting.TryGetFileSize(kFile), 1234);
    // A name that is not listed reads as size 0, not as an error.
    EXPECT_EQ(setting.TryGetFileSize("00000000000000000000000000000000"), 0);

    setting.Clear();
    ASSERT_TRUE(setting.LoadVersionData(ABFileSetting::MakeVersionData(kChecksum, {})));
    EXPECT_TRUE(setting.fileSizeDic.empty());

    // Any plain file name will do, for the checksum too.
    setting.Clear();
    // Unpacked, this is length 2 and "ab", then length 1 and "f", then a four-byte size, lowest
    // byte first: 0x2C + 0x01 * 256 = 300.
    ASSERT_TRUE(setting.LoadVersionData(Pack({0x02, 'a', 'b', 0x01, 'f', 0x2C, 0x01, 0x00, 0x00})));
    EXPECT_EQ(setting.ManifestFileMD5(), "ab");
    EXPECT_THAT(setting.fileSizeDic, ElementsAre(Pair("f", 300)));
}

TEST_F(ABFileSettingTest, DamagedVersionDataFailsAndKeepsWhatCameBefore) {
    const auto good = ABFileSetting::MakeVersionData(kChecksum, {{std::string(kFile), 7}});
    // 70 bytes: 33 of checksum, then one entry of a length byte, 32 characters of name and the
    // size 07 00 00 00.
    sulo::Bytes unpacked = sulo::LZMAHelper::Decompress(good);

    struct Case {
        std::string what;
        sulo::Bytes bytes;
    };
    sulo::Bytes cutInSize(unpacked.begin(), unpacked.end() - 1);
    sulo::Bytes repeated = unpacked;
    // Skips the checksum and appends the 37-byte entry again, so the same name comes twice.
    repeated.insert(repeated.end(), unpacked.begin() + 33, unpacked.end());
    // Keeps the good checksum and gives the entry a whole size of 7, so that the name alone can
    // make the load fail. The single length byte holds for names shorter than 128.
    const auto named = [&](std::string_view name) {
        sulo::Bytes bytes(unpacked.begin(), unpacked.begin() + 33);
        bytes.push_back(static_cast<std::uint8_t>(name.size()));
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.insert(bytes.end(), {7, 0, 0, 0});
        return Pack(bytes);
    };
    sulo::Bytes negative = unpacked;
    // The size's highest byte comes last, so 07 00 00 80 sets the sign bit of a 32-bit number.
    negative.back() = 0x80;
    sulo::Bytes longLength = unpacked;
    // Lengths carry seven bits a byte, with the high bit meaning that more follow; five bytes are
    // enough for 32 bits, and here a sixth comes.
    longLength.insert(longLength.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
    sulo::Bytes lengthPastTheEnd = unpacked;
    // Announces 127 bytes of name where one is left.
    lengthPastTheEnd.insert(lengthPastTheEnd.end(), {0x7F, 'a'});
    sulo::Bytes bomb = good;
    // The LZMA header holds five bytes of properties and then the unpacked size, lowest byte
    // first. Index 8 is that size's fourth byte, so it now claims over 2 GB.
    bomb[8] = 0x7F;
    const Case cases[] = {
        {"not LZMA", sulo::Bytes{1, 2, 3}},
        {"an unpacked size of gigabytes", bomb},
        {"cut inside a size", Pack(cutInSize)},
        {"a file twice", Pack(repeated)},
        {"a negative size", Pack(negative)},
        {"a length of six bytes", Pack(longLength)},
        {"a length past the end", Pack(lengthPastTheEnd)},
        {"a name that is a path", named("ab/cd")},
        {"a name with a backslash", named("..\\cd")},
        {"the folder's own name", named(".")},
        {"its parent's name", named("..")},
        {"an empty name", named("")},
        {"a name that ends early", named(std::string_view("ab\0c", 4))},
        {"a checksum that is a path", Pack({0x05, '.', '.', '/', 'a', 'b'})},
    };
    for (const auto& [what, bytes] : cases) {
        setting.Clear();
        EXPECT_FALSE(setting.LoadVersionData(bytes)) << what;
    }

    // A failed load is not rolled back: the checksum and the first entry, read before the repeated
    // one, stay.
    setting.Clear();
    EXPECT_FALSE(setting.LoadVersionData(Pack(repeated)));
    EXPECT_EQ(setting.ManifestFileMD5(), kChecksum);
    EXPECT_THAT(setting.fileSizeDic, ElementsAre(Pair(std::string(kFile), 7)));
}

TEST_F(ABFileSettingTest, TheNonessentialListIsTrimmedAndSkipsBlankLines) {
    EXPECT_TRUE(setting.IsBasisBundle("units/1001"));
    setting.LoadNonessentialConfig("  units/1001  \r\n\n\t\t\rmaps/far\r\n");
    // The expected order is by name, not by line in the list.
    EXPECT_THAT(setting.nonessential, ElementsAre("maps/far", "units/1001"));
    EXPECT_FALSE(setting.IsBasisBundle("units/1001"));
    EXPECT_TRUE(setting.IsBasisBundle("units/1002"));
}

using ABConfigPathTest = test::WorldTest;

TEST_F(ABConfigPathTest, PathsFollowThePlatform) {
    const test::TempFolder folder;
    const auto data = (folder / "data").string();
    {
        // Each device lives in a block of its own, so the Android one is gone before the iOS one
        // is made.
        const engine::Device device({.platform = engine::Platform::Android, .dataFolder = data});
        ABConfigPath::Init(data + "/ab/android", "android", "android");
        const auto package = device.PackagePath().string();
        EXPECT_EQ(ABConfigPath::GetStreamingABFileDirectory(), package + "!assets/ab/android");
        EXPECT_EQ(ABConfigPath::GetStreamingManifestPath(), package + "!assets/ab/android/android");
        EXPECT_EQ(ABConfigPath::GetDefaultSaveManifestFilePath(), data + "/ab/android/android");
        // A path with "!assets" points inside the package and is no plain file; OpenablePath turns
        // it into one under the shipped folder.
        EXPECT_EQ(engine::Device::OpenablePath(ABConfigPath::GetStreamingManifestPath()),
                  device.ShippedFolder() / "ab/android/android");
    }
    {
        const engine::Device device({.platform = engine::Platform::Ios, .dataFolder = data});
        ABConfigPath::Init(data + "/ab/ios", "ios", "ios");
        EXPECT_EQ(ABConfigPath::GetStreamingABFileDirectory(), device.ShippedFolder().string() + "/ab/ios");
    }
    ABConfigPath::Reset();
    EXPECT_FALSE(ABConfigPath::SaveDir());
}

}  // namespace
}  // namespace gamebase
