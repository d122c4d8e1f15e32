/*
 * Tests the sandbox's account server over real connections: the server list, registration and
 * sign-in, channel logins, downloads, and switches that close a server or cut a step. The fixture
 * keeps a server running on a folder of its own; Stop and Start end it and bring it up again on
 * the same data, which several tests use to look at the files in between. Account, Register and
 * Login give the parsed answer, while Put gives the status and the raw text. Prove carries a token
 * on to the login server.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <httplib.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "SandboxFixture.h"
#include "sandbox/AccountService.h"
#include "sandbox/PasswordVault.h"
#include "sandbox/Store.h"
#include "sulo.CoreModule/Files.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;
using Part = sandbox::SandboxOptions::Part;

using AccountServerTest = SandboxTest;

TEST_F(AccountServerTest, VersionCheckAnswersWithTheServerList) {
    const auto list = Account(AccountBodies::Check());
    ASSERT_TRUE(list.is_object());
    EXPECT_EQ(list["recommendServer"], "Ashford");
    ASSERT_EQ(list["zones"].size(), 2U);
    // Both zones lead to the one login server, whose port is known once the sandbox runs, so the
    // expected address is put together here.
    const std::string host = "127.0.0.1:" + std::to_string(Ports().login);
    EXPECT_EQ(list["zones"][0]["name"], "Ember Coast");
    EXPECT_EQ(list["zones"][0]["host"], host);
    EXPECT_EQ(list["zones"][1]["name"], "Frost Reach");
    EXPECT_EQ(list["zones"][1]["host"], host);
    const auto& ashford = list["zones"][0]["servs"][0];
    EXPECT_EQ(ashford["name"], "Ashford");
    EXPECT_EQ(ashford["status"], 1);
    EXPECT_EQ(ashford["minSupportVersion"], "1.0.0");
    EXPECT_EQ(ashford["maxSupportVersion"], "1.9.9");
    EXPECT_EQ(list["zones"][0]["servs"][1]["status"], 2);
    EXPECT_EQ(list["zones"][1]["servs"][0]["name"], "Icemoor");
    EXPECT_EQ(list["zones"][1]["servs"][0]["status"], 3);
    ASSERT_EQ(list["noticeData"].size(), 2U);
    EXPECT_THAT(list["noticeData"][0]["content"].get<std::string>(), HasSubstr("<color="));
    EXPECT_TRUE(list["noticeData"][0]["tittle"].is_string());
    EXPECT_TRUE(list["aquireOrderUrl"].is_string());
}

TEST_F(AccountServerTest, AnOfferedUpdateGoesToOlderClientsOnly) {
    sandbox::SandboxOptions options;
    // A client below 1.0.2 gets the bare version as its whole answer; one that already has it gets
    // the usual list, known by its opening brace.
    options.offerUpdate = "1.0.2";
    Start(options);
    EXPECT_EQ(Put("/account", AccountBodies::Check("1.0.1")), std::pair(200, std::string("1.0.2")));
    EXPECT_THAT(Put("/account", AccountBodies::Check("1.0.2")).second, testing::StartsWith("{"));
}

TEST_F(AccountServerTest, RegisteredAccountsSignInOnlyWithTheirPassword) {
    const auto registered = Register("ayla", "hunter2");
    EXPECT_EQ(registered["error"], "");
    EXPECT_EQ(registered["userId"], "ayla");
    EXPECT_EQ(registered["token"].get<std::string>().size(), 64U);

    const auto signedIn = Login("ayla", "hunter2");
    EXPECT_EQ(signedIn["error"], "");
    // Each sign-in makes a token of its own, so the one from registering is not handed out again.
    EXPECT_NE(signedIn["token"], registered["token"]);

    EXPECT_EQ(Login("ayla", "hunter3")["error"], "Wrong account name or password.");
    // Names are told apart by case. A wrong name and a wrong password get the same words, so the
    // answer does not reveal which names exist.
    EXPECT_EQ(Login("Ayla", "hunter2")["error"], "Wrong account name or password.");
    EXPECT_EQ(Login("nobody", "hunter2")["error"], "Wrong account name or password.");
    EXPECT_FALSE(Login("nobody", "hunter2").contains("token"));
}

TEST_F(AccountServerTest, ManyWrongPasswordsLockTheNameOutForAWhile) {
    Register("ayla", "hunter2");
    Register("bert", "hunter2");
    for (int attempt = 0; attempt < sandbox::AccountService::kMaxFailures; ++attempt) {
        // Each of the kMaxFailures attempts still gets the plain answer. The lock shows from the
        // next one on, and then the right password is refused too.
        EXPECT_EQ(Login("ayla", "guess" + std::to_string(attempt))["error"], "Wrong account name or password.");
    }
    EXPECT_EQ(Login("ayla", "hunter2")["error"], "Too many wrong passwords. Try again in a few minutes.");
    EXPECT_EQ(Login("bert", "hunter2")["error"], "") << "other names are not locked";
}

TEST_F(AccountServerTest, AGoodPasswordClearsTheCountOfWrongOnes) {
    Register("ayla", "hunter2");
    for (int round = 0; round < 2; ++round) {
        // Starts at 1, so each round stays one failure short of the lock. If the good sign-in did
        // not clear the count, the second round would go past it: with a limit of 5, for instance,
        // 4 and 4 failures make 8.
        for (int attempt = 1; attempt < sandbox::AccountService::kMaxFailures; ++attempt) Login("ayla", "guess");
        EXPECT_EQ(Login("ayla", "hunter2")["error"], "") << "round " << round;
    }
}

TEST_F(AccountServerTest, NamesAreCountedAndMixedAsUtf8) {
    // The name has 6 characters but 8 bytes in UTF-8, and the password 6 in 7 bytes. The sign-in
    // works when both sides treat those bytes alike.
    EXPECT_EQ(Register("Mälarö", "läsare")["error"], "");
    EXPECT_EQ(Login("Mälarö", "läsare")["error"], "");
}

TEST_F(AccountServerTest, RegistrationRefusesBadForms) {
    // Needed by the first case, which asks for a name that is already taken.
    Register("ayla", "hunter2");
    // 33 and 65 characters are one more than allowed. U+202E turns the writing direction and
    // U+0085 is a control character; neither is a plain space, yet both fall under the same
    // refusal. The cases for the password use a good name, so that the name's own check does not
    // answer first. A number as the name is a form that cannot be read, not a bad name.
    const std::pair<std::string, std::string> cases[] = {
        {AccountBodies::Form("ayla", "other"), "That account name is taken."},
        {AccountBodies::Form("", "pw"), "An account name has 1 to 32 characters, without spaces."},
        {AccountBodies::Form("two words", "pw"), "An account name has 1 to 32 characters, without spaces."},
        {AccountBodies::Form(std::string(33, 'a'), "pw"), "An account name has 1 to 32 characters, without spaces."},
        {AccountBodies::Form("\u202Eayla", "pw"), "An account name has 1 to 32 characters, without spaces."},
        {AccountBodies::Form("ay\u0085la", "pw"), "An account name has 1 to 32 characters, without spaces."},
        {AccountBodies::Form("bert", ""), "A password has 1 to 64 characters."},
        {AccountBodies::Form("bert", std::string(65, 'p')), "A password has 1 to 64 characters."},
        {R"({"username": 7, "password": "pw"})", "The registration form could not be read."},
        {"not json", "The registration form could not be read."},
    };
    for (const auto& [form, error] : cases) {
        // The form is printed on failure, since the cases share few distinct messages.
        EXPECT_EQ(Account(AccountBodies::Register(form, kTimeFactor))["error"], error) << form;
    }
}

TEST_F(AccountServerTest, BodiesThatAreNotWholeRequestsAreRefused) {
    // A well-formed request, from which the broken ones are made by changing one thing each.
    const sulo::Bytes login = AccountBodies::Login("ayla", "hunter2", kTimeFactor);
    sulo::Bytes longer = login;
    longer.push_back(0);
    sulo::Bytes wrongDigestSize = login;
    // The seventeenth byte from the end has 16 bytes behind it. Set to 15, it no longer agrees
    // with what follows, while the total length stays right.
    wrongDigestSize[wrongDigestSize.size() - 17] = 15;
    sulo::Bytes otherClient = AccountBodies::Check();
    otherClient[1] = 'X';
    sulo::Bytes unknownAction = AccountBodies::Check();
    unknownAction[11] = 'Q';
    const sulo::Bytes cases[] = {
        {},
        sulo::Bytes(login.begin(), login.end() - 1),
        longer,
        wrongDigestSize,
        otherClient,
        unknownAction,
        AccountBodies::Check("1.x"),
    };
    for (const auto& body : cases) EXPECT_EQ(Put("/account", body).first, 400) << body.size() << " bytes";
    // Too large is told apart from malformed: 80 * 1024 is 81920 bytes and gets 413, not 400.
    EXPECT_EQ(Put("/account", sulo::Bytes(80 * 1024, 1)).first, 413) << "more than a registration can hold";
}

TEST_F(AccountServerTest, PasswordsAreKeptSealedUnderAPrivateKeyInAPrivateStore) {
    Register("ayla", "correct-horse-battery");
    const auto data = mFolder.Path() / "data";
    struct stat key {};
    ASSERT_EQ(stat((data / "sandbox.key").c_str(), &key), 0);
    // The mask drops the file type, which st_mode carries too. What is left must be reading and
    // writing for the owner and nothing for others.
    EXPECT_EQ(key.st_mode & 0777, 0600U);
    EXPECT_EQ(key.st_size, 32);
    struct stat storeFile {};
    ASSERT_EQ(stat((data / "sandbox.db").c_str(), &storeFile), 0);
    EXPECT_EQ(storeFile.st_mode & 0777, 0600U);

    // The server is stopped before the file is read, because SQLite may hold recent changes
    // outside the main file while a database is open.
    Stop();
    std::ifstream store(data / "sandbox.db", std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(store), {});
    // Finding the name shows that the account is really in the bytes that were read; without it,
    // an empty read would pass the next check.
    EXPECT_THAT(bytes, HasSubstr("ayla"));
    EXPECT_THAT(bytes, Not(HasSubstr("correct-horse-battery")));
}

TEST_F(AccountServerTest, PhoneAndIdentityNumbersAreSealedAlsoWhereAnOlderStoreKeptThemInClear) {
    constexpr std::string_view kPhone = "13900139000";
    constexpr std::string_view kIdentity = "110101199003074578";
    // Different from kPhone, so that the bound number read back at the end cannot be mistaken for
    // the one in the account's row.
    constexpr std::int64_t kBoundPhone = 13'700'137'000;
    const auto form =
        nlohmann::json{{"username", "ayla"}, {"password", "hunter2"}, {"phone", kPhone}, {"identity", kIdentity}};
    ASSERT_EQ(Account(AccountBodies::Register(form.dump(), kTimeFactor))["error"], "");
    Register("bert", "hunter2");
    Stop();
    const auto data = mFolder.Path() / "data";
    // Reads the file anew on each call, so it tells the state at that moment. It is called while
    // the server is stopped.
    const auto fileText = [&] {
        std::ifstream store(data / "sandbox.db", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(store), {});
    };
    EXPECT_THAT(fileText(), testing::AllOf(HasSubstr("ayla"), Not(HasSubstr(kPhone)), Not(HasSubstr(kIdentity))));

    // As a store kept them before they were sealed.
    sqlite3* db = nullptr;
    // A direct connection, open between Stop and Start, so it does not meet the server's own. It
    // is closed before the server comes back.
    ASSERT_EQ(sqlite3_open((data / "sandbox.db").c_str(), &db), SQLITE_OK);
    // The account's id is not known here, so the second statement takes it from the row named
    // bert.
    const std::string older = "UPDATE accounts SET phone = '" + std::string(kPhone) + "', identity = '" +
                              std::string(kIdentity) + "' WHERE name = 'bert';" +
                              "INSERT INTO account_phones(account, phone) SELECT id, " + std::to_string(kBoundPhone) +
                              " FROM accounts WHERE name = 'bert';";
    EXPECT_EQ(sqlite3_exec(db, older.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // Makes sure the clear text really is in the file. Otherwise its absence after the restart
    // would prove nothing.
    ASSERT_THAT(fileText(), HasSubstr(kIdentity));

    Start();
    // Sealing the old values must leave the account usable, so bert signs in once before the file
    // is read again.
    EXPECT_EQ(Login("bert", "hunter2")["error"], "");
    Stop();
    // The raw file is searched, not the tables. Old text left in pages that SQLite has freed would
    // therefore fail this as well.
    EXPECT_THAT(fileText(), testing::AllOf(Not(HasSubstr(kPhone)), Not(HasSubstr(kIdentity))));
    const auto vault = sandbox::PasswordVault::Open(data / "sandbox.key", false);
    sandbox::Store store(data / "sandbox.db");
    // The store is opened here without a server, so it is given the vault before the sealed number
    // is asked for.
    store.SealWith(vault);
    const auto bert = store.FindAccount("bert", 0);
    ASSERT_TRUE(bert);
    EXPECT_EQ(store.BoundPhone(bert->id), kBoundPhone);
}

TEST_F(AccountServerTest, AStoreWithoutItsKeyDoesNotStart) {
    Register("ayla", "hunter2");
    Stop();
    std::filesystem::remove(mFolder.Path() / "data" / "sandbox.key");
    // What is sealed under one key cannot be opened with another, so starting with a fresh key
    // would leave the stored passwords useless. The start fails instead.
    EXPECT_THROW(Start(), sandbox::SandboxError);
}

TEST_F(AccountServerTest, ChannelLoginsGiveATicketForTheChannel) {
    const auto [status, text] = Put("/channel", sulo::AsBytes(R"({"user": "ayla"})"));
    ASSERT_EQ(status, 200) << text;
    const auto reply = nlohmann::json::parse(text);
    EXPECT_EQ(reply["userId"], "ayla");
    const std::string token = reply["token"];

    auto proof = ProofMessage(token, "ayla", "0", ServerId("Thornwall"));
    EXPECT_EQ(Prove(proof).result.dw_error_code, 0);
    // The same token with another channel type: the message differs in this one field, and now the
    // verdict is an error.
    proof.nType = nolt::NET_C2L_proof_sdk_ticketid::ETVT_EL_IOS;
    EXPECT_EQ(Prove(proof).verdict.dwErrorID, 1);

    // The channel's names live apart from the accounts with passwords.
    EXPECT_EQ(Register("ayla", "hunter2")["error"], "");
    // The form needs the field "user"; a name under another key is a bad request.
    EXPECT_EQ(Put("/channel", sulo::AsBytes(R"({"name": "ayla"})")).first, 400);
}

TEST_F(AccountServerTest, DownloadsComeFromTheFilesFolder) {
    std::filesystem::create_directories(mFolder.Path() / "files" / "davo_reks" / "1.0.1");
    std::ofstream(mFolder.Path() / "files" / "davo_reks" / "1.0.1" / "config.md5") << "0a1b";
    // Started again once the file is in place.
    Start();
    httplib::Client client("127.0.0.1", Ports().http);
    const auto found = client.Get("/files/davo_reks/1.0.1/config.md5");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->status, 200);
    EXPECT_EQ(found->body, "0a1b");
    // Whole-number division keeps the first digit, so 403 and 404 both give 4. The path climbs out
    // of the files folder, and the exact refusal does not matter.
    EXPECT_EQ(client.Get("/files/../data/sandbox.key")->status / 100, 4);
}

TEST_F(AccountServerTest, ServersThatAreDownStayClosedOrAnswerUnavailable) {
    sandbox::SandboxOptions options;
    // The account part shares its HTTP port with the files. With one of them down the port stays
    // open and the closed part answers 503, while the other goes on working.
    options.down = {Part::account};
    Start(options);
    EXPECT_EQ(Put("/account", AccountBodies::Check()).first, 503);

    options.down = {Part::files};
    Start(options);
    EXPECT_EQ(httplib::Client("127.0.0.1", Ports().http).Get("/files/config.md5")->status, 503);
    EXPECT_EQ(Put("/account", AccountBodies::Check()).first, 200);

    options.down = {Part::account, Part::files, Part::login, Part::game};
    Start(options);
    // With both parts down nobody listens on the port, and Put gives 0 as the status when no
    // answer comes.
    EXPECT_EQ(Put("/account", AccountBodies::Check()).first, 0);
    const sulo::Bytes written = sulo::ReadFile(mFolder.Path() / "data" / "ports.json");
    const auto ports = nlohmann::json::parse(sulo::AsText(written));
    // A closed login server keeps its port number, and the written file names the same one, so a
    // client still has an address to fail on.
    EXPECT_EQ(ports["login"], Ports().login);
    EXPECT_NE(Ports().login, 0);
}

TEST_F(AccountServerTest, TheChosenStepIsCutOnceAndEveryStepIsWritten) {
    sandbox::SandboxOptions options;
    options.stepsFile = mFolder.Path() / "steps.txt";
    // "#2" picks the second time the step happens. The first request passes, the second is cut and
    // the third passes again, so the cut happens once.
    options.cutAt = "PUT /account #2";
    Start(options);
    EXPECT_EQ(Put("/account", AccountBodies::Check()).first, 200);
    // The answer's head comes, its body never does.
    EXPECT_EQ(Put("/account", AccountBodies::Check()).first, 0);
    EXPECT_EQ(Put("/account", AccountBodies::Check()).first, 200);

    // Without a number the first occurrence is meant. The options are read at the start, hence the
    // restart.
    options.cutAt = "login server: nolt::NET_C2L_proof_sdk_ticketid";
    Start(options);
    const std::string token = Register("ayla", "hunter2")["token"];
    const auto proof = ProofMessage(token, "ayla", std::to_string(kTimeFactor), ServerId("Ashford"));
    Channel cut(Ports().login);
    cut.Send(proof);
    // An empty result after half a second stands for an answer that did not come.
    EXPECT_TRUE(cut.Within(std::chrono::milliseconds(500)).empty());
    // The same message sent again is the step's second occurrence, which is no longer cut.
    EXPECT_EQ(Prove(proof).result.dw_error_code, 0);

    std::vector<std::string> steps;
    std::ifstream record(mFolder.Path() / "steps.txt");
    for (std::string step; std::getline(record, step);) steps.push_back(step);
    // Cut steps are recorded as well. The numbered PUT steps come from the first run, so the
    // restart with the same file must have kept them. Other steps may stand between these, which
    // is why a superset is enough.
    EXPECT_THAT(steps, testing::IsSupersetOf({"PUT /account", "PUT /account #2", "PUT /account #3",
                                              "login server: nolt::NET_C2L_proof_sdk_ticketid",
                                              "login server: nolt::NET_C2L_proof_sdk_ticketid #2"}));
}

}  // namespace
}  // namespace test
