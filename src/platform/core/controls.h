#pragma once
// Data of the interface controls. The event system (input routing, clicks,
// drags, typing) lives with the interface code; these hold the state and the
// actions, and keep values in range when set through their setters.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/graphics.h"
#include "platform/core/signal.h"
#include "platform/core/sprite.h"
#include "platform/math.h"

namespace lf {

// How a held control darkens its picture, unless a button sets its own.
inline constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};

class Button : public Component {
 public:
  bool interactable = true;
  // The image tinted by the press state (usually the button's own).
  Ref<Image> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor = kPressedTint;
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  ActionList<> onClick;

  // Run the press actions (when interactable and active).
  void press();

  LF_COMPONENT_CLONE(Button)
  void visitRefs(RefVisitor& v) override { v.visit(targetGraphic); onClick.visitRefs(v); }
};

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name };

class InputField : public Component {
 public:
  std::string text;
  // Most characters (Unicode code points) the field takes; 0 = no limit.
  int characterLimit = 0;
  InputContentType contentType = InputContentType::Standard;
  bool interactable = true;
  // Shown while the text is empty.
  Ref<GameObject> placeholder;
  // The label that shows the text.
  Ref<Text> textComponent;
  bool focused = false;
  // Text being composed by an input method, not yet part of `text`.
  std::string composition;
  // Caret position in code points.
  int caret = 0;
  // Whether the blinking caret shows right now (only while focused), and the
  // real time its blink started: it shows at once after focus or an edit.
  bool caretShown = false;
  double caretSince = 0;
  // Opening the field starts a new text: what it held moves to the
  // placeholder as a hint and comes back if the player leaves the field
  // without typing (then nothing counts as edited).
  bool clearOnFocus = false;
  // The text the field held when it was opened with clearOnFocus.
  std::string textBeforeFocus;
  ActionList<std::string> onValueChanged;
  ActionList<std::string> onEndEdit;
  // Enter pressed while editing (after onEndEdit): the field's "confirm".
  ActionList<std::string> onSubmit;

  // Replace the text (cut to the limit); notifies when it changed.
  void setText(std::string value, bool notify = true);
  // Insert typed text at the caret, honouring the limit.
  void insert(std::string_view typed);
  void backspace();
  // The text with the composition shown at the caret.
  std::string displayText() const;

  LF_COMPONENT_CLONE(InputField)
  void visitRefs(RefVisitor& v) override {
    v.visit(placeholder);
    v.visit(textComponent);
    onValueChanged.visitRefs(v);
    onEndEdit.visitRefs(v);
    onSubmit.visitRefs(v);
  }
  std::uint64_t drawSignature() const override;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  bool wholeNumbers = false;
  bool interactable = true;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<GameObject> fillRect;
  Ref<GameObject> handleRect;
  ActionList<float> onValueChanged;

  // Clamped (and rounded for whole numbers); notifies when it changed.
  void setValue(float v, bool notify = true);
  float normalizedValue() const;
  void setNormalizedValue(float f, bool notify = true);

  LF_COMPONENT_CLONE(Slider)
  void visitRefs(RefVisitor& v) override { v.visit(fillRect); v.visit(handleRect); onValueChanged.visitRefs(v); }
  std::uint64_t drawSignature() const override;
};

class ToggleGroup;

class Toggle : public Component {
 public:
  bool isOn = false;
  bool interactable = true;
  // The check mark shown while on.
  Ref<GameObject> graphic;
  Ref<ToggleGroup> group;
  ActionList<bool> onValueChanged;

  // Sets the state; in a group, turning one on turns the others off.
  void setIsOn(bool on, bool notify = true);

  LF_COMPONENT_CLONE(Toggle)
  void visitRefs(RefVisitor& v) override { v.visit(graphic); v.visit(group); onValueChanged.visitRefs(v); }
  std::uint64_t drawSignature() const override;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  // Toggles of the scene whose group is this one.
  std::vector<Toggle*> toggles() const;
  Toggle* activeToggle() const;

  LF_COMPONENT_CLONE(ToggleGroup)
};

struct DropdownOption {
  std::string text;
  SpritePtr image;
};

class Dropdown : public Component {
 public:
  std::vector<DropdownOption> options;
  int value = 0;
  bool interactable = true;
  // Shows the chosen option's text.
  Ref<Text> captionText;
  Ref<Image> captionImage;
  // The list shown while open.
  Ref<GameObject> listTemplate;
  bool expanded = false;
  ActionList<int> onValueChanged;

  // Clamped to the options; updates the caption; notifies when it changed.
  void setValue(int v, bool notify = true);
  void refreshShownValue();

  LF_COMPONENT_CLONE(Dropdown)
  void visitRefs(RefVisitor& v) override {
    v.visit(captionText);
    v.visit(captionImage);
    v.visit(listTemplate);
    onValueChanged.visitRefs(v);
  }
  std::uint64_t drawSignature() const override;
};

class ScrollRect : public Component {
 public:
  Ref<GameObject> content;
  Ref<GameObject> viewport;
  bool horizontal = true;
  bool vertical = true;
  // 0..1 each way; (0, 0) shows the lower-left end of the content.
  Vector2 normalizedPosition{0, 1};
  float scrollSensitivity = 1;
  // After a drag the content keeps moving, slowing down: its speed is
  // multiplied by decelerationRate every second.
  bool inertia = true;
  float decelerationRate = 0.135f;
  // Canvas units per second the content moves (by a drag or coasting after one).
  Vector2 velocity{};
  ActionList<Vector2> onValueChanged;

  void setNormalizedPosition(Vector2 p, bool notify = true);

  LF_COMPONENT_CLONE(ScrollRect)
  void visitRefs(RefVisitor& v) override { v.visit(content); v.visit(viewport); onValueChanged.visitRefs(v); }
  std::uint64_t drawSignature() const override;
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };

class GridLayoutGroup : public Component {
 public:
  Vector2 cellSize{100, 100};
  Vector2 spacing{};
  // left, right, top, bottom
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  TextAlignment childAlignment = TextAlignment::UpperLeft;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;
  // With a fixed count, cells grow or shrink (keeping cellSize's shape) so
  // that count of them fills the container across that axis: fixed columns
  // fill its width, fixed rows its height.
  bool fitCells = false;

  LF_COMPONENT_CLONE(GridLayoutGroup)
  std::uint64_t drawSignature() const override;
};

}  // namespace lf
