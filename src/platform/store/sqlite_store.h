#pragma once
// The save store on disk: one SQLite file. Each write is its own transaction
// with synchronous=FULL, so it survives a crash or power cut once it returns.
// A file that is not a lanternfay store is never written: opening it throws.

#include <filesystem>
#include <memory>

#include "platform/store/save_store.h"

namespace lf {

class SqliteStore : public SaveStore {
 public:
  enum class Access {
    ReadWrite,  // creates the file when missing
    ReadOnly,   // the file must exist; every write throws
  };

  // Throws StoreError naming `path` when the file cannot be opened, cannot be
  // written (ReadWrite), or is not a lanternfay store.
  explicit SqliteStore(std::filesystem::path path, Access access = Access::ReadWrite);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  const std::filesystem::path& path() const { return path_; }

  bool has(std::string_view key) override;
  std::optional<StoreValue> get(std::string_view key) override;
  void setText(std::string_view key, std::string_view value) override;
  void setInt(std::string_view key, std::int32_t value) override;
  void remove(std::string_view key) override;
  std::vector<StoreKey> keys() override;
  void replaceAll(const std::vector<StoreEntry>& entries) override;

 private:
  struct Connection;
  std::filesystem::path path_;
  std::unique_ptr<Connection> db_;
};

// The store's file name inside the data folder.
inline constexpr const char* kStoreFileName = "prefs.sqlite3";

}  // namespace lf
