/*
 * Finds a dialog program, builds its argument list and interprets what it printed. The caller runs
 * the process between pickPictureCommand() and chosenPicture().
 */
#include "platform/desktop/file_dialog.h"

#include "platform/desktop/picture_browser.h"
#include "platform/desktop/process.h"

namespace lf::desktop {

DialogTool findDialogTool(const char* path) {
  if (findProgram("zenity", path)) return DialogTool::Zenity;
  if (findProgram("kdialog", path)) return DialogTool::Kdialog;
  return DialogTool::None;
}

std::vector<std::string> pickPictureCommand(DialogTool tool, const std::filesystem::path& folder,
                                            const std::string& title) {
  std::string start = folder.string();
  // The trailing slash makes the dialog open inside the folder; without it the last part would be
  // taken as a file name in the parent.
  if (!start.empty() && start.back() != '/') start += '/';
  switch (tool) {
    case DialogTool::Zenity:
      return {"zenity", "--file-selection", "--title=" + title, "--filename=" + start,
              "--file-filter=Pictures | *.png *.jpg *.jpeg *.gif *.PNG *.JPG *.JPEG *.GIF"};
    case DialogTool::Kdialog:
      return {"kdialog", "--title", title, "--getopenfilename", start, "*.png *.jpg *.jpeg *.gif|Pictures"};
    case DialogTool::None:
      break;
  }
  // No tool gives an empty command, which has no program to start.
  return {};
}

std::optional<std::filesystem::path> chosenPicture(int exitCode, const std::string& output) {
  if (exitCode != 0) return std::nullopt;
  // Takes the first line without its line ending: "/p/a.png\n" becomes "/p/a.png".
  std::string line = output.substr(0, output.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::filesystem::path file(line);
  // The dialog's filter is no guarantee, since a name can be typed, so the answer is checked
  // again.
  if (line.empty() || !file.is_absolute() || !readablePicture(file)) return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return file;
}

}  // namespace lf::desktop
