#pragma once
// Registers the merge board's behaviours, so scene data can name them.

namespace lf {

void registerMergeBehaviours();

}  // namespace lf
