/*
 * Answers which category is open, whether the picker is shown, and which object bears a part's
 * name, the last through a replaceable finder shared by the whole program.
 */
#include "tools/colour/part_lookup.h"

#include "platform/core/engine.h"

namespace lf::tools {

namespace {
// Built on first use, so it is ready even if a finder is installed during static initialisation.
PartFinder& finder() {
  static PartFinder f;
  return f;
}
}  // namespace

void setPartFinder(PartFinder f) { finder() = std::move(f); }

GameObject* findPart(std::string_view name) { return finder() ? finder()(name) : nullptr; }

std::optional<std::string> activeCategory(const Engine& engine) {
  GameObject* panel = engine.findWithTag("panel");
  // The first five characters are the prefix: "PANELojos" gives "ojos", while a bare "PANEL" gives
  // nothing.
  if (!panel || panel->name().size() <= 5) return std::nullopt;
  return panel->name().substr(5);
}

bool pickerOpen(const Engine& engine) { return engine.findWithTag("ColorPicker") != nullptr; }

}  // namespace lf::tools
