/*
 * Keeps a table of component kinds, looked up by name, with the fields and actions each one offers
 * to scene data, and reads from JSON the bindings that tie a control's action to an operation of a
 * behaviour type. The table gets its built-in kinds on the first access through kinds(), which
 * registration, lookup and the name list all use. Readers return an error text, empty on success.
 * Option and binding lists are built aside and stored only once wholly read, so a failed read
 * leaves the old list in place.
 */
#include "platform/scenedata/component_kinds.h"

#include <map>
#include <memory>

#include "platform/core/animator.h"
#include "platform/core/audio.h"
#include "platform/core/behaviour_type.h"
#include "platform/core/controls.h"
#include "platform/core/graphics.h"

namespace lf::scenedata {

// The pointer leads into this kind's own fields, so it holds only while that list is unchanged;
// null means no such field.
const KindField* ComponentKind::findField(std::string_view field) const {
  for (auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

namespace {

// Shared by Text's alignment and GridLayoutGroup's childAlignment, so an entry added here is
// accepted by both.
const std::initializer_list<std::pair<const char*, TextAlignment>> kAlignments = {
    {"UpperLeft", TextAlignment::UpperLeft},     {"UpperCenter", TextAlignment::UpperCenter},
    {"UpperRight", TextAlignment::UpperRight},   {"MiddleLeft", TextAlignment::MiddleLeft},
    {"MiddleCenter", TextAlignment::MiddleCenter}, {"MiddleRight", TextAlignment::MiddleRight},
    {"LowerLeft", TextAlignment::LowerLeft},     {"LowerCenter", TextAlignment::LowerCenter},
    {"LowerRight", TextAlignment::LowerRight}};

// An entry is a plain text or an object in which text and image may each be left out. Unknown keys
// are errors, so a misspelled setting is reported. The list replaces the dropdown's options only
// at the end, and an empty one clears them.
std::string readDropdownOptions(Dropdown& d, const nlohmann::json& v, const FieldContext& ctx) {
  if (!v.is_array()) return "expected a list of options";
  std::vector<DropdownOption> options;
  for (std::size_t i = 0; i < v.size(); ++i) {
    DropdownOption o;
    if (v[i].is_string()) {
      o.text = v[i].get<std::string>();
    } else if (v[i].is_object()) {
      for (auto& [key, value] : v[i].items()) {
        std::string err;
        if (key == "text") err = FieldCodec<std::string>::read(o.text, value, ctx);
        else if (key == "image") err = FieldCodec<SpritePtr>::read(o.image, value, ctx);
        else err = "unknown setting \"" + key + "\"";
        if (!err.empty()) return "option " + std::to_string(i) + ": " + err;
      }
    } else {
      return "option " + std::to_string(i) + ": expected a text or {\"text\", \"image\"}";
    }
    options.push_back(std::move(o));
  }
  d.options = std::move(options);
  return {};
}

// The bare table, made on first use, so it exists whichever code asks first. Other code goes
// through kinds(), which also sees to the built-ins. std::less<> lets find take a string_view
// without making a std::string.
std::map<std::string, ComponentKind, std::less<>>& table() {
  static std::map<std::string, ComponentKind, std::less<>> kinds;
  return kinds;
}

// put stores a kind under its own name, so a second one with the same name would replace the
// first. The text names are given apart from the member pointers: they are what the data must
// spell, and renaming a member does not change them.
void addBuiltins(std::map<std::string, ComponentKind, std::less<>>& t) {
  auto put = [&t](ComponentKind k) { t[k.name] = std::move(k); };

  put(KindBuilder<Canvas>("Canvas")
          .enumField("renderMode", &Canvas::renderMode,
                     {{"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay},
                      {"ScreenSpaceCamera", CanvasRenderMode::ScreenSpaceCamera},
                      {"WorldSpace", CanvasRenderMode::WorldSpace}})
          .field("sortingOrder", &Canvas::sortingOrder)
          .field("keepsWidth", &Canvas::keepsWidth)
          .done());
  put(KindBuilder<Camera>("Camera")
          .field("orthographicSize", &Camera::orthographicSize)
          .field("backgroundColor", &Camera::backgroundColor)
          .done());
  put(KindBuilder<Image>("Image")
          .field("sprite", &Image::sprite)
          .field("color", &Image::color)
          // "type" names the component itself.
          .enumField("imageType", &Image::type,
                     {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}})
          .enumField("fillMethod", &Image::fillMethod,
                     {{"Horizontal", FillMethod::Horizontal},
                      {"Vertical", FillMethod::Vertical},
                      {"Radial360", FillMethod::Radial360}})
          .field("fillAmount", &Image::fillAmount)
          .field("fillOrigin", &Image::fillOrigin)
          .field("fillClockwise", &Image::fillClockwise)
          .field("preserveAspect", &Image::preserveAspect)
          .field("mirrorsWithLayout", &Image::mirrorsWithLayout)
          .field("raycastTarget", &Image::raycastTarget)
          .done());
  put(KindBuilder<SpriteRenderer>("SpriteRenderer")
          .field("sprite", &SpriteRenderer::sprite)
          .field("color", &SpriteRenderer::color)
          .field("flipX", &SpriteRenderer::flipX)
          .field("flipY", &SpriteRenderer::flipY)
          .field("sortingOrder", &SpriteRenderer::sortingOrder)
          .done());
  put(KindBuilder<Text>("Text")
          .field("text", &Text::text)
          .field("fontSize", &Text::fontSize)
          .enumField("fontStyle", &Text::fontStyle,
                     {{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold},
                      {"Italic", FontStyle::Italic}, {"BoldItalic", FontStyle::BoldItalic}})
          .field("color", &Text::color)
          .enumField("alignment", &Text::alignment, kAlignments)
          .field("lineSpacing", &Text::lineSpacing)
          .field("wrap", &Text::wrap)
          .field("bestFit", &Text::bestFit)
          .field("bestFitMinSize", &Text::bestFitMinSize)
          .field("bestFitMaxSize", &Text::bestFitMaxSize)
          .field("sizeGroup", &Text::sizeGroup)
          .field("outline", &Text::outline)
          .field("outlineColor", &Text::outlineColor)
          .field("outlineDistance", &Text::outlineDistance)
          .field("shadow", &Text::shadow)
          .field("shadowColor", &Text::shadowColor)
          .field("shadowDistance", &Text::shadowDistance)
          .field("raycastTarget", &Text::raycastTarget)
          .done());
  put(KindBuilder<CanvasGroup>("CanvasGroup")
          .field("alpha", &CanvasGroup::alpha)
          .field("interactable", &CanvasGroup::interactable)
          .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
          .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
          .done());
  put(KindBuilder<Mask>("Mask").field("showMaskGraphic", &Mask::showMaskGraphic).done());
  put(KindBuilder<Button>("Button")
          .field("interactable", &Button::interactable)
          .field("targetGraphic", &Button::targetGraphic)
          .field("normalColor", &Button::normalColor)
          .field("pressedColor", &Button::pressedColor)
          .field("disabledColor", &Button::disabledColor)
          .action("onClick", &Button::onClick)
          .done());
  put(KindBuilder<InputField>("InputField")
          .field("text", &InputField::text)
          .field("characterLimit", &InputField::characterLimit)
          .enumField("contentType", &InputField::contentType,
                     {{"Standard", InputContentType::Standard},
                      {"IntegerNumber", InputContentType::IntegerNumber},
                      {"DecimalNumber", InputContentType::DecimalNumber},
                      {"Alphanumeric", InputContentType::Alphanumeric},
                      {"Name", InputContentType::Name}})
          .field("interactable", &InputField::interactable)
          .field("placeholder", &InputField::placeholder)
          .field("textComponent", &InputField::textComponent)
          .field("clearOnFocus", &InputField::clearOnFocus)
          .action("onValueChanged", &InputField::onValueChanged)
          .action("onEndEdit", &InputField::onEndEdit)
          .action("onSubmit", &InputField::onSubmit)
          .done());
  put(KindBuilder<Slider>("Slider")
          .field("minValue", &Slider::minValue)
          .field("maxValue", &Slider::maxValue)
          .field("value", &Slider::value)
          .field("wholeNumbers", &Slider::wholeNumbers)
          .field("interactable", &Slider::interactable)
          .enumField("direction", &Slider::direction,
                     {{"LeftToRight", SliderDirection::LeftToRight},
                      {"RightToLeft", SliderDirection::RightToLeft},
                      {"BottomToTop", SliderDirection::BottomToTop},
                      {"TopToBottom", SliderDirection::TopToBottom}})
          .field("fillRect", &Slider::fillRect)
          .field("handleRect", &Slider::handleRect)
          .action("onValueChanged", &Slider::onValueChanged)
          .done());
  put(KindBuilder<Toggle>("Toggle")
          .field("isOn", &Toggle::isOn)
          .field("interactable", &Toggle::interactable)
          .field("graphic", &Toggle::graphic)
          .field("group", &Toggle::group)
          .action("onValueChanged", &Toggle::onValueChanged)
          .done());
  put(KindBuilder<ToggleGroup>("ToggleGroup").field("allowSwitchOff", &ToggleGroup::allowSwitchOff).done());
  put(KindBuilder<Dropdown>("Dropdown")
          .custom("options", readDropdownOptions)
          .field("value", &Dropdown::value)
          .field("interactable", &Dropdown::interactable)
          .field("captionText", &Dropdown::captionText)
          .field("captionImage", &Dropdown::captionImage)
          .field("listTemplate", &Dropdown::listTemplate)
          .action("onValueChanged", &Dropdown::onValueChanged)
          .done());
  put(KindBuilder<ScrollRect>("ScrollRect")
          .field("content", &ScrollRect::content)
          .field("viewport", &ScrollRect::viewport)
          .field("horizontal", &ScrollRect::horizontal)
          .field("vertical", &ScrollRect::vertical)
          .field("normalizedPosition", &ScrollRect::normalizedPosition)
          .field("scrollSensitivity", &ScrollRect::scrollSensitivity)
          .action("onValueChanged", &ScrollRect::onValueChanged)
          .done());
  put(KindBuilder<GridLayoutGroup>("GridLayoutGroup")
          .field("cellSize", &GridLayoutGroup::cellSize)
          .field("spacing", &GridLayoutGroup::spacing)
          .field("paddingLeft", &GridLayoutGroup::paddingLeft)
          .field("paddingRight", &GridLayoutGroup::paddingRight)
          .field("paddingTop", &GridLayoutGroup::paddingTop)
          .field("paddingBottom", &GridLayoutGroup::paddingBottom)
          .enumField("startCorner", &GridLayoutGroup::startCorner,
                     {{"UpperLeft", GridCorner::UpperLeft}, {"UpperRight", GridCorner::UpperRight},
                      {"LowerLeft", GridCorner::LowerLeft}, {"LowerRight", GridCorner::LowerRight}})
          .enumField("startAxis", &GridLayoutGroup::startAxis,
                     {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}})
          .enumField("childAlignment", &GridLayoutGroup::childAlignment, kAlignments)
          .enumField("constraint", &GridLayoutGroup::constraint,
                     {{"Flexible", GridConstraint::Flexible},
                      {"FixedColumnCount", GridConstraint::FixedColumnCount},
                      {"FixedRowCount", GridConstraint::FixedRowCount}})
          .field("constraintCount", &GridLayoutGroup::constraintCount)
          .field("fitCells", &GridLayoutGroup::fitCells)
          .done());
  put(KindBuilder<AudioSource>("AudioSource")
          .field("clip", &AudioSource::clip)
          .field("loop", &AudioSource::loop)
          .field("volume", &AudioSource::volume)
          .field("mute", &AudioSource::mute)
          .field("playOnAwake", &AudioSource::playOnAwake)
          .done());
  // The animator reads its own settings through its behaviour table.
  registerBehaviour<Animator>();
}

std::map<std::string, ComponentKind, std::less<>>& kinds() {
  auto& t = table();
  static bool filled = false;
  if (!filled) {
    // Set before the filling starts: a call that came back here while the built-ins are being
    // added would otherwise begin again without end. Such a call gets the table as far as it is
    // filled.
    filled = true;
    addBuiltins(t);
  }
  return t;
}

std::string kindsText(const std::vector<ArgKind>& kinds) {
  std::string s = "(";
  for (std::size_t i = 0; i < kinds.size(); ++i) s += (i ? ", " : "") + std::string(argKindName(kinds[i]));
  return s + ")";
}

// Gives a value of the kind's type, so that an operation can be asked whether it accepts that type
// before the control has a real value. The value itself is never stored in the binding.
ArgValue sampleOf(ArgKind kind) {
  switch (kind) {
    case ArgKind::Bool: return false;
    case ArgKind::Int: return 0;
    case ArgKind::Float: return 0.0f;
    case ArgKind::String: return std::string();
    default: return std::monostate{};
  }
}

// Works in three stages: the JSON form, then the names and target, then the arguments against what
// the operation takes. valueKinds are the kinds of the control's own value. call is filled along
// the way, so after an error it may be half set; readBindings throws it away then.
std::string readOneBinding(BoundCall& call, const nlohmann::json& entry,
                           const std::vector<ArgKind>& valueKinds, const FieldContext& ctx) {
  std::string target;
  nlohmann::json args = nlohmann::json::array();
  // Unset differs from false: unset lets the code below decide whether the control's value is
  // passed, false forbids it.
  std::optional<bool> passValue;
  bool hasTarget = false;
  std::string callName;
  if (entry.is_string()) {
    callName = entry.get<std::string>();
  } else if (entry.is_object()) {
    // A known key with a value of the wrong JSON type also ends in the error below, except target,
    // which is read later, once the type its object must carry is known.
    for (auto& [key, value] : entry.items()) {
      if (key == "call" && value.is_string()) callName = value.get<std::string>();
      else if (key == "target") hasTarget = true;
      else if (key == "args" && value.is_array()) args = value;
      else if (key == "passValue" && value.is_boolean()) passValue = value.get<bool>();
      else return "unknown or malformed binding setting \"" + key + "\"";
    }
    if (callName.empty()) return "a binding needs \"call\": \"Type.operation\"";
  } else {
    return "a binding is \"Type.operation\" or {\"call\": ...}";
  }
  // Splits at the first dot: "Door.open" has it at 4, giving type "Door" and operation "open",
  // while a further dot stays in the operation name. ".open" and "Door." are refused, as one half
  // would be empty.
  auto dot = callName.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == callName.size())
    return "binding \"" + callName + "\" is not \"Type.operation\"";
  call.typeName = callName.substr(0, dot);
  call.operation = callName.substr(dot + 1);
  const BehaviourType* type = BehaviourRegistry::find(call.typeName);
  if (!type) return "binding \"" + callName + "\": no behaviour type \"" + call.typeName + "\"";
  const OperationInfo* op = type->findOperation(call.operation);
  if (!op)
    return "binding \"" + callName + "\": " + call.typeName + " has no operation \"" + call.operation + "\"";

  // The flag guards the lookup: entry is const, and operator[] on a const JSON object must not be
  // asked for a missing key. The binding keeps the object, not the component found on it.
  if (hasTarget) {
    GameObject* object = nullptr;
    if (auto err = lf::detail::readObject(object, entry["target"], ctx); !err.empty())
      return "binding \"" + callName + "\": target: " + err;
    if (!object->getComponent(*type))
      return "binding \"" + callName + "\": target \"" + object->name() + "\" has no " + call.typeName;
    call.target = object;
  }

  Args fixed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    ArgValue v;
    if (auto err = readArg(v, args[i], ctx); !err.empty())
      return "binding \"" + callName + "\": argument " + std::to_string(i) + ": " + err;
    fixed.push(std::move(v));
  }
  Args sample;
  // One sample per value kind, for comparing types only. For a control with one Float value, a
  // plain "Volume.set" whose one parameter accepts a float passes that value on; with args [0.5]
  // the fixed 0.5 is used instead. An operation without parameters gets nothing.
  for (ArgKind k : valueKinds) sample.push(sampleOf(k));
  // A plain binding whose operation takes exactly the control's value gets it.
  bool pass = passValue.value_or(args.empty() && !op->params.empty() && op->params.size() == valueKinds.size() &&
                                 op->accepts(sample));
  if (pass && !args.empty()) return "binding \"" + callName + "\": passValue and args exclude each other";
  // One check of count and types serves both cases. An explicit passValue skips the automatic
  // matching but not this: true fails here when the operation takes two parameters and the control
  // has one value, as does false without args when a parameter is needed.
  const Args& given = pass ? sample : fixed;
  if (given.size() != op->params.size() || !op->accepts(given)) {
    return "binding \"" + callName + "\": " + call.operation + " takes " + kindsText(op->params) + ", given " +
           (pass ? "the control's value " + kindsText(valueKinds) : std::to_string(given.size()) + " argument(s)");
  }
  // argSets may be shorter than the arguments, hence both bounds. An empty set name puts no limit
  // on that argument.
  for (std::size_t i = 0; i < op->argSets.size() && i < given.size(); ++i) {
    std::string_view set = op->argSets[i];
    auto text = given.getString(i);
    // A set the program never defined (a test of one library) checks nothing.
    if (set.empty() || !NameSets::find(set)) continue;
    // A passed value is not known while the binding is read, so only fixed arguments are checked
    // against the set.
    if (!pass && (!text || !NameSets::holds(set, *text)))
      return "binding \"" + callName + "\": argument " + std::to_string(i) + ": \"" + text.value_or("") +
             "\" is not a " + std::string(set);
  }
  call.passValue = pass;
  call.args = std::move(fixed);
  return {};
}

}  // namespace

