#pragma once
// The cards of the character library: one per saved character after the
// New and Example cards, in the stored order. Only the cards of
// the rows in view are built (a RecycledList on the list); a card scrolled
// out of view is given to a character scrolling in, with her name, her icon
// (from a small cache of the last icons shown) and her load, copy-code,
// delete and place buttons.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/library/icon_cache.h"
#include "platform/core/behaviour.h"
#include "platform/core/behaviour_type.h"

namespace lf {

class ControlJuego;
class RecycledList;

class LibraryCards : public Behaviour {
  LF_BEHAVIOUR(LibraryCards)

 public:
  // Fixed cards before the characters' own: New and Example.
  static constexpr int kLeadingCards = 2;
  // Icons kept beyond the ones in view: about two screens of a phone.
  static constexpr std::size_t kIconsKept = 24;

  // The cards of `list` (the library's PANELpersonaje), made on first use.
  static LibraryCards& of(ControlJuego& control, GameObject& list);

  // One card per name, in order; anything else under the list goes.
  void show(std::vector<std::string> names);
  // The card of a deleted character leaves the list.
  void remove(const std::string& name);

  const std::vector<std::string>& names() const { return names_; }
  // The character a card (or an object inside it) stands for.
  std::optional<std::string> nameOf(const GameObject& cell) const;
  RecycledList* list() const;
  const IconCache& icons() const { return icons_; }

 private:
  GameObject* makeCard(GameObject& content);
  void bindCard(GameObject& card, int entry);

  Ref<ControlJuego> control_;
  std::vector<std::string> names_;
  IconCache icons_{kIconsKept, nullptr, IconCache::fileStamp};
};

}  // namespace lf
