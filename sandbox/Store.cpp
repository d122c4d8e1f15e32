/*
 * Keeps accounts, roles and what belongs to them in one SQLite file, over a single connection. The
 * constructor opens the file, creates the tables that are absent and adds absent columns; SealWith
 * then supplies the vault, which has to be there before a phone or identity number is written.
 * Reads and writes of rows hold mMutex, run through a Statement that lives for one use, and return
 * copies, so nothing handed out depends on the connection. Methods that replace a list, or store
 * several rows at once, wrap the work in a transaction that ends in COMMIT or, on an exception, in
 * RollBack.
 */
#include "sandbox/Store.h"

#include <charconv>
#include <chrono>
#include <limits>
#include <tuple>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "sandbox/PasswordVault.h"
#include "sandbox/SandboxOptions.h"

namespace sandbox {
namespace {

// IF NOT EXISTS leaves a table from an older file as it is, so a column added to roles here needs
// a step in Upgrade too. NOCASE on the role name makes "Bo" and "bo" the same name on one server.
// AUTOINCREMENT keeps the id of a deleted row from being given out again. A null password marks an
// account that has none.
constexpr std::string_view kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    channel INTEGER NOT NULL,
    password BLOB,
    phone BLOB NOT NULL,
    identity BLOB NOT NULL,
    created INTEGER NOT NULL,
    UNIQUE(name, channel));
CREATE TABLE IF NOT EXISTS roles(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES accounts(id),
    server INTEGER NOT NULL,
    name TEXT NOT NULL COLLATE NOCASE,
    class INTEGER NOT NULL,
    sex INTEGER NOT NULL,
    level INTEGER NOT NULL,
    created INTEGER NOT NULL,
    map INTEGER NOT NULL DEFAULT 0,
    x REAL NOT NULL DEFAULT 0,
    y REAL NOT NULL DEFAULT 0,
    exp INTEGER NOT NULL DEFAULT 0,
    UNIQUE(server, name));
CREATE TABLE IF NOT EXISTS settings(
    role INTEGER PRIMARY KEY REFERENCES roles(id),
    data BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS items(
    role INTEGER PRIMARY KEY REFERENCES roles(id),
    contents BLOB NOT NULL,
    silver INTEGER NOT NULL,
    last_serial INTEGER NOT NULL);
)";

// A role's skills and titles, in the order of their rows.
constexpr std::string_view kRoleProgressSchema = R"(
CREATE TABLE IF NOT EXISTS role_skills(
    role INTEGER NOT NULL REFERENCES roles(id),
    skill INTEGER NOT NULL,
    level INTEGER NOT NULL,
    proficiency INTEGER NOT NULL,
    PRIMARY KEY(role, skill));
CREATE TABLE IF NOT EXISTS role_titles(
    role INTEGER NOT NULL REFERENCES roles(id),
    title INTEGER NOT NULL,
    gained INTEGER NOT NULL,
    slot INTEGER NOT NULL,
    PRIMARY KEY(role, title));
)";

// A role's quests: a completed one has no kills, an open one counts them in six columns.
constexpr std::string_view kQuestSchema = R"(
CREATE TABLE IF NOT EXISTS role_quests(
    role INTEGER NOT NULL REFERENCES roles(id),
    quest INTEGER NOT NULL,
    done INTEGER NOT NULL,
    kills0 INTEGER NOT NULL, kills1 INTEGER NOT NULL, kills2 INTEGER NOT NULL,
    kills3 INTEGER NOT NULL, kills4 INTEGER NOT NULL, kills5 INTEGER NOT NULL,
    PRIMARY KEY(role, quest));
)";

// The social lists: each row an entry of one role's list, with the names of the simulated players among them; and
// the members of the sworn brotherhoods. A simulated player is no row of roles, so neither table refers to them.
constexpr std::string_view kSocialSchema = R"(
CREATE TABLE IF NOT EXISTS role_ties(
    role INTEGER NOT NULL,
    role_name TEXT NOT NULL,
    tie INTEGER NOT NULL,
    other INTEGER NOT NULL,
    other_name TEXT NOT NULL,
    kills INTEGER NOT NULL,
    deaths INTEGER NOT NULL,
    value INTEGER NOT NULL,
    PRIMARY KEY(role, tie, other));
CREATE TABLE IF NOT EXISTS role_oaths(
    role INTEGER PRIMARY KEY,
    role_name TEXT NOT NULL,
    grp INTEGER NOT NULL,
    rank INTEGER NOT NULL,
    brotherhood INTEGER NOT NULL);
)";

// The trading house's listings, and the yuanbao of every role whose amount changed. A simulated seller is no row of
// roles, so the listings do not refer to them.
constexpr std::string_view kTradingSchema = R"(
CREATE TABLE IF NOT EXISTS trading_listings(
    serial INTEGER PRIMARY KEY,
    item BLOB NOT NULL,
    seller INTEGER NOT NULL,
    buyer INTEGER NOT NULL,
    unit_price INTEGER NOT NULL,
    state INTEGER NOT NULL,
    listed INTEGER NOT NULL,
    ends INTEGER NOT NULL,
    untold INTEGER NOT NULL,
    sold INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS role_yuanbao(
    role INTEGER PRIMARY KEY,
    amount INTEGER NOT NULL);
)";

