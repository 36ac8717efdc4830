#pragma once
// The portable copy of a whole store: one JSON file of keys, kinds and values.
//
//   {"format": "lanternfay-save", "version": 1,
//    "entries": [{"key": "Monedas", "kind": "int", "value": 100},
//                {"key": "personajes", "kind": "text", "value": "<?xml ..."}]}
//
// A key or text that is not valid UTF-8 is written as "keyBase64" /
// "valueBase64" instead, so every byte survives the trip.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/store/save_store.h"

namespace lf {

// A portable file that cannot be written or read; the message names it.
class StoreFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string storeFileText(const std::vector<StoreEntry>& entries);
// Throws StoreFileError naming the entry that is wrong.
std::vector<StoreEntry> parseStoreFile(const std::string& text);

// Writes through a temporary file and a rename, so an existing file is either
// kept or fully replaced.
void writeStoreFile(const std::filesystem::path& file, const std::vector<StoreEntry>& entries);
std::vector<StoreEntry> readStoreFile(const std::filesystem::path& file);

}  // namespace lf
