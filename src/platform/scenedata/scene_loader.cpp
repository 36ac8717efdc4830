/*
 * Turns JSON scene and template text into engine objects in two passes: the first creates the
 * object tree and attaches the components, the second applies the component settings, so a
 * reference may name an object written later in the file. SceneLoader reads the text and hands it
 * to a Build, which gathers errors in a list and carries on where it can. A template named inside
 * a file is fetched through the engine's template loader, which leads back into the same
 * SceneLoader. checkAll runs the same Build over the scene and template files, each in its own
 * Engine, and settles names that may live in another scene after the last file.
 */
#include "platform/scenedata/scene_loader.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/behaviour_type.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/graphics.h"
#include "platform/core/resources.h"
#include "platform/scenedata/component_kinds.h"
#include "platform/services/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_layout.h"

namespace lf::scenedata {

using nlohmann::json;

// Gives "file: object path: message", or "file: message" when the error concerns the file as a
// whole and has no object path.
std::string LoadError::text() const {
  std::string s = file;
  if (!objectPath.empty()) s += ": " + objectPath;
  return s + ": " + message;
}

void logErrors(const std::vector<LoadError>& errors) {
  for (const LoadError& e : errors) log::error(e.text());
}

namespace {

// `error` is written only on failure, so the caller passes it in empty and tests it afterwards. An
// empty file is not a failure here: it gives an empty text.
std::string readFile(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) error = "cannot read the file";
  return text.str();
}

// Keys a picture reference names, for telling a missing picture at load time.
bool pictureExists(Resources& resources, const std::string& reference) {
  // Only the part before '#' is looked up: "icons#gear" checks "icons". Without a '#', find gives
  // npos and substr keeps the whole reference.
  std::string path = reference.substr(0, reference.find('#'));
  return resources.exists(path);
}

// What a checked file's behaviours need of the data beyond the file itself:
// the scene-wide names they look up, checked once every scene is known.
struct Contracts {
  // The texts are copies because the Build that noted the lookup is gone by the time checkAll
  // settles it.
  struct SceneName {
    std::string file, objectPath, typeName;
    ObjectName name;
  };
  std::vector<SceneName> sceneNames;
  // Every object path of every scene file ("Canvas/Panel/Boton").
  std::vector<std::string> scenePaths;
  // Every tag an object of a scene file carries.
  std::vector<std::string> sceneTags;
};

bool holdsTag(const std::vector<std::string>& tags, std::string_view tag) {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// True when `paths` holds an object at `path` ("a/b": a child b of any a).
bool holdsPath(const std::vector<std::string>& paths, std::string_view path) {
  for (const std::string& p : paths) {
    if (p == path) return true;
    // A match at the end of a longer path must begin at a step: "Panel/Boton" is found in
    // "Canvas/Panel/Boton", while "oton" is not, since the character before it is no '/'. The
    // strict size test keeps the index of that character from falling below zero.
    if (p.size() > path.size() && p.compare(p.size() - path.size(), path.size(), path) == 0 &&
        p[p.size() - path.size() - 1] == '/')
      return true;
  }
  return false;
}

// "Root/Child" of `object`, up to (not including) `stop`.
std::string pathBelow(const GameObject& object, const GameObject* stop) {
  // Climbs from the object and puts each parent's name in front. With a null `stop` it climbs to
  // the top; checkContracts passes the check holder, so its made-up name stays out of the paths.
  std::string path = object.name();
  for (const GameObject* p = object.parent(); p && p != stop; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// One file being built.
class Build {
 public:
  // Scene makes live top-level objects, Template makes one detached root, and Inert builds a scene
  // file under a template holder so that it can be checked without becoming a running scene.
  enum class Mode { Scene, Template, Inert };

  // `errors` and `contracts` are held by reference and pointer and must outlive the Build. A null
  // `contracts` turns the contract checks off, as in ordinary loading.
  Build(Engine& engine, std::string file, Mode mode, float ratio, std::vector<LoadError>& errors,
        Contracts* contracts = nullptr)
      : engine_(engine), file_(std::move(file)), mode_(mode), ratio_(ratio), errors_(errors),
        contracts_(contracts) {}

  // Builds the objects of `doc`; returns the template root in Template mode.
  GameObject* run(const json& doc) {
    // Only a wrong overall shape ends the run here. Later mistakes are recorded and the rest is
    // still built, so one load can report many of them.
    if (!doc.is_object()) {
      fail("", "the file must hold an object {\"objects\": [...]}");
      return nullptr;
    }
    for (auto& [key, value] : doc.items()) {
      if (key != "objects" && key != "comment") fail("", "unknown setting \"" + key + "\"");
    }
    auto it = doc.find("objects");
    if (it == doc.end() || !it->is_array()) {
      fail("", "\"objects\" must be a list of objects");
      return nullptr;
    }
    // Too many roots is reported, yet the first usable one is still built, so its own mistakes
    // show in the same run.
    if (mode_ == Mode::Template && it->size() != 1) {
      fail("", "a template holds exactly one root object, found " + std::to_string(it->size()));
      if (it->empty()) return nullptr;
    }
    GameObject* holder = nullptr;
    if (mode_ == Mode::Inert) holder = engine_.createTemplate("(check " + file_ + ")");
    for (const json& o : *it) {
      // Tests for a root already made, not for the first entry: when an entry yields no object,
      // the next one gets its turn.
      if (mode_ == Mode::Template && !roots_.empty()) break;
      if (GameObject* made = makeObject(o, holder, "")) roots_.push_back(made);
    }
    // Has to wait until the whole tree exists, because findPath searches the finished roots and
    // their children. pending_ no longer grows from here on, which keeps the current_ pointer into
    // it valid.
    for (Pending& p : pending_) applySettings(p);
    // Comes after the settings, since it asks whether required references have been set.
    if (contracts_) checkContracts(holder);
    // In Scene mode the holder is null, so a scene returns null even when it was built without
    // errors.
    if (mode_ == Mode::Template && !roots_.empty()) return roots_[0];
    return holder;
  }

 private:
  // A component already attached whose settings are still to be applied. addComponent sets exactly
  // one of `behaviour` and `kind`. `settings` points into the parsed document, which therefore has
  // to live until run returns.
  struct Pending {
    Ref<Component> component;
    const BehaviourType* behaviour = nullptr;
    const ComponentKind* kind = nullptr;
    const json* settings = nullptr;
    std::string objectPath;
    std::string typeName;
  };

  void fail(const std::string& path, std::string message) {
    errors_.push_back({file_, path, std::move(message)});
  }

  GameObject* makeObject(const json& o, GameObject* parent, const std::string& parentPath) {
    // An entry that is no object has no name to show, so the error carries the parent's path.
    if (!o.is_object()) {
      fail(parentPath, "expected an object, found " + std::string(o.type_name()));
      return nullptr;
    }
    std::string name;
    // A missing or non-text name is reported, but the object is still made with an empty name, so
    // its contents are checked too. It appears as "?" in paths, such as "Canvas/?".
    if (auto n = o.find("name"); n != o.end() && n->is_string()) name = n->get<std::string>();
    std::string shown = name.empty() ? "?" : name;
    std::string path = parentPath.empty() ? shown : parentPath + "/" + shown;
    if (name.empty()) fail(path, "every object needs a \"name\"");

    GameObject* object = nullptr;
    if (auto p = o.find("prefab"); p != o.end()) {
      // A prefab that cannot be used leaves `object` null, and the code below makes a plain object
      // in its place. Components and children of the entry are then still read and checked.
      GameObject* original = p->is_string() ? engine_.loadTemplate(p->get<std::string>()) : nullptr;
      if (!original) {
        fail(path, "prefab: no template " + p->dump());
      } else if (!parent && mode_ == Mode::Template) {
        fail(path, "prefab: a template's root cannot be a copy of another template; put the copy under a root");
      } else {
        object = engine_.instantiate(*original, parent);
        // The copy takes the name of the entry, not that of the template, so paths in this file
        // find it under the name written here.
        object->setName(name);
      }
    }
    if (!object) {
      // In Inert mode the holder is the parent of top-level entries, so the last branch is reached
      // only for the top level of a scene.
      if (parent) object = engine_.createObject(name, parent);
      else if (mode_ == Mode::Template) object = engine_.createTemplate(name);
      else object = engine_.createObject(name);
    }

    static const char* kKeys[] = {
        "name",     "prefab",   "tag",   "active",     "layer",    "rect",     "phoneRect",        "tabletRect",
        "position", "rotation", "scale", "components", "children", "survives", "keepsLeftToRight", "comment"};
    for (auto& [key, value] : o.items()) {
      if (std::find_if(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return key == k; }) ==
          std::end(kKeys))
        fail(path, "unknown setting \"" + key + "\"");
    }

    if (auto t = o.find("tag"); t != o.end()) {
      if (t->is_string()) object->setTag(t->get<std::string>());
      else fail(path, "tag: expected a text");
    }
    if (auto l = o.find("layer"); l != o.end()) {
      if (l->is_number_integer() && l->get<int>() >= 0 && l->get<int>() < 32) object->setLayer(l->get<int>());
      else fail(path, "layer: expected a whole number 0..31");
    }

    // Components first: a Canvas makes its object an interface root.
    if (auto c = o.find("components"); c != o.end()) {
      // This attaches the components and queues their settings; no setting other than "type" is
      // looked at yet.
      if (!c->is_array()) fail(path, "components: expected a list");
      else
        for (const json& entry : *c) addComponent(*object, entry, path);
    }
    // Must come before the children are made, because a child becomes an interface object when its
    // parent already has a rect. The layout direction below also needs this object's rect to
    // exist.
    applyTransform(*object, o, path);

    if (auto k = o.find("keepsLeftToRight"); k != o.end()) {
      if (!k->is_boolean()) fail(path, "keepsLeftToRight: expected true or false");
      else if (!object->hasRect()) fail(path, "keepsLeftToRight: only an interface object has a layout direction");
      else object->rect()->keepsLeftToRight = k->get<bool>();
    }

    if (auto s = o.find("survives"); s != o.end()) {
      // Takes effect only in Scene mode. In Template and Inert mode a boolean is accepted and
      // nothing is done with it.
      if (!s->is_boolean()) fail(path, "survives: expected true or false");
      else if (s->get<bool>() && mode_ == Mode::Scene) {
        if (parent) fail(path, "survives: only a top-level object can survive scene loads");
        else engine_.dontDestroyOnLoad(object);
      }
    }

    // The returned children are not needed: they hang on their parent, and a failed child has
    // already recorded its error.
    if (auto ch = o.find("children"); ch != o.end()) {
      if (!ch->is_array()) fail(path, "children: expected a list");
      else
        for (const json& child : *ch) makeObject(child, object, path);
    }
    // Set once the components and children are attached. The component settings still come later,
    // from run.
    if (auto a = o.find("active"); a != o.end()) {
      if (a->is_boolean()) object->setActive(a->get<bool>());
      else fail(path, "active: expected true or false");
    }
    return object;
  }

  void applyTransform(GameObject& object, const json& o, const std::string& path) {
    // Any one of these makes it an interface object: a rect setting of its own, a parent with a
    // rect, or a Canvas on the object. An entry with only a name under a Canvas object therefore
    // gets a default rect.
    bool wantsRect = o.contains("rect") || o.contains("phoneRect") || o.contains("tabletRect") ||
                     (object.parent() && object.parent()->hasRect()) || object.getComponent<Canvas>();
    if (wantsRect) {
      // An object that already has a rect, such as a copied prefab, keeps the values that the
      // entry does not name.
      RectSpec spec = object.hasRect() ? specOf(*object.rect()) : RectSpec{};
      readRect(spec, o, "rect", path);
      // Each alternative changes only the settings it names. Both are read,
      // so a mistake in either shows on any screen.
      RectAlternatives alternatives;
      // Each alternative starts as a copy of the finished base spec, so "rect" has to be read
      // first. With a base size of [200, 50] and a phoneRect that gives only "position", the phone
      // version keeps [200, 50].
      if (o.contains("phoneRect")) readRect(alternatives.phone.emplace(spec), o, "phoneRect", path);
      if (o.contains("tabletRect")) readRect(alternatives.tablet.emplace(spec), o, "tabletRect", path);
      // A null result means that no alternative applies to this ratio, and the base spec is used.
      const RectSpec* chosen = rectForRatio(alternatives, ratio_);
      applyRectSpec(object, chosen ? *chosen : spec);
      if (o.contains("position")) fail(path, "position: an interface object is placed by rect.position");
    } else if (auto p = o.find("position"); p != o.end()) {
      Vector3 v;
      if (auto err = FieldCodec<Vector3>::read(v, *p, {}); !err.empty()) fail(path, "position: " + err);
      else object.setLocalPosition(v);
    }
    if (auto r = o.find("rotation"); r != o.end()) {
      if (r->is_number()) object.setLocalRotation(Quaternion::fromEulerZ(r->get<float>()));
      else fail(path, "rotation: expected degrees about the z axis");
    }
    if (auto s = o.find("scale"); s != o.end()) {
      if (s->is_number()) {
        // A single number scales the three axes alike: 2 gives {2, 2, 2}.
        float f = s->get<float>();
        object.setLocalScale({f, f, f});
      } else {
        Vector3 v{1, 1, 1};
        if (s->is_array() && s->size() == 2) v.z = 1;
        if (auto err = FieldCodec<Vector3>::read(v, *s, {}); !err.empty()) fail(path, "scale: " + err);
        else {
          // Set after the read, so that z is 1 for a two-number scale whatever the codec left
          // there: [2, 3] gives {2, 3, 1}.
          if (s->size() == 2) v.z = 1;
          object.setLocalScale(v);
        }
      }
    }
  }

  // Changes only the settings found under `key` and leaves the rest of `spec` as the caller filled
  // it. A missing key is no error.
  void readRect(RectSpec& spec, const json& o, const char* key, const std::string& path) {
    auto it = o.find(key);
    if (it == o.end()) return;
    if (!it->is_object()) {
      fail(path, std::string(key) + ": expected {\"anchorMin\", \"anchorMax\", \"pivot\", \"size\", \"position\"}");
      return;
    }
    // The JSON library keeps object keys sorted, so "anchor" is handled before "anchorMax" and
    // "anchorMin" in whatever order they were written. With "anchor": [0.5, 0.5] and "anchorMin":
    // [0, 0], the result is a minimum of [0, 0] and a maximum of [0.5, 0.5].
    for (auto& [k, value] : it->items()) {
      Vector2 v;
      std::string err = FieldCodec<Vector2>::read(v, value, {});
      if (k == "anchorMin") spec.anchorMin = v;
      else if (k == "anchorMax") spec.anchorMax = v;
      else if (k == "anchor") spec.anchorMin = spec.anchorMax = v;
      else if (k == "pivot") spec.pivot = v;
      else if (k == "size") spec.sizeDelta = v;
      else if (k == "position") spec.anchoredPosition = v;
      else err = "unknown setting";
      if (!err.empty()) fail(path, std::string(key) + "." + k + ": " + err);
    }
  }

  void addComponent(GameObject& object, const json& entry, const std::string& path) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      fail(path, "a component is {\"type\": \"Name\", settings...}");
      return;
    }
    std::string type = entry["type"].get<std::string>();
    Pending p;
    // Points at the entry without copying it; run's document outlives the queue's use.
    p.settings = &entry;
    p.objectPath = path;
    p.typeName = type;
    // Component kinds are searched first, so a kind hides a behaviour type of the same name.
    if (const ComponentKind* kind = findComponentKind(type)) {
      p.kind = kind;
      p.component = kind->add(object);
    } else if (const BehaviourType* behaviour = BehaviourRegistry::find(type)) {
      p.behaviour = behaviour;
      p.component = object.addComponent(behaviour->create());
    } else {
      fail(path, "unknown component \"" + type + "\"");
      return;
    }
    pending_.push_back(std::move(p));
  }

  // A text is a path within this file, and {"template": PATH} gives the template itself, not a
  // copy. Anything else, or a path that leads nowhere, gives null, which the field's reader has to
  // handle.
  GameObject* resolve(const json& reference) {
    if (reference.is_string()) return findPath(reference.get<std::string>());
    if (reference.is_object() && reference.size() == 1 && reference.contains("template") &&
        reference["template"].is_string())
      return engine_.loadTemplate(reference["template"].get<std::string>());
    return nullptr;
  }

  // "Root/Child/Grandchild", starting from a top-level object of this file.
  // A step that more than one object of that name could take is an error:
  // the reference might not be the object meant.
  GameObject* findPath(const std::string& path) {
    // Walks one name per turn. For "Canvas/Panel" it looks for "Canvas" among the roots, then
    // takes that object's children as candidates for "Panel".
    std::vector<GameObject*> candidates = roots_;
    GameObject* found = nullptr;
    std::size_t start = 0;
    while (true) {
      std::size_t slash = path.find('/', start);
      std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      GameObject* match = nullptr;
      int count = 0;
      // Keeps the first object of that name but goes on counting, since the count decides whether
      // the step was ambiguous.
      for (GameObject* c : candidates)
        if (c->name() == name && count++ == 0) match = c;
      if (!match) return nullptr;
      // Ambiguity is reported but does not stop the walk: the first match is used. `found` is
      // still the previous step here, so the message can name the parent. current_ is set only
      // while settings are applied, and it tells whose reference this is.
      if (count > 1 && current_)
        fail(current_->objectPath, "reference \"" + path + "\" is ambiguous: " + std::to_string(count) +
                                       " objects named \"" + name + "\"" +
                                       (found ? " under \"" + found->name() + "\"" : std::string(" at the top")));
      found = match;
      if (slash == std::string::npos) return found;
      candidates = found->children();
      start = slash + 1;
    }
  }

  void checkPicture(const Pending& p, const std::string& field, const json& value) {
    // Takes one reference or a list of them and passes over values that are not texts. It runs
    // only after the field accepted the value, so a missing picture is an additional finding, not
    // a failed read.
    auto check = [&](const json& v) {
      if (v.is_string() && !pictureExists(engine_.resources(), v.get<std::string>()))
        fail(p.objectPath, p.typeName + "." + field + ": no picture \"" + v.get<std::string>() + "\"");
    };
    if (value.is_array())
      for (const json& v : value) check(v);
    else
      check(value);
  }

  void applySettings(Pending& p) {
    // The Ref can come back empty if the component no longer exists; there is then nothing to set.
    Component* c = p.component.get();
    if (!c) return;
    current_ = &p;
    FieldContext ctx;
    // Lets field readers turn a JSON reference into an object of this file without knowing about
    // Build. It captures this Build, so it is meant for use during this call only.
    ctx.resolveObject = [this](const json& v) { return resolve(v); };
    ctx.resources = &engine_.resources();
    // Keys come in sorted order, not in the order written, so a setting must not rely on standing
    // after another in the file.
    for (auto& [key, value] : p.settings->items()) {
      if (key == "type" || key == "comment") continue;
      std::string err;
      // Handled before the field lookup for both sorts of component, so a field named "enabled"
      // would never be reached by this loop.
      if (key == "enabled") {
        if (value.is_boolean()) c->setEnabled(value.get<bool>());
        else err = "expected true or false";
      } else if (p.kind) {
        const KindField* f = p.kind->findField(key);
        if (!f) err = "unknown field";
        else {
          err = f->set(*c, value, ctx);
          // Engine kinds have no type name on their fields, so picture fields are known by these
          // two keys. Behaviours below go by the field's type name instead.
          if (err.empty() && (key == "sprite" || key == "image")) checkPicture(p, key, value);
        }
      } else {
        const FieldInfo* f = p.behaviour->findField(key);
        if (!f) err = "unknown field";
        else {
          err = f->set(static_cast<Behaviour&>(*c), value, ctx);
          if (err.empty() && f->typeName.find("picture") != std::string::npos) checkPicture(p, key, value);
        }
      }
      if (!err.empty()) fail(p.objectPath, p.typeName + "." + key + ": " + err);
    }
    current_ = nullptr;
  }

  // Required references and the names the file's behaviours look up: what
  // the file itself can answer is checked here, scene-wide names later.
  void checkContracts(GameObject* holder) {
    // These lists cover this file alone, prefab copies included, and answer most lookups without
    // the other files.
    std::vector<std::string> paths;
    std::vector<std::string> tags;
    for (GameObject* root : roots_)
      for (GameObject* o : root->subtree(true)) {
        paths.push_back(pathBelow(*o, holder));
        if (!o->tag().empty() && !holdsTag(tags, o->tag())) tags.push_back(o->tag());
      }
    // Only scene files add to the shared lists. Objects of a template file count for lookups
    // within that file but cannot satisfy a scene-wide name elsewhere.
    if (mode_ == Mode::Inert) {
      contracts_->scenePaths.insert(contracts_->scenePaths.end(), paths.begin(), paths.end());
      contracts_->sceneTags.insert(contracts_->sceneTags.end(), tags.begin(), tags.end());
    }
    for (Pending& p : pending_) {
      // Only behaviours declare required fields, lookups and operations, so engine kinds are
      // skipped. Behaviours inside a prefab copy are not in pending_ and are covered when the
      // template's own file is checked.
      auto* b = p.behaviour ? static_cast<Behaviour*>(p.component.get()) : nullptr;
      if (!b) continue;
      for (const FieldInfo& field : p.behaviour->fields())
        if (field.required && !referenceSet(field, *b))
          fail(p.objectPath, p.typeName + "." + field.name + ": a required reference, not set");
      for (const ObjectName& name : p.behaviour->lookedUp()) checkName(p, *b, name, paths, tags);
      for (const OperationInfo& op : p.behaviour->operations())
        for (std::string_view set : op.argSets)
          if (!set.empty() && !NameSets::find(set))
            fail(p.objectPath, p.typeName + "." + op.name + " takes a member of \"" + std::string(set) +
                                   "\", a name set the game does not define");
    }
  }

  void checkName(const Pending& p, Behaviour& b, const ObjectName& name, const std::vector<std::string>& paths,
                 const std::vector<std::string>& tags) {
    std::string what = p.typeName + " looks up \"" + name.describe() + "\"";
    if (!name.suffixSet.empty() && !NameSets::find(name.suffixSet))
      return fail(p.objectPath, what + ": the game defines no name set \"" + std::string(name.suffixSet) + "\"");
    // Tag and scene names not found in this file are put aside for checkAll, because another scene
    // may hold them. Field and template names can be answered now, so a miss is an error at once.
    switch (name.base) {
      case ObjectName::Base::Tag:
        if (!holdsTag(tags, name.path)) contracts_->sceneNames.push_back({file_, p.objectPath, p.typeName, name});
        return;
      case ObjectName::Base::Scene:
        if (!holdsPath(paths, name.path))
          contracts_->sceneNames.push_back({file_, p.objectPath, p.typeName, name});
        return;
      case ObjectName::Base::Field: {
        // The search starts at the behaviour's own object, or at the object its `from` field
        // refers to when one is named. This depends on the settings having been applied already.
        GameObject* base = b.owner();
        if (!name.from.empty()) {
          const FieldInfo* field = p.behaviour->findField(name.from);
          base = field ? referencedObject(*field, b) : nullptr;
          if (!field) return fail(p.objectPath, what + ": the type has no field \"" + std::string(name.from) + "\"");
          if (!base) return fail(p.objectPath, what + ": the field \"" + std::string(name.from) + "\" is not set");
        }
        if (!name.resolveFrom(base)) fail(p.objectPath, what + ": no such object");
        return;
      }
      case ObjectName::Base::Template: {
        GameObject* copy = engine_.loadTemplate(std::string(name.from));
        if (!copy) return fail(p.objectPath, what + ": no template \"" + std::string(name.from) + "\"");
        // The path may be the name of the template's root itself or lead to something found from
        // that root.
        if (copy->name() != name.path && !name.resolveFrom(copy)) fail(p.objectPath, what + ": no such object");
        return;
      }
    }
  }

  Engine& engine_;
  std::string file_;
  Mode mode_;
  float ratio_;
  std::vector<LoadError>& errors_;
  Contracts* contracts_ = nullptr;
  // Top-level objects in file order, where findPath begins its walk.
  std::vector<GameObject*> roots_;
  std::vector<Pending> pending_;
  // The component whose settings are being applied, or null outside applySettings.
  const Pending* current_ = nullptr;
};

void listJson(const std::filesystem::path& dir, const std::filesystem::path& base, bool recursive,
              std::vector<std::string>& out) {
  std::error_code ec;
  // A missing folder leaves the list empty and is not an error.
  if (!std::filesystem::is_directory(dir, ec)) return;
  auto add = [&](const std::filesystem::directory_entry& e) {
    if (!e.is_regular_file() || e.path().extension() != ".json") return;
    // Names are relative to `base`, without extension and with forward slashes: with the assets
    // folder as base, Prefabs/ui/Button.json becomes "Prefabs/ui/Button".
    auto rel = std::filesystem::relative(e.path(), base, ec);
    rel.replace_extension();
    out.push_back(rel.generic_string());
  };
  if (recursive)
    for (auto& e : std::filesystem::recursive_directory_iterator(dir, ec)) add(e);
  else
    for (auto& e : std::filesystem::directory_iterator(dir, ec)) add(e);
  // Directory iteration has no fixed order; sorting keeps the order of files and reports the same
  // between runs.
  std::sort(out.begin(), out.end());
}

}  // namespace