// Stalls, the mall and phones: the phone bound to each account, and what each role may still buy of the mall's offers
// with a limit.
constexpr std::string_view kMarketSchema = R"(
CREATE TABLE IF NOT EXISTS account_phones(
    account INTEGER PRIMARY KEY REFERENCES accounts(id),
    phone BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS mall_limits(
    role INTEGER NOT NULL REFERENCES roles(id),
    offer INTEGER NOT NULL,
    remaining INTEGER NOT NULL,
    PRIMARY KEY(role, offer));
)";

// Read and write for the owner. The mode counts when open creates the file, which is why the
// constructor does that before SQLite gets to it.
constexpr mode_t kOwnerOnly = 0600;
// What each sealed number is, bound into its seal, so that none can be passed off as another.
constexpr std::string_view kPhoneKind = "phone";
constexpr std::string_view kIdentityKind = "identity";
// Marks the number in account_phones, apart from the phone that AddAccount writes to accounts.
// Seals already stored carry these texts, so changing one would leave its old seals unreadable.
constexpr std::string_view kBoundPhoneKind = "bound phone";
// ReadRole reads these columns by position, so the order here and there must change together.
// Naming them also keeps the result independent of the order in which Upgrade appended columns.
constexpr std::string_view kRoleColumns = "id, account, server, name, class, sex, level, created, map, x, y, exp";

// Whole seconds since the epoch, the unit of the created columns.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

/// One prepared statement; every value goes in through a bound parameter.
class Store::Statement {
public:
    // Only the first statement of the text is compiled, so scripts of several go through Execute.
    // When preparing fails, SQLite leaves the handle null; the destructor does not run after the
    // throw, and there is nothing to finalize.
    Statement(sqlite3* db, std::string_view sql) : mDb(db) {
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &mStatement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db));
        }
    }
    ~Statement() { sqlite3_finalize(mStatement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Each call of a Bind fills the next parameter, so the calls must follow the numbers ?1, ?2
    // and so on. A number used twice in the SQL, as in the upserts, is still bound once. There is
    // no reset: a second row needs a new Statement.
    Statement& Bind(std::int64_t value) {
        Check(sqlite3_bind_int64(mStatement, ++mBound, value));
        return *this;
    }
    Statement& Bind(std::int32_t value) { return Bind(static_cast<std::int64_t>(value)); }
    Statement& Bind(double value) {
        Check(sqlite3_bind_double(mStatement, ++mBound, value));
        return *this;
    }
    Statement& Bind(std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's string may
        // go away before Step.
        Check(sqlite3_bind_text(mStatement, ++mBound, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& BindNull() {
        Check(sqlite3_bind_null(mStatement, ++mBound));
        return *this;
    }
    Statement& Bind(sulo::ByteView blob) {
        // Copied as well, which lets BindSealed pass bytes that live only as long as the
        // expression.
        Check(sqlite3_bind_blob(mStatement, ++mBound, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT));
        return *this;
    }

    /// True while there is a row to read.
    bool Step() {
        // After false there is no current row, and the column readers must not be called.
        const int result = sqlite3_step(mStatement);
        if (result == SQLITE_ROW) return true;
        if (result == SQLITE_DONE) return false;
        throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(mDb));
    }
    /// False when a UNIQUE constraint refused the change.
    bool StepChange() {
        const int result = sqlite3_step(mStatement);
        if (result == SQLITE_DONE) return true;
        // SQLite keeps the transaction open after such a refusal and undoes this one statement, so
        // a caller that ignores the result carries on with its next row.
        if (result == SQLITE_CONSTRAINT) return false;
        throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(mDb));
    }

    // A null column reads as 0 here and in Real.
    std::int64_t Int(int column) const { return sqlite3_column_int64(mStatement, column); }
    double Real(int column) const { return sqlite3_column_double(mStatement, column); }
    std::string Text(int column) const {
        // The text is fetched before its length is asked for: fetching may convert the value, and
        // the byte count has to be that of the converted text. The length also keeps any zero
        // bytes inside the text.
        const auto* text = sqlite3_column_text(mStatement, column);
        return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(mStatement, column)) : "";
    }
    // Ask this before reading the column in another way, since a converting read can leave the
    // type undefined. BoundPhone does so.
    bool IsBlob(int column) const { return sqlite3_column_type(mStatement, column) == SQLITE_BLOB; }
    sulo::Bytes Blob(int column) const {
        // SQLite gives a null pointer for a null column and for a blob of no bytes; both become
        // empty bytes. FindAccount relies on this for accounts without a password.
        const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(mStatement, column));
        return blob ? sulo::Bytes(blob, blob + sqlite3_column_bytes(mStatement, column)) : sulo::Bytes{};
    }

    // Valid only for queries that select kRoleColumns, and only after Step returned true.
    Role ReadRole() const {
        return Role{static_cast<std::int32_t>(Int(0)), static_cast<std::int32_t>(Int(1)),
                    static_cast<std::int32_t>(Int(2)), Text(3),
                    static_cast<std::int32_t>(Int(4)), static_cast<std::uint8_t>(Int(5)),
                    static_cast<std::uint8_t>(Int(6)), Int(7),
                    static_cast<std::int32_t>(Int(8)), static_cast<float>(Real(9)),
                    static_cast<float>(Real(10)),      Int(11)};
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(mDb));
    }

    sqlite3* mDb;
    sqlite3_stmt* mStatement = nullptr;
    // How many parameters are bound so far. SQLite numbers them from 1, so the count is raised
    // before use.
    int mBound = 0;
};

