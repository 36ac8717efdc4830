#pragma once
// Builds object trees from scene data: assets/scenes/<name>.json for a scene,
// assets/<path>.json for a template ("Prefabs/Burbujas/PastelGoth"). The
// whole file is checked; every unknown component, field, binding or
// reference is reported with the file and the object path, and loading goes
// on with the rest so one run shows every mistake. The format is described
// in docs/scene-format.md.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {
class Engine;
class GameObject;
}  // namespace lf

namespace lf::scenedata {

struct LoadError {
  std::string file;        // resource path of the file, e.g. "scenes/main.json"
  std::string objectPath;  // "Canvas/Panel/Boton" (empty for the file as a whole)
  std::string message;
  // "file: object path: message"
  std::string text() const;
};

struct LoaderOptions {
  // The resource root holding scenes/ and Prefabs/.
  std::filesystem::path assets;
  // Screen height / width when a scene loads, for choosing phone or tablet
  // rectangles. Read at each load so a resized window counts.
  std::function<float()> screenRatio = [] { return 960.0f / 540.0f; };
};

class SceneLoader {
 public:
  explicit SceneLoader(LoaderOptions options);

  const LoaderOptions& options() const { return options_; }

  // Builds scene `name` (scenes/<name>.json) as scene roots of `engine`.
  // The caller opens the build (a SceneManager builder already runs in one).
  std::vector<LoadError> loadScene(Engine& engine, const std::string& name);

  // A template root (outside the scene) for a resource path without the
  // extension; null when the file is missing or unreadable. Errors are added.
  GameObject* loadTemplate(Engine& engine, const std::string& path, std::vector<LoadError>& errors);

  // Builds from JSON text. `file` names it in errors; with `asTemplate` the
  // text must hold one root object, made a template and returned.
  std::vector<LoadError> loadText(Engine& engine, std::string_view json, const std::string& file,
                                  bool asTemplate = false, GameObject** root = nullptr);

  // Makes engine.loadTemplate(path) read templates through this loader; the
  // errors of such loads are logged and kept in templateErrors(). The
  // loading calls above do this themselves.
  void installTemplateLoader(Engine& engine);
  const std::vector<LoadError>& templateErrors() const { return templateErrors_; }

  // Scene names found under scenes/, and template paths under Prefabs/, sorted.
  std::vector<std::string> sceneNames() const;
  std::vector<std::string> templatePaths() const;

 private:
  LoaderOptions options_;
  std::vector<LoadError> build(Engine& engine, std::string_view json, const std::string& file, bool asTemplate,
                               GameObject** root);
  GameObject* readTemplate(Engine& engine, const std::string& path, std::vector<LoadError>& errors);

  std::vector<LoadError> templateErrors_;
};

// Loads every scene and template into a throwaway engine and returns every
// error found (empty: all is well). Behaviours are created but not woken.
std::vector<LoadError> checkAll(const LoaderOptions& options);

// Logs each error, one line each.
void logErrors(const std::vector<LoadError>& errors);

}  // namespace lf::scenedata
