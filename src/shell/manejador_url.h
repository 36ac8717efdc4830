#pragma once
// Opens the privacy pages, the store pages and the maker's social pages in
// the device's browser (or store). Every address is a setting (shell/links.h).

#include "platform/core/core.h"
#include "shell/links.h"

namespace lf {

class ManejadorURL : public Behaviour {
  LF_BEHAVIOUR(ManejadorURL)

 public:
  static void describe(TypeBuilder<ManejadorURL>& t);

  void openPolicy();
  void openQuenzel();
  void openStore();
  void openGamePlaystore();
  void openfbpage();
  void openIgpage();

  // Opens `link`; false (and logged) when the device would not open it.
  static bool open(const Link& link);
};

}  // namespace lf
