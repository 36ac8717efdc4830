// lanternfay-save: shows, changes, checks, exports and imports the game's
// save store from the command line.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/resource_root.h"
#include "data/cli/save_commands.h"
#include "data/names/nombres.h"
#include "platform/core/resources.h"
#include "platform/store/data_dir.h"
#include "platform/store/save_store.h"

// Parses the command line into local variables, then hands them to one lf::savetool function whose
// result becomes the exit status. Declaring a command and dispatching it are separate steps, so a
// new command needs both.
int main(int argc, char** argv) {
  CLI::App app{"lanternfay-save: the save store of lanternfay, for players and maintainers"};
  // Exactly one command per run; none at all is a parse error.
  app.require_subcommand(1);
  std::string dataDirOption;
  app.add_option("--data-dir", dataDirOption, "Data folder (default $XDG_DATA_HOME/lanternfay)");

  auto* list = app.add_subcommand("list", "Every key with its kind (int, text, or xml and the XML shape it reads as)");
  // These variables are shared: key serves get, set, delete, code and from-code, and force serves
  // set and import. That works because a single command is parsed per run.
  std::string key, value, file, type;
  bool asInt = false, force = false;
  auto* get = app.add_subcommand("get", "Print the value of KEY");
  get->add_option("KEY", key)->required();
  auto* set = app.add_subcommand("set", "Store VALUE under KEY");
  set->add_option("KEY", key)->required();
  set->add_option("VALUE", value)->required();
  set->add_flag("--int", asInt, "Store VALUE as an integer");
  set->add_flag("--force", force, "Store VALUE even if the game could not read it");
  auto* remove = app.add_subcommand("delete", "Delete KEY");
  remove->add_option("KEY", key)->required();
  auto* exportCmd = app.add_subcommand("export", "Write the whole store to FILE (JSON)");
  exportCmd->add_option("FILE", file)->required();
  auto* importCmd = app.add_subcommand("import", "Replace the whole store with FILE, if every value in it is readable");
  importCmd->add_option("FILE", file)->required();
  importCmd->add_flag("--force", force, "Import even values the game could not read");
  auto* check = app.add_subcommand("check", "Read every stored value as the game does and report damaged ones");
  std::string code;
  auto* codeCmd = app.add_subcommand("code", "Print the character code of the character NAME");
  codeCmd->add_option("NAME", key)->required();
  auto* fromCodeCmd = app.add_subcommand("from-code", "Store the character a code carries as the new character NAME");
  fromCodeCmd->add_option("CODE", code)->required();
  fromCodeCmd->add_option("NAME", key)->required();
  auto* normalize = app.add_subcommand("normalize", "Read XML of shape TYPE on stdin, write its canonical text");
  normalize->add_option("TYPE", type, "Root element name, e.g. Personaje or ArrayOfString")->required();

  // The macro returns from main on a parse error and also after printing help, so the code below
  // can count on the chosen command's required arguments being present.
  CLI11_PARSE(app, argc, argv);

  // The names of the game's scene objects are refused as characters' names,
  // as the game refuses them; without the game's resources only the rest of
  // the rule applies.
  std::ostringstream notFound;
  // Finding no root is not an error here: the messages go into notFound, which is never printed,
  // and the command still runs.
  if (auto root = lf::app::findResourceRoot(std::nullopt, lf::executableDirectory(), notFound))
    lf::biblioteca::leerNombresDeEscena(*root);

  // Works on the standard streams alone, so it is dispatched before the data folder is looked up
  // and runs even when that lookup would fail.
  if (normalize->parsed()) return lf::savetool::normalize(type, std::cin, std::cout, std::cerr);

  std::filesystem::path dataDir;
  try {
    std::optional<std::filesystem::path> option;
    // Left unset when the option is empty, so that dataDirectory chooses the default folder.
    if (!dataDirOption.empty()) option = dataDirOption;
    dataDir = lf::dataDirectory(option);
  } catch (const lf::StoreError& error) {
    std::cerr << "lanternfay-save: " << error.what() << "\n";
    return 1;
  }
  // The last field is true only when standard output is a terminal; with "lanternfay-save list |
  // less" it is false.
  lf::savetool::Context ctx{dataDir, std::cout, std::cerr, ::isatty(STDOUT_FILENO) == 1};

  if (list->parsed()) return lf::savetool::list(ctx);
  if (get->parsed()) return lf::savetool::get(ctx, key);
  if (set->parsed()) return lf::savetool::set(ctx, key, value, asInt, force);
  if (remove->parsed()) return lf::savetool::remove(ctx, key);
  if (exportCmd->parsed()) return lf::savetool::exportTo(ctx, file);
  if (importCmd->parsed()) return lf::savetool::importFrom(ctx, file, force);
  if (check->parsed()) return lf::savetool::check(ctx);
  if (codeCmd->parsed()) return lf::savetool::code(ctx, key);
  // The order follows the command line, CODE then NAME. Both are plain strings, so the compiler
  // would not notice a swap.
  if (fromCodeCmd->parsed()) return lf::savetool::fromCode(ctx, code, key);
  // Reached only if a command is declared above but has no dispatch line.
  return 1;
}
