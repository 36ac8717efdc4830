#pragma once
// Settings the game reads but never writes: external addresses, the contact
// address, the magic word, the advert unit. They come from settings.ini in the
// configuration folder; every reader names its own built-in default, which
// holds when the file or the key is absent.
//
//   # ~/.config/lanternfay/settings.ini
//   contact_email = hello@example.org
//   [links]
//   privacy = https://example.org/privacy      (read as "links.privacy")

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lf {

class Settings {
 public:
  Settings() = default;

  // Reads `file`. A missing file gives no settings; lines that cannot be read
  // are logged with their line number and skipped, the rest is kept.
  static Settings load(const std::filesystem::path& file);
  // The same from the text of a file (`origin` names it in messages).
  static Settings parse(std::string_view text, const std::string& origin);

  // The value of `key` ("name" or "section.name"), else `fallback`.
  std::string text(std::string_view key, std::string_view fallback) const;
  std::optional<std::string> find(std::string_view key) const;

  // $XDG_CONFIG_HOME/lanternfay/settings.ini, else ~/.config/lanternfay/settings.ini.
  static std::filesystem::path defaultFile();

  // The settings the running game reads (empty until setCurrent).
  static const Settings& current();
  static void setCurrent(Settings settings);

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace lf