SceneLoader::SceneLoader(LoaderOptions options) : options_(std::move(options)) {}

std::vector<LoadError> SceneLoader::loadText(Engine& engine, std::string_view text, const std::string& file,
                                             bool asTemplate, GameObject** root) {
  // Has to happen before the build, because a prefab entry or a template reference asks the engine
  // for its template at once.
  installTemplateLoader(engine);
  return build(engine, text, file, asTemplate, root);
}

std::vector<LoadError> SceneLoader::build(Engine& engine, std::string_view text, const std::string& file,
                                          bool asTemplate, GameObject** root) {
  std::vector<LoadError> errors;
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {  // parse errors, and numbers too large (out_of_range)
    errors.push_back({file, "", std::string("not valid JSON: ") + e.what()});
    if (root) *root = nullptr;
    return errors;
  }
  // Reached only after the text parsed, so invalid JSON makes no objects. The scope lasts until
  // the return and so covers both passes.
  Engine::BuildScope scope(engine);
  // Without a screenRatio function the ratio is 960 / 540, about 1.78, and that decides between
  // the phone, tablet and base rects.
  Build build(engine, file, asTemplate ? Build::Mode::Template : Build::Mode::Scene,
              options_.screenRatio ? options_.screenRatio() : 960.0f / 540.0f, errors);
  GameObject* made = build.run(doc);
  if (root) *root = made;
  return errors;
}

