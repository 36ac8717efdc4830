#pragma once
// The desktop's own file dialog for choosing a picture: zenity when it is
// installed, else kdialog; none means the in-game picture list is used.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lf::desktop {

enum class DialogTool { None, Zenity, Kdialog };

// The first dialog tool found along `path` ($PATH when null).
DialogTool findDialogTool(const char* path = nullptr);

// The command that asks for one picture, starting in `folder`.
std::vector<std::string> pickPictureCommand(DialogTool tool, const std::filesystem::path& folder,
                                            const std::string& title);

// The chosen file from the dialog's exit code and output; nothing when the
// player cancelled or the answer is not a readable picture path.
std::optional<std::filesystem::path> chosenPicture(int exitCode, const std::string& output);

}  // namespace lf::desktop
