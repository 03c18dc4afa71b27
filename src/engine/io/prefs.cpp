/*
 * Holds the preferences in a map and mirrors each change into a SQLite table. Opening fills the
 * map from the table, and later reads use the map alone. A write commits to the write-ahead log,
 * and a commit hook notes how long that log has grown. From this length Execute decides whether to
 * leave a checkpoint to the background thread or to run it at once. The Checkpointer has its own
 * connection, so its syncing can go on beside the main thread's writes.
 */
#include "engine/io/prefs.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <variant>

#include "engine/io/files.h"
#include "engine/runtime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;

constexpr int kLargestCount = 1'000'000'000;
constexpr int kBusyMillis = 1000;
constexpr int kCheckpointPages = 200;
// The log only starts over after a checkpoint that no write overtook. Past this size the writer waits for
// one.
constexpr int kMaxLogPages = 2000;

// Keeps the result code, so that the Prefs constructor can tell damage, which calls for a new
// file, from trouble such as a locked database, where the file must stay in place.
struct SqlError : std::runtime_error {
    explicit SqlError(int result) : std::runtime_error(sqlite3_errstr(result)), code(result) {}
    // SQLITE_ERROR here means a table that is not ours.
    bool damaged() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
    int code;
};

int Check(int result) {
    // A step reports success as SQLITE_ROW or SQLITE_DONE, so these pass too, and the result is
    // returned for loops to test.
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw SqlError(result);
    return result;
}

struct SqlDeleter {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, SqlDeleter>;
using Statement = std::unique_ptr<sqlite3_stmt, SqlDeleter>;

Connection Connect(const fs::path& file, const char* setUp) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually hands out a handle even when opening fails, so it gets its owner before the
    // check can throw.
    Connection db(opened);
    Check(result);
    sqlite3_busy_timeout(opened, kBusyMillis);
    Check(sqlite3_exec(opened, setUp, nullptr, nullptr, nullptr));
    return db;
}