std::vector<LoadError> SceneLoader::loadScene(Engine& engine, const std::string& name) {
  // "Menu" becomes "scenes/Menu.json" under the assets folder. Errors carry this short form, and a
  // read failure adds the full path in its message.
  std::string file = "scenes/" + name + ".json";
  std::string error;
  std::string text = readFile(options_.assets / file, error);
  if (!error.empty()) return {{file, "", error + " (" + (options_.assets / file).string() + ")"}};
  return loadText(engine, text, file);
}

GameObject* SceneLoader::loadTemplate(Engine& engine, const std::string& path, std::vector<LoadError>& errors) {
  installTemplateLoader(engine);
  return readTemplate(engine, path, errors);
}

// Never installs the engine's template loader: it runs inside that loader,
// which must not be replaced while it runs.
GameObject* SceneLoader::readTemplate(Engine& engine, const std::string& path, std::vector<LoadError>& errors) {
  std::string file = path + ".json";
  std::string error;
  std::string text = readFile(options_.assets / file, error);
  if (!error.empty()) {
    errors.push_back({file, "", error + " (" + (options_.assets / file).string() + ")"});
    return nullptr;
  }
  // The root can be non-null although errors were found, so a caller has to look at both.
  GameObject* root = nullptr;
  auto found = build(engine, text, file, true, &root);
  errors.insert(errors.end(), found.begin(), found.end());
  return root;
}

