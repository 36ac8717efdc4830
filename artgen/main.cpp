// artgen: draws every picture and sound of the game into the resource root.

#include <CLI/CLI.hpp>

#include <iostream>

#include "core/runner.h"
// artgenFamilies(): every ARTGEN_FAMILY of the generator's sources, listed by the build.
#include "families.inc"

int main(int argc, char** argv) {
  CLI::App app{"Generates the game's pictures (QOI sheets with JSON indexes) and sounds"};
  artgen::RunOptions options;
  std::string out, preview;
  app.add_option("--out", out, "resource root to write Sprites/ and Audio/ into");
  app.add_option("--preview", preview, "folder for contact sheets and dressed-character previews");
  app.add_option("--jobs", options.threads, "threads to use (default: every core)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--only", options.only, "only resources whose path starts with this");
  app.add_flag("--list", options.list, "print every resource with its size and write nothing");
  app.add_flag("--png-atlases", options.pngAtlases, "write every atlas as PNG instead of QOI (to look at them)");
  CLI11_PARSE(app, argc, argv);
  options.out = out;
  options.preview = preview;
  try {
    return artgen::run(options, artgenFamilies(), std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "artgen: " << e.what() << "\n";
    return 1;
  }
}
