/*
 * Keeps the key-value pairs in one table of a SQLite file. The constructor opens the file, creates
 * the table in a blank one or checks an existing one, and then prepares the statements that the
 * later calls share. Connection owns the handle and those statements, and its check() and fail()
 * turn SQLite result codes into StoreErrors. A Use around each shared statement readies it for the
 * next call, also when an error is thrown. Writes outside transaction() are committed one by one
 * by SQLite itself.
 */
#include "platform/store/sqlite_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

namespace lf {
namespace {

// Marks a SQLite file as a lanternfay store ("LnFy"), so another program's
// database is recognised and left alone.
constexpr int kApplicationId = 0x4C6E4679;
// Written again as user_version in kCreateSchema, so the two must change together. Opening refuses
// a file only when its version is higher than this.
constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 5000;

// `value` has no declared type, so SQLite converts nothing: the text "12" stays a text. The CHECK
// turns away whatever a StoreValue cannot hold, such as a blob, a real or the integer 2147483648.
constexpr const char* kCreateSchema =
    "CREATE TABLE prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value NOT NULL CHECK (typeof(value) = 'text' OR"
    "  (typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647))"
    ");"
    "PRAGMA application_id = 1282295417;"
    "PRAGMA user_version = 1;";
static_assert(kApplicationId == 1282295417);

std::string quoted(const std::filesystem::path& path) { return "save store \"" + path.string() + "\""; }

bool writable(const std::filesystem::path& path) { return ::access(path.c_str(), W_OK) == 0; }

// The folder holding `file` ("." for a bare name).
std::filesystem::path folderOf(const std::filesystem::path& file) {
  auto parent = file.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

// Why the file or its folder cannot be written, as a player would say it.
std::string readOnlyReason(const std::filesystem::path& file) {
  if (!writable(folderOf(file))) return "the folder is read-only";
  if (std::filesystem::exists(file) && !writable(file)) return "the file is read-only";
  return "the file cannot be written";
}

const char* journalModeName(SqliteStore::JournalMode mode) {
  switch (mode) {
    case SqliteStore::JournalMode::Wal: return "WAL";
    case SqliteStore::JournalMode::Truncate: return "TRUNCATE";
    case SqliteStore::JournalMode::Delete: return "DELETE";
  }
  return "WAL";
}

// Resets a statement when a use of it ends, however it ends.
class Use {
 public:
  explicit Use(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~Use() {
    // A statement left on a row would keep its read of the database open. Reset does not drop the
    // bound values, so they are cleared separately. Its result is ignored because it only repeats
    // the error of the last step, which the caller has checked.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;
  sqlite3_stmt* operator*() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_;
};

}  // namespace

struct SqliteStore::Connection {
  std::filesystem::path path;
  sqlite3* db = nullptr;
  sqlite3_stmt* hasStmt = nullptr;
  sqlite3_stmt* getStmt = nullptr;
  sqlite3_stmt* setStmt = nullptr;
  sqlite3_stmt* removeStmt = nullptr;
  sqlite3_stmt* keysStmt = nullptr;
  sqlite3_stmt* clearStmt = nullptr;

  ~Connection() {
    // Statements go before the handle they belong to. Both calls accept null, so this also cleans
    // up after a constructor that threw before everything was prepared.
    for (auto* stmt : {hasStmt, getStmt, setStmt, removeStmt, keysStmt, clearStmt}) sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
  }

  int depth = 0;  // transactions open, the outer one counts 1

  // Throws the StoreError for a failed SQLite call: the real cause (a full
  // disk, a read-only folder, a store in use) rather than SQLite's words.
  [[noreturn]] void fail(const std::string& what, int code) const {
    // Read before any other SQLite call can change it. The handle is null when SQLite could not
    // even allocate one.
    int err = db ? sqlite3_system_errno(db) : 0;
    StoreFault fault = StoreFault::Other;
    std::string reason;
    // Extended codes keep the primary code in their low byte: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff is 10, SQLITE_IOERR.
    switch (code & 0xff) {
      case SQLITE_NOTADB:
      case SQLITE_CORRUPT:
        fault = StoreFault::Damaged;
        reason = "the file is damaged or is not a SQLite database";
        break;
      case SQLITE_FULL:
        fault = StoreFault::Full;
        reason = "the disk is full";
        break;
      case SQLITE_BUSY:
      case SQLITE_LOCKED:
        fault = StoreFault::Busy;
        reason = "another program is using the store";
        break;
      case SQLITE_READONLY:
        fault = StoreFault::ReadOnly;
        reason = readOnlyReason(path);
        break;
      case SQLITE_IOERR:
      case SQLITE_CANTOPEN:
      case SQLITE_PERM:
      case SQLITE_AUTH:
        // These codes do not tell the cause, so the system's error number decides. A used-up quota
        // counts as a full disk. A permission error is blamed on the folder only if the folder
        // really refuses writing; otherwise the system's own words are added in brackets.
        if (err == ENOSPC || err == EDQUOT) {
          fault = StoreFault::Full;
          reason = "the disk is full";
        } else if (err == EROFS || ((err == EACCES || err == EPERM) && !writable(folderOf(path)))) {
          fault = StoreFault::ReadOnly;
          reason = "the folder is read-only";
        } else if ((code & 0xff) == SQLITE_IOERR) {
          reason = "the disk could not be written or read";
          if (err != 0) reason += " (" + std::generic_category().message(err) + ")";
        } else {
          reason = "the file cannot be opened";
          if (err != 0) reason += " (" + std::generic_category().message(err) + ")";
        }
        break;
      default:
        reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    }
    throw StoreError(quoted(path) + ": " + what + ": " + reason, fault, reason);
  }

  // A step that yields a row and one that finishes both pass, so callers that must tell them apart
  // compare the code themselves.
  void check(int code, const std::string& what) const {
    if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW) fail(what, code);
  }

  sqlite3_stmt* prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (code != SQLITE_OK) {
      sqlite3_finalize(stmt);
      // A plain SQLITE_ERROR means the SQL did not compile against this file, for example because
      // it has no prefs table or lacks a column, so the file is reported as foreign rather than as
      // unreadable.
      if ((code & 0xff) == SQLITE_ERROR) {
        throw StoreError(quoted(path) + ": not a lanternfay save store (" + sqlite3_errmsg(db) + ")");
      }
      fail("cannot read", code);
    }
    return stmt;
  }

  void exec(const char* sql, const std::string& what) { check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), what); }

