/*
 * Runs the save tool's commands against the store in a data folder. The store commands run inside
 * guarded, which turns exceptions into a message and a failing exit code; reading ones use
 * openForReading, which takes no folder lock, and writing ones use openForWriting, which must get
 * it first. Input is parsed and, where possible, checked before the store is opened for writing,
 * so bad input costs no lock and changes nothing. The rules for values and names come from the
 * store checks, so set, import and check judge them alike. normalize stands apart: it only turns
 * one stream into another.
 */
#include "data/cli/save_commands.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <iterator>
#include <memory>

#include "data/cli/store_check.h"
#include "data/cli/store_file.h"
#include "data/codes/character_code.h"
#include "data/codes/coded_character.h"
#include "data/manager/manejador_datos.h"
#include "data/xml/helper.h"
#include "data/xml/normalize.h"
#include "platform/store/data_dir.h"
#include "platform/store/folder_lock.h"
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"

namespace lf::savetool {
namespace {

constexpr int kFailure = 1;

// The store for reading: the file when it exists, else an empty store, so a
// read never creates anything.
std::unique_ptr<SaveStore> openForReading(const Context& ctx) {
  auto file = storeFile(ctx.dataDir);
  // exists() follows links and is false for a dangling one; the second test sends such a link on
  // to SqliteStore instead of passing it off as an empty store.
  if (!std::filesystem::exists(file) && !std::filesystem::is_symlink(file)) return std::make_unique<MemoryStore>();
  try {
    return std::make_unique<SqliteStore>(file, SqliteStore::Access::ReadOnly);
  } catch (const StoreError& error) {
    // A store whose first writer was killed before it committed holds nothing.
    if (error.fault() == StoreFault::Blank) return std::make_unique<MemoryStore>();
    // Other faults go up to guarded, so an unreadable store is reported rather than shown as
    // empty.
    throw;
  }
}

// The store for one write, with the data folder's lock: a running game
// holds it, and the tool then refuses rather than change saves under it.
struct Writing {
  // Members are destroyed in reverse order, so the store closes before the lock is released.
  // Swapping these two would let another process take the folder while the store is still open.
  FolderLock lock;
  std::unique_ptr<SaveStore> store;
  SaveStore* operator->() const { return store.get(); }
  SaveStore& operator*() const { return *store; }
};

Writing openForWriting(const Context& ctx) {
  // The lock comes before the store is opened. If opening then throws, the lock is released as the
  // exception leaves.
  auto lock = FolderLock::acquire(ctx.dataDir, std::chrono::seconds(2));
  if (!lock) {
    throw StoreError("lanternfay is running on the data folder \"" + ctx.dataDir.string() +
                     "\"; close the game to change its store (reading is allowed meanwhile)");
  }
  return Writing{std::move(*lock), std::make_unique<SqliteStore>(storeFile(ctx.dataDir))};
}

// Runs a command, turning every failure into a message and exit code 1.
template <typename Body>
int guarded(const Context& ctx, Body body) {
  // The body's store and lock are already gone when the message is printed, as they are locals of
  // the body. Output written before the exception stays written.
  try {
    return body();
  } catch (const std::exception& error) {
    ctx.err << "lanternfay-save: " << error.what() << "\n";
    return kFailure;
  }
}

std::string printable(const StoreValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
  return std::get<std::string>(value);
}

std::vector<StoreEntry> allEntries(SaveStore& store) {
  std::vector<StoreEntry> entries;
  for (const auto& key : store.keys()) entries.push_back({key.key, *store.get(key.key)});
  return entries;
}

// A list that is absent, an integer or unreadable names nobody, so a damaged list does not stop
// set from working on other keys.
bool listedAsCharacter(SaveStore& store, const std::string& key) {
  auto list = store.get("personajes");
  if (!list || !std::holds_alternative<std::string>(*list)) return false;
  try {
    auto names = Helper::Deserialize<std::vector<std::string>>(std::get<std::string>(*list));
    return std::find(names.begin(), names.end(), key) != names.end();
  } catch (const XmlError&) {
    return false;
  }
}

// The first entry of a new "personajes" list that breaks the character-name
// rule (the list itself already reads as a list of names).
std::optional<std::string> savedListProblem(const StoreValue& value) {
  // The value must already have passed fixedKeyProblem for "personajes"; otherwise std::get or
  // Deserialize would throw here.
  auto names = Helper::Deserialize<std::vector<std::string>>(std::get<std::string>(value));
  for (const auto& name : names)
    if (auto problem = listedNameProblem(name)) return problem;
  return duplicateProblem(names);
}

std::optional<std::int32_t> parseInt(const std::string& text) {
  std::int32_t number = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be the number: "12x" stops early and "2147483648" is out of range, so both
  // give nothing. from_chars also takes no leading space or plus sign, while "-5" is fine.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

}  // namespace

int list(const Context& ctx) {
  return guarded(ctx, [&] {
    auto store = openForReading(ctx);
    for (const auto& key : store->keys()) ctx.out << key.key << "\t" << describeKind(*store->get(key.key)) << "\n";
    return 0;
  });
}

int get(const Context& ctx, const std::string& key) {
  return guarded(ctx, [&] {
    auto store = openForReading(ctx);
    auto value = store->get(key);
    if (!value) {
      ctx.err << "lanternfay-save: no key \"" << key << "\"\n";
      return kFailure;
    }
    // Without endLines the value goes out exactly as stored, so a redirected text gains no extra
    // byte.
    ctx.out << printable(*value) << (ctx.endLines ? "\n" : "");
    return 0;
  });
}

int set(const Context& ctx, const std::string& key, const std::string& value, bool asInt, bool force) {
  return guarded(ctx, [&] {
    StoreValue stored = value;
    if (asInt) {
      // Parsed before the store is opened, and not subject to `force`: there is no integer to
      // store if this fails.
      auto number = parseInt(value);
      if (!number) {
        ctx.err << "lanternfay-save: \"" << value << "\" is not a 32-bit integer\n";
        return kFailure;
      }
      stored = *number;
    }
    auto store = openForWriting(ctx);
    if (!force) {
      // The checks run from general to particular and the first problem wins. The form of a fixed
      // key comes first because savedListProblem relies on it.
      auto problem = fixedKeyProblem(key, stored);
      if (!problem && key == "personajes") problem = savedListProblem(stored);
      // Either sign is enough. Plain text under a listed name is refused because the game would
      // read it as a character, and a character record under an unlisted key must still have a
      // name the game accepts.
      if (!problem && (listedAsCharacter(*store, key) || holdsACharacter(stored))) {
        problem = characterKeyProblem(key);
        if (!problem) problem = characterProblem(stored);
      }
      if (problem) {
        ctx.err << "lanternfay-save: refused to set \"" << key << "\": " << *problem << " (--force stores it anyway)\n";
        return kFailure;
      }
    }
    store->set(key, stored);
    return 0;
  });
}

int remove(const Context& ctx, const std::string& key) {
  return guarded(ctx, [&] {
    auto store = openForWriting(ctx);
    // Asked under the lock, so the answer still holds when the key is removed on the next step.
    if (!store->has(key)) {
      ctx.err << "lanternfay-save: no key \"" << key << "\"; nothing deleted\n";
      return kFailure;
    }
    store->remove(key);
    return 0;
  });
}

int exportTo(const Context& ctx, const std::filesystem::path& file) {
  return guarded(ctx, [&] {
    auto store = openForReading(ctx);
    // Everything is read into memory before the file is written, so a failed read leaves the
    // target file alone.
    auto entries = allEntries(*store);
    writeStoreFile(file, entries);
    ctx.out << "exported " << entries.size() << " keys to " << file.string() << "\n";
    return 0;
  });
}

int importFrom(const Context& ctx, const std::filesystem::path& file, bool force) {
  return guarded(ctx, [&] {
    auto entries = readStoreFile(file);
    // The entries are loaded into a memory store so that checkStore can judge them as a whole,
    // including links between keys such as scene names and positions, before the real store is
    // touched.
    MemoryStore staged;
    staged.replaceAll(entries);
    auto report = checkStore(staged);
    // Only damage blocks the import. Listed characters without a record and records missing from
    // the list do not.
    if (!report.damaged.empty() && !force) {
      for (const auto& damaged : report.damaged) {
        ctx.err << "lanternfay-save: " << file.string() << ": key \"" << damaged.key << "\": " << damaged.problem << "\n";
      }
      ctx.err << "lanternfay-save: nothing imported; the store is unchanged (--force imports it anyway)\n";
      return kFailure;
    }
    // The temporary holds the lock until the end of this statement, so the store is closed and the
    // folder free again before success is printed.
    openForWriting(ctx)->replaceAll(entries);
    ctx.out << "imported " << entries.size() << " keys from " << file.string() << "\n";
    return 0;
  });
}

int check(const Context& ctx) {
  return guarded(ctx, [&] {
    auto store = openForReading(ctx);
    auto report = checkStore(*store);
    for (const auto& damaged : report.damaged) ctx.out << "damaged \"" << damaged.key << "\": " << damaged.problem << "\n";
    for (const auto& name : report.missingCharacters) {
      ctx.out << "note: the character \"" << name << "\" is listed but not stored\n";
    }
    for (const auto& name : report.unlistedRecords) {
      ctx.out << "note: the character \"" << name << "\" is stored but not listed, so the library does not show it\n";
    }
    ctx.out << report.checked << " values checked, " << report.damaged.size() << " damaged\n";
    // The notes above do not affect the exit code; only damage does. The damaged figure counts
    // problems, so one key can add several.
    return report.damaged.empty() ? 0 : kFailure;
  });
}

int code(const Context& ctx, const std::string& name) {
  return guarded(ctx, [&] {
    auto store = openForReading(ctx);
    std::optional<StoreValue> value = store->get(name);
    // A damaged record that still starts as a character passes this test, so it gets the more
    // exact message below instead of "no character".
    if (!value || !holdsACharacter(*value)) {
      ctx.err << "lanternfay-save: no character \"" << name << "\" is saved\n";
      return kFailure;
    }
    if (auto problem = characterProblem(*value)) {
      ctx.err << "lanternfay-save: the character \"" << name << "\" cannot be read: " << *problem << "\n";
      return kFailure;
    }
    try {
      // characterProblem has just read the same text as a Personaje, so what is left to fail here
      // is the encoding, which has its own message.
      ctx.out << codes::encodeCharacter(Helper::Deserialize<Personaje>(std::get<std::string>(*value))) << "\n";
    } catch (const codes::CodeError& e) {
      ctx.err << "lanternfay-save: the character \"" << name << "\" cannot be made into a code: " << e.what() << "\n";
      return kFailure;
    }
    return 0;
  });
}

int fromCode(const Context& ctx, const std::string& code, const std::string& name) {
  return guarded(ctx, [&] {
    Personaje record;
    try {
      // Decoding needs no store, so a bad code is refused before any lock is taken.
      record = codes::decodeCharacter(code);
    } catch (const codes::CodeError& e) {
      ctx.err << "lanternfay-save: the code " << codes::describe(e.fault()) << ": " << e.what()
              << "; nothing was stored\n";
      return kFailure;
    }
    // The name is checked before the store is opened for writing, and again
    // under the lock, where no game can take it meanwhile.
    if (biblioteca::rechazoDe(name) != biblioteca::Rechazo::Ninguno) {
      codes::NewNameProblem problem{biblioteca::rechazoDe(name)};
      ctx.err << "lanternfay-save: " << problem.describe(name) << "; nothing was stored\n";
      return kFailure;
    }
    auto store = openForWriting(ctx);
    // The manager works on the store declared above it, so it must be destroyed first, as the
    // order of these two locals ensures.
    ManejadorDatos manager(*store);
    if (codes::NewNameProblem problem = codes::storeAsNewCharacter(manager, std::move(record), name)) {
      ctx.err << "lanternfay-save: " << problem.describe(name) << "; nothing was stored\n";
      return kFailure;
    }
    ctx.out << "stored the character \"" << name << "\"\n";
    return 0;
  });
}

int normalize(const std::string& type, std::istream& in, std::ostream& out, std::ostream& err) {
  // Stream buffer iterators keep white space, which formatted reading would drop.
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  try {
    // The full result exists before anything is written, so text that cannot be read leaves `out`
    // empty.
    std::string canonical = normalizeXml(type, text);
    out << canonical;
    out.flush();
    return 0;
  } catch (const std::exception& error) {
    err << "lanternfay-save: cannot read the text as " << type << ": " << error.what() << "\n";
    return kFailure;
  }
}

}  // namespace lf::savetool
