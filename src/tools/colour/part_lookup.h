#pragma once
// How the colour tools find the part being edited. The open options panel's
// content holder is tagged "panel" and named "PANEL" + category; the layer
// registry of the editor (which lives in a library that builds on this one)
// installs the finder that turns a layer name into the character's layer.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lf {

class Engine;
class GameObject;

namespace tools {

using PartFinder = std::function<GameObject*(std::string_view name)>;

// Installed once by the editor; an empty finder finds nothing.
void setPartFinder(PartFinder finder);
// The layer or sub-layer of that name of the edited character, or null.
GameObject* findPart(std::string_view name);

// The category of the open options panel, or nothing when none is open
// (or its holder is named too short to carry one).
std::optional<std::string> activeCategory(const Engine& engine);
// Whether the colour picker is open (an object tagged "ColorPicker" is shown).
bool pickerOpen(const Engine& engine);

}  // namespace tools
}  // namespace lf
