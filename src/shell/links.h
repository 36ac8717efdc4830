#pragma once
// The outside addresses the game opens, each a setting of settings.ini
// ([links] section) with a neutral default:
//
//   [links]
//   privacy = https://…        the game's privacy policy
//   maker_privacy = https://…  the maker's privacy policy
//   store = https://…          the maker's page in the store
//   game_store = https://…     this game's page in the store
//   facebook = https://…       the maker's two social pages
//   instagram = https://…
//   review = https://…         where a review is written

#include <string>
#include <string_view>

namespace lf {

struct Link {
  std::string_view key;       // "links.privacy"
  std::string_view fallback;  // used when settings.ini has no value
};

namespace links {
inline constexpr std::string_view kMakerPrivacyDefault = "https://tiberlune.invalid/privacy";
inline constexpr Link kPrivacy{"links.privacy", "https://lanternfay.invalid/privacy"};
inline constexpr Link kMakerPrivacy{"links.maker_privacy", kMakerPrivacyDefault};
// The two store links open the maker's privacy page until someone sets them.
inline constexpr Link kStore{"links.store", kMakerPrivacyDefault};
inline constexpr Link kGameStore{"links.game_store", kMakerPrivacyDefault};
inline constexpr Link kFacebook{"links.facebook", "https://tiberlune.invalid/facebook"};
inline constexpr Link kInstagram{"links.instagram", "https://tiberlune.invalid/instagram"};
inline constexpr Link kReview{"links.review", "https://lanternfay.invalid/review"};
}  // namespace links

// The address `link` names in the current settings.
std::string linkAddress(const Link& link);

}  // namespace lf
