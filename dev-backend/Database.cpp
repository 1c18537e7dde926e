/*
 * Opens the SQLite connection, sets its journal mode and creates the tables that are not there
 * yet, so that a constructed Database is ready for statements. Changes are grouped by Atomically,
 * which builds on savepoints and serves the constructor for the schema as well.
 */
#include "dev-backend/Database.h"

namespace DevBackend {
namespace {

// While another connection holds a lock, a statement waits this long before it fails as busy.
constexpr int BusyTimeoutMilliseconds = 2000;

// A commit has reached the write-ahead log when it returns, so it survives the death of the process. Syncing the disk
// as well would guard against power loss alone, at the price of milliseconds for every call.
constexpr const char* Settings = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";

// Runs at every opening, so each table is created only if absent; a changed column here does not
// alter a table that an existing file already has. The check on balance makes a statement that
// would take it below zero fail, which undoes the surrounding work once the exception leaves
// Atomically. A null social_id may occur in many rows, since UNIQUE treats nulls as distinct.
constexpr const char* Schema = R"(
CREATE TABLE IF NOT EXISTS players (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    avatar TEXT NOT NULL,
    social_id TEXT UNIQUE,
    balance INTEGER NOT NULL CHECK (balance >= 0),
    data_version INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS logins (
    kind TEXT, fingerprint TEXT, player TEXT NOT NULL, PRIMARY KEY (kind, fingerprint));
CREATE TABLE IF NOT EXISTS sessions (fingerprint TEXT PRIMARY KEY, player TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS player_data (player TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY (player, key));
CREATE TABLE IF NOT EXISTS statistics (name TEXT, player TEXT, value INTEGER NOT NULL, PRIMARY KEY (name, player));
CREATE TABLE IF NOT EXISTS progress (player TEXT PRIMARY KEY, json TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS ledger (
    player TEXT, kind TEXT, id TEXT, payments INTEGER NOT NULL, unlock_time INTEGER NOT NULL,
    PRIMARY KEY (player, kind, id));
CREATE TABLE IF NOT EXISTS lotteries (
    player TEXT, id TEXT, attempts INTEGER NOT NULL, unlock_time INTEGER NOT NULL, counter INTEGER NOT NULL,
    PRIMARY KEY (player, id));
CREATE TABLE IF NOT EXISTS raffles (id INTEGER PRIMARY KEY, time INTEGER NOT NULL, numbers TEXT);
CREATE TABLE IF NOT EXISTS raffle_tickets (
    id INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL, raffle INTEGER NOT NULL, numbers TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS raffle_history (
    player TEXT, raffle INTEGER, json TEXT NOT NULL, PRIMARY KEY (player, raffle));
CREATE TABLE IF NOT EXISTS offers (
    player TEXT, title TEXT, id TEXT, start_time INTEGER NOT NULL, claimed INTEGER NOT NULL, deleted INTEGER NOT NULL,
    PRIMARY KEY (player, title, id));
CREATE TABLE IF NOT EXISTS reports (player TEXT NOT NULL, time INTEGER NOT NULL, kind TEXT NOT NULL, json TEXT NOT NULL);
PRAGMA user_version = 1; -- always a write, so a file that cannot be written is found out now
)";

} // namespace

// The try around the whole constructor also catches a failure to open connection_, which a try
// inside the body would miss.
Database::Database(const std::filesystem::path& file) try
    : connection_(file.empty() ? ":memory:" : absolute(file).string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                  BusyTimeoutMilliseconds) {
    // Has to come before Atomically, because SQLite cannot switch to or from the write-ahead log
    // inside a transaction.
    connection_.exec(Settings);
    Atomically([this] { connection_.exec(Schema); });
} catch (const SQLite::Exception& error) {
    throw std::runtime_error("cannot use the database " + file.string() + ": " + error.what());
}

// Nested calls can share one savepoint name, since RELEASE and ROLLBACK TO pick the most recent
// one. An inner failure that the outer work catches undoes just the inner changes. RELEASE stands
// inside the try so that a failed commit is rolled back too.
void Database::Atomically(const std::function<void()>& work) {
    connection_.exec("SAVEPOINT work");
    try {
        work();
        connection_.exec("RELEASE work");
    } catch (...) {
        // After a full disk SQLite has rolled back by itself, and the savepoint is gone.
        connection_.tryExec("ROLLBACK TO work; RELEASE work");
        // tryExec reports failure by its result and does not throw, so the exception passed on is
        // the one that stopped the work.
        throw;
    }
}

} // namespace DevBackend