Statement Prepare(const Connection& db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(db.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void Bind(const Statement& statement, int index, std::string_view text) {
    // SQLite takes a null pointer as NULL, which the primary key of this table refuses, so an
    // empty view is bound as empty text. SQLITE_TRANSIENT makes SQLite copy the text, as the
    // binding outlives the caller's view.
    sqlite3_bind_text(statement.get(), index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}
void Bind(const Statement& statement, int index, int number) {
    sqlite3_bind_int(statement.get(), index, number);
}
void Bind(const Statement& statement, int index, float number) {
    sqlite3_bind_double(statement.get(), index, number);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// Some damage leaves every row readable, and makes every later write fail or get lost.
void CheckIntegrity(const Connection& db, const fs::path& file) {
    const Statement verdict = Prepare(db, "PRAGMA integrity_check(1)");
    Check(sqlite3_step(verdict.get()));
    // SQLite opens a database read-only when the header names a write format it does not know. If
    // the file itself can be written, the header is to blame and not the permissions.
    const bool lockedByHeader = sqlite3_db_readonly(db.get(), "main") && access(file.c_str(), W_OK) == 0;
    if (ColumnText(verdict.get(), 0) != "ok" || lockedByHeader) throw SqlError(SQLITE_CORRUPT);
}

Value ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int(row, column);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(row, column));
        default:
            return ColumnText(row, column);
    }
}

// Syncs the log and moves it into the database, with a connection and a thread of its own.
class Checkpointer {
public:
    // The synchronous setting belongs to a connection, not to the file. The main connection turns
    // it off to commit without waiting, so the syncing depends on NORMAL here.
    explicit Checkpointer(const fs::path& file)
        : db_(Connect(file, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL")),
          thread_([this](const std::stop_token& stop) { Serve(stop); }) {}
    ~Checkpointer() { RunNow(); }

    void Request() {
        std::scoped_lock lock(requestMutex_);
        requested_ = true;
        wake_.notify_one();
    }

    void RunNow() {
        std::scoped_lock lock(dbMutex_);
        // Both threads can get here, and the mutex lets one through at a time. A passive
        // checkpoint copies what it can without waiting for other connections.
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }

private:
    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(requestMutex_);
        while (wake_.wait(lock, stop, [this] { return requested_; })) {
            // Cleared before the work, so that a request made during a checkpoint leads to another
            // one, while several made before it share one.
            requested_ = false;
            // Released during the checkpoint, or Request would hold up the main thread until the
            // disk is done.
            lock.unlock();
            RunNow();
            lock.lock();
        }
    }

    Connection db_;
    std::mutex dbMutex_, requestMutex_;
    std::condition_variable_any wake_;
    bool requested_ = false;
    // Declared last, so that it starts after all it uses exists, and is stopped and joined before
    // any of that is destroyed.
    std::jthread thread_;
};

}  // namespace

struct Prefs::Impl {
    explicit Impl(const fs::path& file) {
        // SQLite would make the file readable by all; its side files take the mode of this one.
        if (std::error_code ignored; !fs::exists(file, ignored)) ReplaceFile(file, "");
        // The value column has no declared type, so SQLite stores numbers and text as they are
        // bound, and ColumnValue can restore the type.
        db = Connect(file,
                     "PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL; PRAGMA journal_size_limit=1048576;"
                     "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        CheckIntegrity(db, file);
        const Statement rows = Prepare(db, "SELECT key, value FROM prefs");
        while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
            values[ColumnText(rows.get(), 0)] = ColumnValue(rows.get(), 1);
        }
        put = Prepare(db, "INSERT OR REPLACE INTO prefs VALUES (?, ?)");
        erase = Prepare(db, "DELETE FROM prefs WHERE key = ?");
        clear = Prepare(db, "DELETE FROM prefs");
        checkpointer.emplace(file);
        // Takes the place of the automatic checkpoint, which would run inside a frame.
        sqlite3_wal_hook(db.get(), &Impl::AfterCommit, this);
    }

    static int AfterCommit(void* self, sqlite3*, const char*, int pages) {
        static_cast<Impl*>(self)->logPages = pages;
        return SQLITE_OK;
    }

    void Execute(const Statement& statement) {
        // The commit hook runs inside this step, so logPages is up to date below. A log of 200
        // pages wakes the thread; one of 2000 makes the caller do the checkpoint itself.
        const int result = sqlite3_step(statement.get());
        sqlite3_reset(statement.get());
        if (result != SQLITE_DONE) {
            writeFailed = true;
            LogError(fmt::format("Cannot save a preference: {}", sqlite3_errstr(result)));
        } else if (logPages >= kMaxLogPages) {
            checkpointer->RunNow();
        } else if (logPages >= kCheckpointPages) {
            checkpointer->Request();
        }
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = values.find(key);
        // Types are not converted: an int 3 read as a float gives the fallback.
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Set(std::string_view key, Value value) {
        const auto [entry, isNew] = values.try_emplace(std::string(key));
        // A new entry starts as the int 0, so without isNew a first Set of 0 would look unchanged
        // and never reach the disk.
        if (!isNew && !writeFailed && entry->second == value) return;
        entry->second = std::move(value);
        Bind(put, 1, key);
        std::visit([&](const auto& held) { Bind(put, 2, held); }, entry->second);
        Execute(put);
    }

    std::map<std::string, Value, std::less<>> values;
    // Destruction runs from the bottom up: the checkpointer makes its last pass, then the
    // statements are finalized, then this connection closes.
    Connection db;
    Statement put, erase, clear;
    std::optional<Checkpointer> checkpointer;
    int logPages = 0;
    bool writeFailed = false;  // memory and disk may differ, so an unchanged value is written too
};

Prefs::Prefs(const fs::path& dataDir) {
    const fs::path file = fs::absolute(dataDir / kFileName);
    try {
        try {
            impl_ = std::make_unique<Impl>(file);
        } catch (const SqlError& error) {
            if (!error.damaged() || !SetAside(file)) throw;
            // The log may hold changes that never reached the database, so it is kept. Left under
            // its old name, it could be replayed into the new one. The "-shm" file is only an
            // index that SQLite rebuilds.
            if (const fs::path log = file.string() + "-wal"; fs::exists(log)) SetAside(log);
            RemoveFile(file.string() + "-shm");
            impl_ = std::make_unique<Impl>(file);
        }
    } catch (const SqlError& error) {
        throw StartupError(fmt::format("cannot open the preferences {}: {}", file.string(), error.what()));
    }
}

Prefs::~Prefs() = default;

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    return impl_->Get(key, std::string(fallback));
}

int Prefs::GetInt(std::string_view key, int fallback) const {
    return impl_->Get(key, fallback);
}

int Prefs::GetCount(std::string_view key, int fallback) const {
    // Leaves room on both sides: a stored 2147483647 reads as 1000000000, so adding 1 cannot
    // overflow.
    return std::clamp(GetInt(key, fallback), -kLargestCount, kLargestCount);
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
    return impl_->Get(key, fallback);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    impl_->Set(key, std::string(value));
}

void Prefs::SetInt(std::string_view key, int value) {
    impl_->Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    impl_->Set(key, value);
}

bool Prefs::HasKey(std::string_view key) const {
    return impl_->values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    impl_->values.erase(std::string(key));
    // Runs even if the key was not in memory, since after a failed write the disk may still hold
    // it.
    Bind(impl_->erase, 1, key);
    impl_->Execute(impl_->erase);
}

void Prefs::DeleteAll() {
    impl_->values.clear();
    impl_->Execute(impl_->clear);
}

void Prefs::Save() {
    impl_->checkpointer->Request();
}

}  // namespace engine