  int queryInt(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(stmt);
    // The column must be read before the finalize, which discards the row, and the check comes
    // last so that its throw leaks no statement. A query without a row gives 0.
    int value = code == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    check(code, "cannot read");
    return value;
  }

  void bindKey(sqlite3_stmt* stmt, std::string_view key) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the view need not outlive
    // it. The length is passed because a view need not end in a zero byte.
    check(sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT), "cannot bind key");
  }

  void bindValue(sqlite3_stmt* stmt, const StoreValue& value) {
    int code = std::visit(
        [&](const auto& v) {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::int32_t>) {
            return sqlite3_bind_int(stmt, 2, v);
          } else {
            return sqlite3_bind_text64(stmt, 2, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
          }
        },
        value);
    check(code, "cannot bind value");
  }

  // Reads the value in column `column` of the current row of `stmt`.
  StoreValue columnValue(sqlite3_stmt* stmt, int column, std::string_view key) const {
    switch (sqlite3_column_type(stmt, column)) {
      case SQLITE_INTEGER: {
        sqlite3_int64 number = sqlite3_column_int64(stmt, column);
        // Checked before narrowing, so that 2147483648 is reported with its key instead of coming
        // back as another number.
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
          throw StoreError(quoted(path) + ": key \"" + std::string(key) + "\" holds an integer beyond 32 bits");
        }
        return static_cast<std::int32_t>(number);
      }
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        // The text is fetched before its length, so the length is that of the UTF-8 form. Using it
        // keeps zero bytes inside a text.
        return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
      }
      default:
        throw StoreError(quoted(path) + ": key \"" + std::string(key) + "\" holds neither a text nor an integer");
    }
  }
};