// Throws SandboxError, naming the file, when the store cannot be opened or prepared. A failure of
// the first open is left for SQLite's own open to report. Numbers cannot be sealed yet when this
// returns; that takes SealWith.
Store::Store(const std::filesystem::path& file) : mDb(nullptr, &sqlite3_close) {
    // The store holds phone numbers: it is made readable by its owner only, and SQLite gives its journal the same mode.
    if (const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, kOwnerOnly); made >= 0) close(made);
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually returns a handle even when opening fails, and it must be closed as well, so
    // mDb takes it before the result is looked at.
    mDb.reset(db);
    if (result != SQLITE_OK) throw SandboxError("cannot open the store " + file.string());
    try {
        Execute("PRAGMA foreign_keys = ON");
        Execute(kSchema);
        Execute(kRoleProgressSchema);
        Execute(kQuestSchema);
        Execute(kSocialSchema);
        Execute(kTradingSchema);
        Execute(kMarketSchema);
        // Comes after the schemas, because it looks at the columns of roles, which must exist by
        // then.
        Upgrade();
    } catch (const std::exception& e) {
        throw SandboxError("the store " + file.string() + " cannot be used: " + e.what());
    }
}

Store::~Store() = default;

// Runs every statement of the text, which the schemas need, and gives back no rows. It takes no
// lock: the methods that call it for a transaction hold mMutex already, so that no other thread's
// statements fall between their BEGIN and COMMIT.
void Store::Execute(std::string_view sql) {
    char* error = nullptr;
    // sqlite3_exec wants a terminated string, which a string_view does not promise, hence the
    // copy.
    if (sqlite3_exec(mDb.get(), std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The message belongs to SQLite, so it is copied before it is freed and then thrown.
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("SQLite: " + message);
    }
}

// Called from catch blocks that rethrow, so it must not throw and drops its own result. Some
// errors make SQLite roll back by itself; autocommit is then on again, and a further ROLLBACK
// would only fail.
void Store::RollBack() noexcept {
    if (sqlite3_get_autocommit(mDb.get()) == 0) sqlite3_exec(mDb.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

// Brings a roles table from before the place and exp columns up to date. On a new file kSchema has
// made them all and nothing is altered, so it can run at every start.
void Store::Upgrade() {
    bool hasPlace = false;
    bool hasExp = false;
    {
        // The inner block ends the query before ALTER TABLE changes the table it describes.
        Statement columns(mDb.get(), "SELECT name FROM pragma_table_info('roles')");
        while (columns.Step()) {
            hasPlace = hasPlace || columns.Text(0) == "map";
            hasExp = hasExp || columns.Text(0) == "exp";
        }
    }
    // The map column stands for all three of the place. SQLite accepts a new NOT NULL column only
    // with a default that is not null, and the existing rows read as that default.
    if (!hasPlace) {
        Execute("ALTER TABLE roles ADD COLUMN map INTEGER NOT NULL DEFAULT 0");
        Execute("ALTER TABLE roles ADD COLUMN x REAL NOT NULL DEFAULT 0");
        Execute("ALTER TABLE roles ADD COLUMN y REAL NOT NULL DEFAULT 0");
    }
    if (!hasExp) Execute("ALTER TABLE roles ADD COLUMN exp INTEGER NOT NULL DEFAULT 0");
}

// Keeps a pointer to the vault, which must therefore outlive the store's use of it. Numbers still
// in clear are sealed in one transaction, so an error leaves them all as they were. VACUUM cannot
// run inside a transaction and so waits for the COMMIT.
void Store::SealWith(const PasswordVault& vault) {
    bool hadClearNumbers = false;
    {
        const std::lock_guard lock(mMutex);
        // Set before the sealing starts, because BindSealed throws without a vault.
        mVault = &vault;
        Execute("BEGIN");
        try {
            hadClearNumbers = SealClearNumbers();
            Execute("COMMIT");
        } catch (...) {
            RollBack();
            throw;
        }
    }
    // The numbers in clear would stay in the file's free pages otherwise.
    if (hadClearNumbers) Execute("VACUUM");
}

// Tells whether there was anything to seal. The stored type shows what is in clear: sealed numbers
// are blobs, while clear ones are text in accounts and integers in account_phones. A second run
// thus finds nothing and returns false. It expects the lock and the transaction of SealWith.
bool Store::SealClearNumbers() {
    bool hadAny = false;
    for (const auto& [column, kind] : {std::pair{"phone", kPhoneKind}, std::pair{"identity", kIdentityKind}}) {
        // The rows are gathered first and changed afterwards, so the query does not walk over a
        // table that is being updated.
        std::vector<std::tuple<std::int64_t, std::string, std::string>> clear;
        Statement query(mDb.get(), std::string("SELECT id, name, ") + column + " FROM accounts WHERE typeof(" + column +
                                       ") = 'text' AND " + column + " <> ''");
        while (query.Step()) clear.emplace_back(query.Int(0), query.Text(1), query.Text(2));
        for (const auto& [id, name, number] : clear) {
            // A column name cannot be a bound parameter. It is joined into the SQL here, and comes
            // only from the two fixed names of the loop above.
            Statement update(mDb.get(), std::string("UPDATE accounts SET ") + column + " = ?1 WHERE id = ?2");
            BindSealed(update, number, name, kind);
            update.Bind(id).StepChange();
        }
        hadAny = hadAny || !clear.empty();
    }

    std::vector<std::pair<std::int64_t, std::int64_t>> bound;
    Statement query(mDb.get(), "SELECT account, phone FROM account_phones WHERE typeof(phone) = 'integer'");
    while (query.Step()) bound.emplace_back(query.Int(0), query.Int(1));
    for (const auto& [account, phone] : bound) {
        Statement update(mDb.get(), "UPDATE account_phones SET phone = ?1 WHERE account = ?2");
        // The owner is the account's id as text, not its name. BoundPhone unseals with the same
        // text, so both have to stay alike.
        BindSealed(update, std::to_string(phone), std::to_string(account), kBoundPhoneKind);
        update.Bind(account).StepChange();
    }
    return hadAny || !bound.empty();
}

// Binds exactly one parameter, sealed or not, so the caller's numbering goes on unbroken. The
// owner and kind given here must be given again to unseal the number.
void Store::BindSealed(Statement& statement, std::string_view number, std::string_view owner,
                       std::string_view kind) const {
    if (number.empty()) {
        // Nothing to seal, so no vault is needed. The columns are NOT NULL, which is why this is a
        // text without characters and not a null.
        statement.Bind(std::string_view(""));
        return;
    }
    if (!mVault) throw std::logic_error("The store has no key to seal a number with");
    statement.Bind(sulo::ByteView(mVault->Seal(number, owner, kind)));
}

// Counts on AddAccount storing null, and not an empty blob, for an account without a password.
bool Store::HasPasswordAccounts() {
    const std::lock_guard lock(mMutex);
    Statement query(mDb.get(), "SELECT 1 FROM accounts WHERE password IS NOT NULL LIMIT 1");
    return query.Step();
}

// The same name may exist once in each channel, so both are needed to find the account. An empty
// sealed password in the result means that the account has none.
std::optional<Account> Store::FindAccount(std::string_view name, std::int32_t channel) {
    const std::lock_guard lock(mMutex);
    Statement query(mDb.get(), "SELECT id, password FROM accounts WHERE name = ?1 AND channel = ?2");
    query.Bind(name).Bind(channel);
    if (!query.Step()) return std::nullopt;
    return Account{static_cast<std::int32_t>(query.Int(0)), std::string(name), channel, query.Blob(1)};
}

// Returns the new account's id, or nothing when the name is taken in that channel. Throws when a
// number is given before SealWith has been called.
std::optional<std::int32_t> Store::AddAccount(const Account& account, std::string_view phone,
                                              std::string_view identity) {
    const std::lock_guard lock(mMutex);
    Statement insert(mDb.get(),
                     "INSERT INTO accounts(name, channel, password, phone, identity, created) "
                     "VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
    insert.Bind(account.name).Bind(account.channel);
    if (account.sealedPassword.empty()) {
        insert.BindNull();
    } else {
        insert.Bind(sulo::ByteView(account.sealedPassword));
    }
    // The name is the owner of both seals, as it is in SealClearNumbers.
    BindSealed(insert, phone, account.name, kPhoneKind);
    BindSealed(insert, identity, account.name, kIdentityKind);
    insert.Bind(Now());
    if (!insert.StepChange()) return std::nullopt;
    // SQLite keeps the last row id for the connection, so it is this insert's only because the
    // lock is still held.
    return static_cast<std::int32_t>(sqlite3_last_insert_rowid(mDb.get()));
}

// Ordered by id, which is the order of creation, so an account sees its roles in the same order
// each time.
std::vector<Role> Store::Roles(std::int32_t accountId, std::int32_t serverId) {
    const std::lock_guard lock(mMutex);
    Statement query(mDb.get(), "SELECT " + std::string(kRoleColumns) +
                                   " FROM roles WHERE account = ?1 AND server = ?2 ORDER BY id");
    query.Bind(accountId).Bind(serverId);
    std::vector<Role> roles;
    while (query.Step()) roles.push_back(query.ReadRole());
    return roles;
}

std::optional<Role> Store::FindRole(std::int32_t roleId) {
    const std::lock_guard lock(mMutex);
    Statement query(mDb.get(), "SELECT " + std::string(kRoleColumns) + " FROM roles WHERE id = ?1");
    query.Bind(roleId);
    if (!query.Step()) return std::nullopt;
    return query.ReadRole();
}

// Highest level first. Equal levels go by name and then id, so the ranking stays the same from
// call to call. SQLite takes a negative LIMIT as none at all.
std::vector<Role> Store::TopRoles(std::int32_t serverId, std::int32_t count) {
    const std::lock_guard lock(mMutex);
    Statement query(mDb.get(), "SELECT " + std::string(kRoleColumns) +
                                   " FROM roles WHERE server = ?1 ORDER BY level DESC, name, id LIMIT ?2");
    query.Bind(serverId).Bind(count);
    std::vector<Role> roles;
    while (query.Step()) roles.push_back(query.ReadRole());
    return roles;
}

// The slot is checked before the name, so a full account hears noFreeSlot even if the name is
// taken too. With a limit of 3, the third role passes on a count of 2 and a fourth is refused on a
// count of 3.
std::variant<Role, Store::CreateRoleRefusal> Store::CreateRole(const Role& role, std::size_t maxRolesPerServer) {
    // The count and the insert happen under the one lock, so two creations cannot both take the last slot.
    const std::lock_guard lock(mMutex);
    Statement count(mDb.get(), "SELECT COUNT(*) FROM roles WHERE account = ?1 AND server = ?2");
    count.Bind(role.accountId).Bind(role.serverId);
    count.Step();
    if (static_cast<std::size_t>(count.Int(0)) >= maxRolesPerServer) return CreateRoleRefusal::noFreeSlot;

    Role created = role;
    created.createdAt = Now();
    // Place and exp are left out, so the new row starts with their defaults of 0.
    Statement insert(mDb.get(),
                     "INSERT INTO roles(account, server, name, class, sex, level, created) "
                     "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    insert.Bind(role.accountId).Bind(role.serverId).Bind(role.name).Bind(role.classType).Bind(role.sex);
    insert.Bind(role.level).Bind(created.createdAt);
    if (!insert.StepChange()) return CreateRoleRefusal::nameTaken;
    created.id = static_cast<std::int32_t>(sqlite3_last_insert_rowid(mDb.get()));
    return created;
}

// Level and exp change in one statement, so no reader sees one without the other. For an id that
// has no role nothing changes, and no error is raised.
void Store::SetRoleProgress(std::int32_t roleId, std::uint8_t level, std::int64_t exp) {
    const std::lock_guard lock(mMutex);
    Statement update(mDb.get(), "UPDATE roles SET level = ?1, exp = ?2 WHERE id = ?3");
    update.Bind(static_cast<std::int32_t>(level)).Bind(exp).Bind(roleId);
    update.StepChange();
}

void Store::SetRolePlace(std::int32_t roleId, std::int32_t mapId, float x, float y) {
    const std::lock_guard lock(mMutex);
    Statement update(mDb.get(), "UPDATE roles SET map = ?1, x = ?2, y = ?3 WHERE id = ?4");
    // Every float fits a double exactly, so ReadRole's cast back gives the same position.
    update.Bind(mapId).Bind(static_cast<double>(x)).Bind(static_cast<double>(y)).Bind(roleId);
    update.StepChange();
}

// Nothing means that the role has never saved settings.
std::optional<sulo::Bytes> Store::Settings(std::int32_t roleId) {
    const std::lock_guard lock(mMutex);
    Statement query(mDb.get(), "SELECT data FROM settings WHERE role = ?1");
    query.Bind(roleId);
    if (!query.Step()) return std::nullopt;
    return query.Blob(0);
}

void Store::SetSettings(std::int32_t roleId, sulo::ByteView data) {
    const std::lock_guard lock(mMutex);
    // The first save inserts the row and later ones overwrite its data; ?2 serves both and is
    // bound once.
    Statement upsert(mDb.get(),
                     "INSERT INTO settings(role, data) VALUES(?1, ?2) ON CONFLICT(role) DO UPDATE SET data = ?2");
    upsert.Bind(roleId).Bind(data);
    upsert.StepChange();
}

std::optional<Store::RoleItems> Store::Items(std::int32_t roleId) {
    const std::lock_guard lock(mMutex);
    Statement query(mDb.get(), "SELECT contents, silver FROM items WHERE role = ?1");
    query.Bind(roleId);
    if (!query.Step()) return std::nullopt;
    return RoleItems{query.Blob(0), query.Int(1)};
}

// Contents, silver and the last serial go into one row by one statement, so they are saved
// together or not at all. LastItemSerial depends on that serial being no older than the items
// beside it.
void Store::SetItems(std::int32_t roleId, const RoleItems& items, std::int64_t lastSerial) {
    const std::lock_guard lock(mMutex);
    Statement upsert(mDb.get(),
                     "INSERT INTO items(role, contents, silver, last_serial) VALUES(?1, ?2, ?3, ?4) "
                     "ON CONFLICT(role) DO UPDATE SET contents = ?2, silver = ?3, last_serial = ?4");
    upsert.Bind(roleId).Bind(sulo::ByteView(items.contents)).Bind(items.silver).Bind(lastSerial);
    upsert.StepChange();
}

std::int64_t Store::LastItemSerial() {
    const std::lock_guard lock(mMutex);
    // MAX over no rows still gives one row, holding null. Step therefore has a row to read, and
    // COALESCE turns the null into 0.
    Statement query(mDb.get(), "SELECT COALESCE(MAX(last_serial), 0) FROM items");
    query.Step();
    return query.Int(0);
}

// A role's skills and titles.

std::optional<std::vector<SkillRecord>> Store::Skills(std::int32_t roleId) {
    const std::lock_guard lock(mMutex);
    // Row ids grow as SetSkills inserts, so this gives back the order of the list that was saved.
    Statement query(mDb.get(), "SELECT skill, level, proficiency FROM role_skills WHERE role = ?1 ORDER BY rowid");
    query.Bind(roleId);
    std::vector<SkillRecord> skills;
    while (query.Step()) {
        skills.push_back({static_cast<std::int32_t>(query.Int(0)), static_cast<std::int32_t>(query.Int(1)),
                          static_cast<std::int32_t>(query.Int(2))});
    }
    // Without rows the answer is nothing, whether the role's skills were never saved or an empty
    // list was.
    if (skills.empty()) return std::nullopt;
    return skills;
}

// Replaces the whole list: a skill missing from the argument is gone afterwards. Deleting and
// inserting in one transaction keeps an error midway from leaving the role with part of its
// skills.
void Store::SetSkills(std::int32_t roleId, const std::vector<SkillRecord>& skills) {
    const std::lock_guard lock(mMutex);
    Execute("BEGIN");
    try {
        Statement clear(mDb.get(), "DELETE FROM role_skills WHERE role = ?1");
        clear.Bind(roleId).StepChange();
        for (const SkillRecord& skill : skills) {
            // A new Statement for each row, as a used one cannot be bound again. A skill that is
            // listed twice keeps its first row, since the second is refused by the primary key.
            Statement insert(mDb.get(),
                             "INSERT INTO role_skills(role, skill, level, proficiency) VALUES(?1, ?2, ?3, ?4)");
            insert.Bind(roleId).Bind(skill.skillId).Bind(skill.level).Bind(skill.proficiency).StepChange();
        }
        Execute("COMMIT");
    } catch (...) {
        RollBack();
        throw;
    }
}

std::vector<TitleRecord> Store::Titles(std::int32_t roleId) {
    const std::lock_guard lock(mMutex);
    // The saved order, as with skills; a role without titles gives an empty list here.
    Statement query(mDb.get(), "SELECT title, gained, slot FROM role_titles WHERE role = ?1 ORDER BY rowid");
    query.Bind(roleId);
    std::vector<TitleRecord> titles;
    while (query.Step()) {
        titles.push_back(
            {static_cast<std::int32_t>(query.Int(0)), query.Int(1), static_cast<std::int32_t>(query.Int(2))});
    }
    return titles;
}

// Works as SetSkills does: the list given replaces the stored one in a single transaction.
void Store::SetTitles(std::int32_t roleId, const std::vector<TitleRecord>& titles) {
    const std::lock_guard lock(mMutex);
    Execute("BEGIN");
    try {
        Statement clear(mDb.get(), "DELETE FROM role_titles WHERE role = ?1");
        clear.Bind(roleId).StepChange();
        for (const TitleRecord& title : titles) {
            Statement insert(mDb.get(), "INSERT INTO role_titles(role, title, gained, slot) VALUES(?1, ?2, ?3, ?4)");
            insert.Bind(roleId).Bind(title.titleId).Bind(title.gainedAt).Bind(title.slot).StepChange();
        }
        Execute("COMMIT");
    } catch (...) {
        RollBack();
        throw;
    }
}

// A role's quests.

QuestLog Store::Quests(std::int32_t roleId) {
    const std::lock_guard lock(mMutex);
    // The kill columns must stay last and in order, because the loop below finds them by number.
    Statement query(mDb.get(),
                    "SELECT quest, done, kills0, kills1, kills2, kills3, kills4, kills5 FROM role_quests "
                    "WHERE role = ?1 ORDER BY rowid");
    query.Bind(roleId);
    QuestLog quests;
    while (query.Step()) {
        const auto questId = static_cast<std::int16_t>(query.Int(0));
        // The kill columns of a completed quest are zeros that SetQuests filled in, so they are
        // not read.
        if (query.Int(1) != 0) {
            quests.completed.push_back(questId);
            continue;
        }
        QuestLog::Open open{questId, {}};
        for (std::size_t i = 0; i < open.kills.size(); ++i) {
            // Columns 0 and 1 are quest and done, so kills[0] is column 2 and kills[5] is column
            // 7.
            open.kills[i] = static_cast<std::int16_t>(query.Int(static_cast<int>(i) + 2));
        }
        quests.open.push_back(open);
    }
    return quests;
}

// Replaces all quests of the role in one transaction.
void Store::SetQuests(std::int32_t roleId, const QuestLog& quests) {
    const std::lock_guard lock(mMutex);
    Execute("BEGIN");
    try {
        Statement clear(mDb.get(), "DELETE FROM role_quests WHERE role = ?1");
        clear.Bind(roleId).StepChange();
        // Writes one row of either sort. The six kills must match the parameters ?4 to ?9.
        const auto insert = [&](std::int16_t questId, bool done, const std::array<std::int16_t, 6>& kills) {
            Statement row(mDb.get(),
                          "INSERT INTO role_quests(role, quest, done, kills0, kills1, kills2, kills3, kills4, kills5) "
                          "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
            row.Bind(roleId).Bind(std::int32_t{questId}).Bind(std::int32_t{done ? 1 : 0});
            for (const std::int16_t kill : kills) row.Bind(std::int32_t{kill});
            row.StepChange();
        };
        // Completed quests go in first. The primary key is role and quest, so a quest found in
        // both lists stays completed and its open row is refused.
        for (const std::int16_t questId : quests.completed) insert(questId, true, {});
        for (const QuestLog::Open& open : quests.open) insert(open.questId, false, open.kills);
        Execute("COMMIT");
    } catch (...) {
        RollBack();
        throw;
    }
}

// The social lists and the sworn brotherhoods.

std::vector<StoredTie> Store::Ties() {
    const std::lock_guard lock(mMutex);
    // Reads the lists of all roles at once; within a role, row ids keep the order in which SetTies
    // wrote them.
    Statement query(
        mDb.get(),
        "SELECT role, role_name, tie, other, other_name, kills, deaths, value FROM role_ties ORDER BY rowid");
    std::vector<StoredTie> ties;
    while (query.Step()) {
        ties.push_back({static_cast<std::int32_t>(query.Int(0)), query.Text(1), static_cast<std::int32_t>(query.Int(2)),
                        static_cast<std::int32_t>(query.Int(3)), query.Text(4), static_cast<std::int32_t>(query.Int(5)),
                        static_cast<std::int32_t>(query.Int(6)), static_cast<std::int32_t>(query.Int(7))});
    }
    return ties;
}

// Replaces one role's list and leaves other roles' entries alone, including those that name this
// role as the other side.
void Store::SetTies(std::int32_t roleId, const std::vector<StoredTie>& ties) {
    const std::lock_guard lock(mMutex);
    Execute("BEGIN");
    try {
        Statement clear(mDb.get(), "DELETE FROM role_ties WHERE role = ?1");
        clear.Bind(roleId).StepChange();
        for (const StoredTie& tie : ties) {
            // The key is role, tie and other: the same other player may stand under several kinds
            // of tie, but of two entries with the same kind the later one wins.
            Statement insert(mDb.get(),
                             "INSERT OR REPLACE INTO role_ties(role, role_name, tie, other, other_name, kills, deaths, "
                             "value) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
            // The role comes from the argument, matching the DELETE above, so the rows land in the
            // list that was just cleared.
            insert.Bind(roleId).Bind(tie.roleName).Bind(tie.tie).Bind(tie.otherId).Bind(tie.otherName);
            insert.Bind(tie.kills).Bind(tie.deaths).Bind(tie.value).StepChange();
        }
        Execute("COMMIT");
    } catch (...) {
        RollBack();
        throw;
    }
}

std::vector<StoredOath> Store::Oaths() {
    const std::lock_guard lock(mMutex);
    // Members of one group come out next to each other, by rank, so a reader can gather a group in
    // one pass.
    Statement query(mDb.get(), "SELECT grp, role, role_name, rank, brotherhood FROM role_oaths ORDER BY grp, rank");
    std::vector<StoredOath> oaths;
    while (query.Step()) {
        oaths.push_back({static_cast<std::int32_t>(query.Int(0)), static_cast<std::int32_t>(query.Int(1)),
                         query.Text(2), static_cast<std::int32_t>(query.Int(3)),
                         static_cast<std::int32_t>(query.Int(4))});
    }
    return oaths;
}

// Unlike SetTies this replaces the whole table, so the argument must hold the oaths of every
// group, not just the changed one.
void Store::SetOaths(const std::vector<StoredOath>& oaths) {
    const std::lock_guard lock(mMutex);
    Execute("BEGIN");
    try {
        Execute("DELETE FROM role_oaths");
        for (const StoredOath& oath : oaths) {
            // A role can be in one group only, as it is the primary key. If it is listed twice,
            // the later entry replaces the earlier.
            Statement insert(mDb.get(),
                             "INSERT OR REPLACE INTO role_oaths(role, role_name, grp, rank, brotherhood) "
                             "VALUES(?1, ?2, ?3, ?4, ?5)");
            insert.Bind(oath.roleId).Bind(oath.roleName).Bind(oath.groupId).Bind(oath.rank).Bind(oath.brotherhood);
            insert.StepChange();
        }
        Execute("COMMIT");
    } catch (...) {
        RollBack();
        throw;
    }
}

// The trading house and every role's yuanbao.

std::vector<StoredListing> Store::Listings() {
    const std::lock_guard lock(mMutex);
    // Oldest listing first, and by serial among those of the same time, so the order does not vary
    // between loads.
    Statement query(mDb.get(),
                    "SELECT serial, item, seller, buyer, unit_price, state, listed, ends, untold, sold "
                    "FROM trading_listings ORDER BY listed, serial");
    std::vector<StoredListing> listings;
    while (query.Step()) {
        listings.push_back({query.Int(0), query.Blob(1), static_cast<std::int32_t>(query.Int(2)),
                            static_cast<std::int32_t>(query.Int(3)), static_cast<std::int32_t>(query.Int(4)),
                            static_cast<std::int32_t>(query.Int(5)), query.Int(6), query.Int(7), query.Int(8),
                            static_cast<std::int32_t>(query.Int(9))});
    }
    return listings;
}

void Store::SetListing(const StoredListing& listing) {
    // The lock and the transaction are those of SetListings.
    SetListings({listing});
}

// Stores several listings in one transaction, so that changes which belong together are not half
// saved after an error. Listings that are not in the argument stay as they are.
void Store::SetListings(const std::vector<StoredListing>& listings) {
    const std::lock_guard lock(mMutex);
    Execute("BEGIN");
    try {
        for (const StoredListing& listing : listings) {
            // The serial is the primary key, so a known listing is replaced in full; every column
            // has to be given again.
            Statement upsert(mDb.get(),
                             "INSERT OR REPLACE INTO trading_listings(serial, item, seller, buyer, unit_price, state, "
                             "listed, ends, untold, sold) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
            upsert.Bind(listing.serial).Bind(sulo::ByteView(listing.item)).Bind(listing.sellerId);
            upsert.Bind(listing.buyerId).Bind(listing.unitPrice).Bind(listing.state).Bind(listing.listedAt);
            upsert.Bind(listing.endsAt).Bind(listing.untold).Bind(listing.sold).StepChange();
        }
        Execute("COMMIT");
    } catch (...) {
        RollBack();
        throw;
    }
}

void Store::RemoveListing(std::int64_t serial) {
    RemoveListings({serial});
}

// Removes them in one transaction. A serial without a listing deletes nothing and is no error.
void Store::RemoveListings(const std::vector<std::int64_t>& serials) {
    const std::lock_guard lock(mMutex);
    Execute("BEGIN");
    try {
        for (const std::int64_t serial : serials) {
            Statement remove(mDb.get(), "DELETE FROM trading_listings WHERE serial = ?1");
            remove.Bind(serial).StepChange();
        }
        Execute("COMMIT");
    } catch (...) {
        RollBack();
        throw;
    }
}

// The highest serial among the listings still stored, or 0 when there are none; a removed listing
// no longer counts.
std::int64_t Store::LastListingSerial() {
    const std::lock_guard lock(mMutex);
    Statement query(mDb.get(), "SELECT COALESCE(MAX(serial), 0) FROM trading_listings");
    query.Step();
    return query.Int(0);
}

// A role has no row until its amount first changes, and until then it owns kStartingYuanbao.
// Reading does not create the row.
std::int64_t Store::Yuanbao(std::int32_t roleId) {
    const std::lock_guard lock(mMutex);
    Statement query(mDb.get(), "SELECT amount FROM role_yuanbao WHERE role = ?1");
    query.Bind(roleId);
    return query.Step() ? query.Int(0) : kStartingYuanbao;
}

// Adds the change, which may be negative, and returns the new amount, or nothing when it would
// leave the range from 0 to kMost; the stored amount then stays as it was. The lock covers both
// reading and writing, so two changes cannot start from the same amount.
std::optional<std::int64_t> Store::ChangeYuanbao(std::int32_t roleId, std::int64_t change) {
    const std::lock_guard lock(mMutex);
    Statement query(mDb.get(), "SELECT amount FROM role_yuanbao WHERE role = ?1");
    query.Bind(roleId);
    const std::int64_t amount = query.Step() ? query.Int(0) : kStartingYuanbao;
    // The client's money record holds yuanbao in 32 bits.
    constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
    // Compared by subtraction, so the sum is not formed before it is known to fit. With an amount
    // of 100, a change of -100 passes and leaves 0, while -101 is refused. With 2147483640, a
    // change of 7 passes and 8 is refused.
    if (change < -amount || change > kMost - amount) return std::nullopt;
    Statement upsert(
        mDb.get(), "INSERT INTO role_yuanbao(role, amount) VALUES(?1, ?2) ON CONFLICT(role) DO UPDATE SET amount = ?2");
    upsert.Bind(roleId).Bind(amount + change).StepChange();
    return amount + change;
}

// The phones bound to accounts, and the mall's limits.

std::optional<std::int64_t> Store::BoundPhone(std::int32_t accountId) {
    const std::lock_guard lock(mMutex);
    // Nothing is returned only when no phone is bound. A number that cannot be unsealed throws
    // instead, so that it is not mistaken for an unbound account.
    Statement query(mDb.get(), "SELECT phone FROM account_phones WHERE account = ?1");
    query.Bind(accountId);
    if (!query.Step()) return std::nullopt;
    // A row that SealWith has not converted still holds the number as a plain integer.
    if (!query.IsBlob(0)) return query.Int(0);
    const auto number =
        mVault ? mVault->Unseal(query.Blob(0), std::to_string(accountId), kBoundPhoneKind) : std::nullopt;
    std::int64_t phone = 0;
    // The vault gives back text. An absent vault, a failed unsealing and a text that does not
    // start with a number all end here.
    if (!number || std::from_chars(number->data(), number->data() + number->size(), phone).ec != std::errc()) {
        throw std::runtime_error("The phone bound to account " + std::to_string(accountId) + " cannot be unsealed");
    }
    return phone;
}

// Without a phone the binding is removed, and no vault is needed for that. Setting one throws if
// SealWith has not been called.
void Store::SetBoundPhone(std::int32_t accountId, std::optional<std::int64_t> phone) {
    const std::lock_guard lock(mMutex);
    if (!phone) {
        Statement remove(mDb.get(), "DELETE FROM account_phones WHERE account = ?1");
        remove.Bind(accountId).StepChange();
        return;
    }
    Statement upsert(mDb.get(),
                     "INSERT INTO account_phones(account, phone) VALUES(?1, ?2) "
                     "ON CONFLICT(account) DO UPDATE SET phone = ?2");
    upsert.Bind(accountId);
    // Fills ?2, so it must follow the account's Bind. The owner and kind are those that BoundPhone
    // unseals with.
    BindSealed(upsert, std::to_string(*phone), std::to_string(accountId), kBoundPhoneKind);
    upsert.StepChange();
}

// Holds only offers that have a row. An absent offer has no stored remainder, which is not the
// same as a remainder of 0.
std::map<std::int32_t, std::int32_t> Store::MallLimits(std::int32_t roleId) {
    const std::lock_guard lock(mMutex);
    Statement query(mDb.get(), "SELECT offer, remaining FROM mall_limits WHERE role = ?1");
    query.Bind(roleId);
    std::map<std::int32_t, std::int32_t> limits;
    while (query.Step()) limits[static_cast<std::int32_t>(query.Int(0))] = static_cast<std::int32_t>(query.Int(1));
    return limits;
}

// Without a value the row is deleted, and MallLimits no longer lists the offer. A value of 0 is
// stored like any other.
void Store::SetMallLimit(std::int32_t roleId, std::int32_t offerId, std::optional<std::int32_t> left) {
    const std::lock_guard lock(mMutex);
    if (!left) {
        Statement remove(mDb.get(), "DELETE FROM mall_limits WHERE role = ?1 AND offer = ?2");
        remove.Bind(roleId).Bind(offerId).StepChange();
        return;
    }
    // The key is role and offer together, so the conflict clause names both; a repeated call only
    // overwrites the remainder.
    Statement upsert(mDb.get(),
                     "INSERT INTO mall_limits(role, offer, remaining) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(role, offer) DO UPDATE SET remaining = ?3");
    upsert.Bind(roleId).Bind(offerId).Bind(*left).StepChange();
}

}  // namespace sandbox
