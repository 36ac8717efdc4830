/*
 * Accepts or refuses an address by its length, its bytes and its scheme, which is compared in
 * lower case so that "HTTP:" counts as "http:".
 */
#include "platform/desktop/addresses.h"

#include <cctype>
#include <string>

namespace lf::desktop {

bool openableAddress(std::string_view address) {
  if (address.empty() || address.size() > 2048) return false;
  for (unsigned char c : address)
    if (c <= 0x20 || c == 0x7F) return false;  // no spaces, line breaks or control characters
  size_t colon = address.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme(address.substr(0, colon));
  for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
  std::string_view rest = address.substr(colon + 1);
  if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
  if (scheme == "mailto") return !rest.empty();
  return false;
}

}  // namespace lf::desktop