// The integer test comes before is_number, which is true for integers too: 1 becomes an int, 1.0 a
// float. null gives an empty object reference, and an object form must have "object" as its only
// key. On an error out is left alone.
std::string readArg(ArgValue& out, const nlohmann::json& value, const FieldContext& ctx) {
  if (value.is_boolean()) out = value.get<bool>();
  else if (value.is_number_integer()) out = int(value.get<long long>());
  else if (value.is_number()) out = value.get<float>();
  else if (value.is_string()) out = value.get<std::string>();
  else if (value.is_null()) out = Ref<GameObject>();
  else if (value.is_object() && value.size() == 1 && value.contains("object")) {
    GameObject* object = nullptr;
    if (auto err = lf::detail::readObject(object, value["object"], ctx); !err.empty()) return err;
    out = Ref<GameObject>(object);
  } else {
    return "expected a number, text, boolean or {\"object\": PATH}";
  }
  return {};
}

std::string readBindings(std::vector<BoundCall>& out, const nlohmann::json& list,
                         const std::vector<ArgKind>& valueKinds, const FieldContext& ctx) {
  if (!list.is_array()) return "expected a list of bindings";
  // The first error ends the reading with out untouched. Success replaces the former bindings
  // rather than adding to them, so an empty list clears them.
  std::vector<BoundCall> calls;
  for (const auto& entry : list) {
    BoundCall call;
    if (auto err = readOneBinding(call, entry, valueKinds, ctx); !err.empty()) return err;
    calls.push_back(std::move(call));
  }
  out = std::move(calls);
  return {};
}

// Going through kinds() puts the built-ins in first, so a kind registered under a built-in name
// replaces it; entered straight into table(), it would be overwritten by the later filling.
void registerComponentKind(ComponentKind kind) { kinds()[kind.name] = std::move(kind); }

// Null for an unknown name. Entries of a std::map stay in place when others are added and nothing
// here erases them, so the pointer stays good; registering the same name again changes the kind it
// points to.
const ComponentKind* findComponentKind(std::string_view name) {
  auto& t = kinds();
  auto it = t.find(name);
  return it == t.end() ? nullptr : &it->second;
}

// Names come out sorted, as the map keeps its keys in order, and include the built-ins even if
// this is the first use of the table.
std::vector<std::string> componentKindNames() {
  std::vector<std::string> out;
  for (auto& [name, kind] : kinds()) out.push_back(name);
  return out;
}

}  // namespace lf::scenedata