void SceneLoader::installTemplateLoader(Engine& engine) {
  // The callback keeps this SceneLoader's address, so the loader must stay alive and in place for
  // as long as the engine may load templates.
  engine.setTemplateLoader([this](Engine& e, const std::string& path) -> GameObject* {
    std::vector<LoadError> errors;
    GameObject* root = readTemplate(e, path, errors);
    logErrors(errors);
    // The callback can return only the object, so its errors are logged and also kept here, where
    // checkAll picks them up.
    templateErrors_.insert(templateErrors_.end(), errors.begin(), errors.end());
    return root;
  });
}

std::vector<std::string> SceneLoader::sceneNames() const {
  std::vector<std::string> out;
  // Not recursive: a file in a subfolder of scenes is not listed.
  listJson(options_.assets / "scenes", options_.assets / "scenes", false, out);
  return out;
}

std::vector<std::string> SceneLoader::templatePaths() const {
  std::vector<std::string> out;
  // Relative to the assets folder, so each result can be passed to loadTemplate as it stands.
  listJson(options_.assets / "Prefabs", options_.assets, true, out);
  return out;
}

std::vector<LoadError> checkAll(const LoaderOptions& options) {
  std::vector<LoadError> errors;
  SceneLoader loader(options);
  Contracts contracts;
  auto checkFile = [&](const std::string& file, bool asTemplate) {
    // A fresh engine per file keeps the objects of one file from answering lookups in another.
    // What has to outlast it goes into `contracts` and `errors`.
    Engine engine;
    // Pictures are looked for under the checked root, not the program's own.
    engine.resources().setRoot(options.assets);
    // Needed here because a valid file goes straight to Build below, without loadText, which would
    // otherwise install it.
    loader.installTemplateLoader(engine);
    std::string error;
    std::string text = readFile(options.assets / file, error);
    if (!error.empty()) {
      errors.push_back({file, "", error});
      return;
    }
    // Parsed without exceptions, so a bad file gives a discarded value. loadText then parses it a
    // second time to obtain the error text.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
      auto found = loader.loadText(engine, text, file);  // reports the parse error
      errors.insert(errors.end(), found.begin(), found.end());
      return;
    }
    Engine::BuildScope scope(engine);
    Build build(engine, file, asTemplate ? Build::Mode::Template : Build::Mode::Inert,
                options.screenRatio ? options.screenRatio() : 960.0f / 540.0f, errors, &contracts);
    build.run(doc);
  };
  // Both loops must finish before the names are settled, since any scene may hold what another
  // file looks up.
  for (const std::string& name : loader.sceneNames()) checkFile("scenes/" + name + ".json", false);
  for (const std::string& path : loader.templatePaths()) checkFile(path + ".json", true);
  // A scene-wide name missing from the file that uses it may live in another
  // scene (objects that survive a scene change); missing from every scene
  // it is an error.
  for (const Contracts::SceneName& use : contracts.sceneNames) {
    // checkName puts aside only tag and scene names, so whatever is not a tag here is a path.
    if (use.name.base == ObjectName::Base::Tag) {
      if (!holdsTag(contracts.sceneTags, use.name.path))
        errors.push_back({use.file, use.objectPath,
                          use.typeName + " looks up an object tagged \"" + std::string(use.name.path) +
                              "\": no object carries that tag in this file or in any scene"});
    } else if (!holdsPath(contracts.scenePaths, use.name.path)) {
      errors.push_back({use.file, use.objectPath,
                        use.typeName + " looks up \"" + std::string(use.name.path) +
                            "\": no object of that name in this file or in any scene"});
    }
  }
  // Templates named from scenes are loaded through the template loader; a
  // template file missing from Prefabs/ shows up here.
  for (const LoadError& e : loader.templateErrors()) {
    // A faulty template is met when its own file is checked and again whenever another file loads
    // it. Comparing against the growing list reports the same file, path and message once.
    bool seen = std::any_of(errors.begin(), errors.end(), [&](const LoadError& x) {
      return x.file == e.file && x.objectPath == e.objectPath && x.message == e.message;
    });
    if (!seen) errors.push_back(e);
  }
  return errors;
}

}  // namespace lf::scenedata
