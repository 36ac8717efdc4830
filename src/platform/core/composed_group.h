#pragma once
// Marks a subtree that is drawn as one picture: its layers are composed into
// a texture when any of them changes, and that texture is drawn as a single
// quad every frame after (each character of the dress-up scene is one).

#include "platform/core/component.h"

namespace lf {

class ComposedGroup : public Component {
 public:
  LF_COMPONENT_CLONE(ComposedGroup)
};

}  // namespace lf
