#pragma once
// What a frame must draw again when the window still shows the frame before:
// the screen boxes each object's subtree covered when last drawn, the
// objects whose look changed since (each the top of a changed subtree), and
// the few rectangles that cover where they were and where they are now.

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/engine.h"

namespace lf::sdl {

// Integer screen boxes (empty: w or h <= 0).
bool boxEmpty(const SDL_Rect& r);
SDL_Rect boxUnion(const SDL_Rect& a, const SDL_Rect& b);
bool boxesMeet(const SDL_Rect& a, const SDL_Rect& b);
long boxArea(const SDL_Rect& r);

// Rectangles to draw again: overlapping ones merge, and past `maxCount` all
// merge into their bounding box.
std::vector<SDL_Rect> mergeBoxes(std::vector<SDL_Rect> boxes, int maxCount = 6);

class FrameDamage {
 public:
  // Starts a frame drawn whole: every box is recorded anew.
  void forgetBoxes() { boxes_.clear(), ownBoxes_.clear(); }
  void record(const GameObject* object, const SDL_Rect& box);
  void erase(const GameObject* object) { boxes_.erase(object); }
  std::optional<SDL_Rect> recorded(const GameObject* object) const;
  // The box of the object's own drawing (its pictures and texts, or its
  // composed picture), without its children.
  void recordOwn(const GameObject* object, const SDL_Rect& box);
  std::optional<SDL_Rect> recordedOwn(const GameObject* object) const;

  // The tops of the subtrees whose look changed since the last drawn frame,
  // in drawing order (`roots` in the order they are drawn); a change inside
  // a composed group counts as the group's. Changes hidden before and after
  // (under an object that was not shown and still is not) are left out.
  // Nothing when the frame must be drawn whole: the roots differ from the
  // last frame's, a camera changed (its colour fills the window) or too
  // much changed to be worth drawing in parts.
  std::optional<std::vector<GameObject*>> changedSince(const std::vector<GameObject*>& roots) const;
  // The revision the last drawn frame showed; objects above it changed since.
  std::uint64_t drawnRevision() const { return drawnRevision_; }
  // Remembers what the frame just drawn showed.
  void frameDrawn(Engine& engine, const std::vector<GameObject*>& roots);
  bool hasFrame() const { return hasFrame_; }
  void reset() { hasFrame_ = false, forgetBoxes(), roots_.clear(); }

 private:
  void collect(GameObject& object, std::vector<GameObject*>& out, bool& whole) const;

  std::unordered_map<const GameObject*, SDL_Rect> boxes_, ownBoxes_;
  std::vector<const GameObject*> roots_;
  std::uint64_t drawnRevision_ = 0;
  bool hasFrame_ = false;
};

}  // namespace lf::sdl
