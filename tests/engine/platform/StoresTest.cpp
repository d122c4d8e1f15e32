/*
 * Runs the preferences and the key store against a real file and checks what a later object on the
 * same path reads back, as after a restart. One fixture serves both suites: it holds the path, can
 * read the raw text and can make writing fail. Expected failures are fetched with TakeErrors and
 * compared as a complete list, so one message too many fails a test as well.
 */
#include "engine/platform/KeyStore.h"
#include "engine/platform/Preferences.h"
#include "engine/support/WorldTest.h"
#include "sulo.CoreModule/Files.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class StoreTest : public test::WorldTest {
protected:
    std::string Stored() const { return std::string(sulo::AsText(sulo::ReadFile(file))); }
    /// Puts a file where the store's folder should be.
    void BlockFolder() const { sulo::WriteFile(file.parent_path(), {}); }

    // Declared before `file`, whose initializer reads it.
    test::TempFolder folder;
    const fs::path file = folder / "data/store";
};

using PreferencesTest = StoreTest;
using KeyStoreTest = StoreTest;

TEST_F(PreferencesTest, ValuesSurviveAnExitWithoutSave) {
    {
        Preferences preferences(file);
        preferences.SetText("username", "阿拉\n\"#\"");
        preferences.SetText("empty", "");
        preferences.SetText("broken", "a\xFF");
        preferences.SetText("level", "high");
        // Replaces the text under the same key, so GetText finds nothing there afterwards.
        preferences.SetInteger("level", INT32_MIN);
        preferences.SetInteger("gone", 1);
        preferences.Save();
        // Comes after the last explicit save, so it is up to the destructor to write it.
        preferences.Remove("gone");
    }

    const Preferences preferences(file);
    EXPECT_EQ(preferences.GetText("username"), "阿拉\n\"#\"");
    EXPECT_EQ(preferences.GetText("empty"), "");
    EXPECT_EQ(preferences.GetText("broken"), "a\uFFFD");
    EXPECT_EQ(preferences.GetInteger("level"), INT32_MIN);
    EXPECT_FALSE(preferences.GetText("level") || preferences.GetInteger("username") || preferences.GetInteger("gone"));
}

TEST_F(PreferencesTest, ChangesAreSavedSoonAndAFailedSaveIsTriedAgain) {
    BlockFolder();
    Preferences preferences(file);
    preferences.SetInteger("fold", 1);
    RunSeconds(10);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write")));

    fs::remove(file.parent_path());
    // Nothing has changed since the failed attempt, so this writes the value only if the failure
    // left it pending.
    preferences.Save();
    EXPECT_THAT(Stored(), HasSubstr("fold"));
    preferences.SetInteger("quality", 2);
    RunSeconds(10);
    EXPECT_THAT(Stored(), HasSubstr("quality"));

    fs::remove(file);
    // Sets the value it already has, which counts as no change, so the deleted file does not come
    // back.
    preferences.SetInteger("quality", 2);
    preferences.Save();
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(PreferencesTest, ADamagedFileIsLoggedAndCountsAsEmpty) {
    const std::string abyss = R"({"a": 1, "b": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // Several of these have a readable "a" ahead of the damage, as with 4294967296, one more than
    // 32 bits hold. One bad entry discards the whole file.
    for (const char* content :
         {"", R"({"a": 1, "b)", "[1]", R"({"a": 1, "b": 4294967296})", R"({"a": 1, "b": 1e99})", abyss.c_str()}) {
        sulo::WriteFile(file, sulo::AsBytes(content));
        const Preferences preferences(file);
        EXPECT_FALSE(preferences.GetInteger("a"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file.string())));
    }
}

TEST_F(KeyStoreTest, ASecretComesBackAtTheNextStartAndNeverLooksTheSame) {
    for (const std::string secret : {"", "密码 hunter2"}) {
        // A new store for each call has to take the key from the file, not from memory.
        const auto first = KeyStore(file).Seal(secret).value();
        const auto second = KeyStore(file).Seal(secret).value();
        EXPECT_NE(first, second);
        EXPECT_THAT(first, testing::Not(HasSubstr("68756e74657232")));
        EXPECT_EQ(KeyStore(file).Unseal(first), secret);
    }
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(KeyStoreTest, TamperingOrAnotherKeyGivesNothing) {
    const KeyStore store(file);
    const std::string sealed = store.Seal("hunter2").value();
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        std::string changed = sealed;
        changed[i] = changed[i] == '0' ? '1' : '0';
        EXPECT_FALSE(store.Unseal(changed) || store.Unseal(sealed.substr(0, i))) << i;
    }
    EXPECT_FALSE(store.Unseal("hunter2"));

    // The same object has to notice that its key file was replaced: the old text is lost, while
    // the next Seal sets up a key that works.
    sulo::WriteFile(file, sulo::AsBytes("short"));
    EXPECT_FALSE(store.Unseal(sealed));
    EXPECT_EQ(store.Unseal(store.Seal("new").value()), "new");
    EXPECT_FALSE(store.Unseal(sealed));
}

TEST_F(KeyStoreTest, NothingIsSealedUnderAKeyThatCannotBeKept) {
    BlockFolder();
    EXPECT_FALSE(KeyStore(file).Seal("hunter2"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
}

}  // namespace
}  // namespace engine
