/*
 * Gives the link buttons one common path: each operation passes a fixed Link to open, which looks
 * up the address and hands it to the device. The operations drop the result, so a refusal shows
 * only in the log.
 */
#include "shell/manejador_url.h"

#include "platform/config/settings.h"
#include "platform/services/devices.h"
#include "platform/services/log.h"

namespace lf {

// Read from the settings on each call, so nothing is cached here and a changed value counts from
// the next press.
std::string linkAddress(const Link& link) { return Settings::current().text(link.key, link.fallback); }

void ManejadorURL::describe(TypeBuilder<ManejadorURL>& t) {
  t.operation("openPolicy", &ManejadorURL::openPolicy)
      .operation("openQuenzel", &ManejadorURL::openQuenzel)
      .operation("openStore", &ManejadorURL::openStore)
      .operation("openGamePlaystore", &ManejadorURL::openGamePlaystore)
      .operation("openfbpage", &ManejadorURL::openfbpage)
      .operation("openIgpage", &ManejadorURL::openIgpage);
}

bool ManejadorURL::open(const Link& link) {
  std::string where = linkAddress(link);
  if (devices().addressOpener().open(where)) {
    log::info("ManejadorURL: opened ", where);
    return true;
  }
  // Logs the key beside the address, so the setting behind a refused link can be found.
  log::warn("ManejadorURL: the address of ", link.key, " (\"", where, "\") cannot be opened here");
  return false;
}

void ManejadorURL::openPolicy() { open(links::kPrivacy); }
void ManejadorURL::openQuenzel() { open(links::kMakerPrivacy); }
void ManejadorURL::openStore() { open(links::kStore); }
void ManejadorURL::openGamePlaystore() { open(links::kGameStore); }
void ManejadorURL::openfbpage() { open(links::kFacebook); }
void ManejadorURL::openIgpage() { open(links::kInstagram); }

}  // namespace lf
