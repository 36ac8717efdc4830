#pragma once
// The editor's one item panel, as the controllers that open, close and read
// it find it. The panel is the object tagged "pnlElemento"; while a category
// is open it is named "ScrollRectOpciones" + the category, and its entry
// holder (tagged "panel") "panel" + the category.

#include <string_view>

#include "platform/core/behaviour_type.h"

namespace lf::item_panel {

// The name set of the editing categories (defined by the editor at start-up).
inline constexpr std::string_view kCategorySet = "category";
// The item panel while shown, and whether shown or not.
inline constexpr ObjectName kOpen = ObjectName::withTag("pnlElemento");
inline constexpr ObjectName kAny = ObjectName::withTagWholeScene("pnlElemento");
// The entry holder of the shown item panel.
inline constexpr ObjectName kOpenEntries = ObjectName::withTag("panel");
// The item panel of one category, under the options holder.
inline constexpr ObjectName kOfCategory =
    ObjectName::inWholeScene("PanelOpciones/ScrollRectOpciones").plus(kCategorySet);

}  // namespace lf::item_panel