SqliteStore::SqliteStore(std::filesystem::path path, Access access, JournalMode journal)
    : path_(std::move(path)), db_(std::make_unique<Connection>()) {
  db_->path = path_;
  std::error_code ec;
  // With an error_code a missing file raises no exception but gives a status that does not exist,
  // which a writer accepts and the test below refuses for anyone else.
  auto status = std::filesystem::status(path_, ec);
  if (std::filesystem::is_directory(status)) {
    throw StoreError(quoted(path_) + ": is a folder, not a store file");
  }
  bool exists = std::filesystem::exists(status);
  if (access != Access::ReadWrite && !exists) throw StoreError(quoted(path_) + ": no such file");
  if (exists && !std::filesystem::is_regular_file(status)) {
    throw StoreError(quoted(path_) + ": is not a regular file");
  }

  // A reader opens the file for writing when it may, so that SQLite can finish
  // the recovery of a writer that was killed mid-write (roll back its
  // unfinished transaction); it never writes anything itself.
  bool canRecover = access == Access::Read && writable(path_) && writable(folderOf(path_));
  // Only a writer passes the create flag, so a reader cannot bring an empty file into being even
  // if the file vanishes after the test above.
  int flags = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
              : canRecover                ? SQLITE_OPEN_READWRITE
                                          : SQLITE_OPEN_READONLY;
  // SQLITE_OPEN_NOMUTEX leaves out the connection's own locking, so a store must not be used by
  // two threads at once. A failed open can still yield a handle; it is already in db_, whose
  // destructor closes it.
  int code = sqlite3_open_v2(path_.c_str(), &db_->db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (code != SQLITE_OK) db_->fail("cannot open", code);
  sqlite3_extended_result_codes(db_->db, 1);
  readOnly_ = access != Access::ReadWrite;
  // SQLite may quietly open a file read-only when writing is refused, so a successful open does
  // not yet prove that the store can be written.
  if (access == Access::ReadWrite && sqlite3_db_readonly(db_->db, "main") == 1) {
    std::string reason = readOnlyReason(path_);
    throw StoreError(quoted(path_) + ": cannot be written: " + reason, StoreFault::ReadOnly, reason);
  }
  // A call that meets another program's lock is retried for up to 5 seconds before it fails as
  // busy.
  sqlite3_busy_timeout(db_->db, kBusyTimeoutMs);
  // Every commit is synced to disk before it returns.
  db_->exec("PRAGMA synchronous = FULL", "cannot set up");
  // Needed because a reader may hold the file open for writing, for recovery; this makes SQLite
  // refuse any change made through SQL.
  if (readOnly_) db_->exec("PRAGMA query_only = 1", "cannot set up");

  // Look at the file in a read transaction: an empty file (or a database
  // holding nothing at all) becomes a new store, under the write lock taken
  // for that alone; anything else must already be ours and pass SQLite's
  // quick integrity check. A file refused here is left as it was. A store
  // that another program is writing opens all the same.
  for (bool creating = false;; creating = true) {
    // An existing store needs one pass. A blank file opened by a writer takes a second, under the
    // write lock, and is looked at afresh there: if another program created the store between the
    // passes, it is no longer blank and goes through the checks instead.
    db_->exec(creating ? "BEGIN IMMEDIATE" : "BEGIN", "cannot open");
    try {
      bool blank = db_->queryInt("SELECT count(*) FROM sqlite_schema") == 0 &&
                   db_->queryInt("PRAGMA application_id") == 0 && db_->queryInt("PRAGMA user_version") == 0;
      if (blank && access != Access::ReadWrite) {
        throw StoreError(quoted(path_) + ": the file is empty, not a store yet", StoreFault::Blank);
      }
      if (blank && !creating) {
        db_->exec("COMMIT", "cannot open");
        continue;
      }
      if (blank) {
        // All the statements run inside the open transaction, so the table, the id and the version
        // appear together or not at all.
        db_->exec(kCreateSchema, "cannot create");
      } else {
        int id = db_->queryInt("PRAGMA application_id");
        if (id != kApplicationId) {
          throw StoreError(quoted(path_) + ": not a lanternfay save store (a database of another program)");
        }
        int version = db_->queryInt("PRAGMA user_version");
        if (version > kSchemaVersion) {
          throw StoreError(quoted(path_) + ": made by a newer lanternfay (store version " + std::to_string(version) +
                           ")");
        }
        quickCheck();
      }
      db_->exec("COMMIT", "cannot open");
      break;
    } catch (...) {
      // Called directly rather than through exec(), so a rollback that fails cannot replace the
      // error being thrown.
      sqlite3_exec(db_->db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }
  if (access == Access::ReadWrite) {
    // The journal mode is kept in the file; readers use what writers chose.
    std::string wanted = journalModeName(journal);
    // Done after the COMMIT because SQLite cannot switch to or from WAL inside a transaction. The
    // mode is asked first because a switch can need the file to itself, which a store in use by
    // another program would not allow.
    if (currentJournalMode() != wanted) {
      std::string pragma = "PRAGMA journal_mode = " + wanted;
      db_->exec(pragma.c_str(), "cannot set up");
    }
  }

  // Prepared only now, since these compile only once the prefs table exists.
  db_->hasStmt = db_->prepare("SELECT 1 FROM prefs WHERE key = ?1");
  db_->getStmt = db_->prepare("SELECT value FROM prefs WHERE key = ?1");
  db_->setStmt = db_->prepare(
      "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  db_->removeStmt = db_->prepare("DELETE FROM prefs WHERE key = ?1");
  db_->keysStmt = db_->prepare("SELECT key, typeof(value) FROM prefs ORDER BY key");
  db_->clearStmt = db_->prepare("DELETE FROM prefs");
}

SqliteStore::~SqliteStore() = default;

std::string SqliteStore::currentJournalMode() {
  sqlite3_stmt* stmt = nullptr;
  std::string mode;
  if (sqlite3_prepare_v2(db_->db, "PRAGMA journal_mode", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    for (const char* c = text ? text : ""; *c; ++c) mode += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  }
  sqlite3_finalize(stmt);
  return mode;
}

void SqliteStore::quickCheck() {
  sqlite3_stmt* stmt = nullptr;
  int code = sqlite3_prepare_v2(db_->db, "PRAGMA quick_check(3)", -1, &stmt, nullptr);
  std::string problems;
  while (code == SQLITE_OK || code == SQLITE_ROW) {
    code = sqlite3_step(stmt);
    if (code != SQLITE_ROW) break;
    const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    std::string text = line ? line : "";
    if (text != "ok") problems += (problems.empty() ? "" : "; ") + text;
  }
  sqlite3_finalize(stmt);
  if (code != SQLITE_DONE) db_->fail("fails its integrity check", code);
  // SQLite writes whole pages, and reads a short last page as zeros, which
  // the quick check does not see in the pages holding long values.
  std::error_code ec;
  auto size = std::filesystem::file_size(path_, ec);
  int pageSize = db_->queryInt("PRAGMA page_size");
  // With pages of 4096 bytes, a file of 8192 passes, while one of 10000 leaves 1808 over and is
  // refused. If the size could not be read, the test is skipped.
  if (!ec && pageSize > 0 && size % static_cast<std::uintmax_t>(pageSize) != 0) {
    problems += (problems.empty() ? "" : "; ") + std::string("its length is not a whole number of pages: cut short");
  }
  if (!problems.empty()) {
    std::string reason = "the file is damaged (" + problems + ")";
    throw StoreError(quoted(path_) + ": fails its integrity check: " + reason, StoreFault::Damaged, reason);
  }
}

void SqliteStore::transaction(const std::function<void()>& body) {
  if (db_->depth > 0) {
    // There is no savepoint here: what a joined body wrote is undone only if its exception also
    // leaves the outermost body.
    body();
    return;
  }
  // A reader's transaction only reads; a writer's takes the write lock at
  // once, so what it reads stays true until it commits.
  db_->exec(readOnly_ ? "BEGIN" : "BEGIN IMMEDIATE", "cannot write");
  // Set only after BEGIN has succeeded, so a failed BEGIN leaves the next call free to start its
  // own transaction.
  db_->depth = 1;
  try {
    body();
    // Inside the try because a commit can fail too, for instance on a full disk, and must then be
    // rolled back like a failed body.
    db_->exec("COMMIT", "cannot write");
  } catch (...) {
    db_->depth = 0;
    sqlite3_exec(db_->db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  db_->depth = 0;
}

bool SqliteStore::has(std::string_view key) {
  Use use(db_->hasStmt);
  db_->bindKey(*use, key);
  // The key is the primary key, so one step settles it: a row when present, done when absent.
  int code = sqlite3_step(*use);
  db_->check(code, "cannot read key \"" + std::string(key) + "\"");
  return code == SQLITE_ROW;
}

std::optional<StoreValue> SqliteStore::get(std::string_view key) {
  Use use(db_->getStmt);
  db_->bindKey(*use, key);
  int code = sqlite3_step(*use);
  db_->check(code, "cannot read key \"" + std::string(key) + "\"");
  if (code != SQLITE_ROW) return std::nullopt;
  // The value is copied out before `use` resets the statement, which ends the life of SQLite's own
  // text buffer.
  return db_->columnValue(*use, 0, key);
}

void SqliteStore::setText(std::string_view key, std::string_view value) {
  Use use(db_->setStmt);
  db_->bindKey(*use, key);
  db_->check(sqlite3_bind_text64(*use, 2, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
             "cannot bind value");
  // Outside transaction() this step also commits, so a commit error surfaces here.
  db_->check(sqlite3_step(*use), "cannot write key \"" + std::string(key) + "\"");
}

void SqliteStore::setInt(std::string_view key, std::int32_t value) {
  Use use(db_->setStmt);
  db_->bindKey(*use, key);
  db_->check(sqlite3_bind_int(*use, 2, value), "cannot bind value");
  db_->check(sqlite3_step(*use), "cannot write key \"" + std::string(key) + "\"");
}

void SqliteStore::remove(std::string_view key) {
  Use use(db_->removeStmt);
  db_->bindKey(*use, key);
  // Deleting an absent key matches no row and still finishes normally, so it raises no error.
  db_->check(sqlite3_step(*use), "cannot delete key \"" + std::string(key) + "\"");
}

std::vector<StoreKey> SqliteStore::keys() {
  Use use(db_->keysStmt);
  std::vector<StoreKey> result;
  int code;
  while ((code = sqlite3_step(*use)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(*use, 0));
    std::string name(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(*use, 0)));
    // This view points into the current row and must not be kept past the next step; the name
    // above is a copy for that reason.
    std::string_view type = reinterpret_cast<const char*>(sqlite3_column_text(*use, 1));
    result.push_back({std::move(name), type == "integer" ? StoreKind::Int : StoreKind::Text});
  }
  // The loop ends on an error as well as on the last row, so without this check a failed read
  // would pass for a short list.
  db_->check(code, "cannot list keys");
  return result;
}

void SqliteStore::replaceAll(const std::vector<StoreEntry>& entries) {
  transaction([&] {
    {
      // The inner block resets the delete before the inserts begin. With no entries the table
      // simply ends up empty.
      Use clear(db_->clearStmt);
      db_->check(sqlite3_step(*clear), "cannot write");
    }
    for (const auto& entry : entries) {
      // This is the same insert-or-update that setText() uses, so a key given twice keeps its
      // later value. If any entry fails, the exception leaves transaction(), and the rollback of
      // the outermost one brings the deleted rows back.
      Use use(db_->setStmt);
      db_->bindKey(*use, entry.key);
      db_->bindValue(*use, entry.value);
      db_->check(sqlite3_step(*use), "cannot write key \"" + entry.key + "\"");
    }
  });
}

}  // namespace lf
