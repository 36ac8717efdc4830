#pragma once
// The clipboard the game copies texts to and pastes from (character codes,
// input fields). The desktop's is the window's own (SDL's clipboard, shared
// with every other program); tests and scripted runs keep one in memory,
// so nothing they copy reaches the player's desktop.

#include <string>

namespace lf {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // What the clipboard holds as text ("" when it holds none).
  virtual std::string text() = 0;
  virtual void setText(const std::string& text) = 0;
};

// The clipboard of tests and scripted runs: a text in memory.
class MemoryClipboard : public Clipboard {
 public:
  std::string text() override { return held; }
  void setText(const std::string& text) override { held = text; }
  std::string held;
};

}  // namespace lf
