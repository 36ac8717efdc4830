#pragma once
// The device services on a Linux desktop:
//   gallery      pictures go to <Pictures>/<album> ($XDG_PICTURES_DIR, else
//                user-dirs.dirs, else ~/Pictures); reading is always allowed
//   image picker zenity or kdialog when installed, else an in-game list of
//                the Pictures folder (`pickFromList`, or the built-in overlay)
//   share        opens the written picture with the desktop's handler
//                (xdg-open); without one, its path goes to the clipboard
//                and a toast says so
//   addresses    http, https and mailto through xdg-open
//   permissions  storage writes are always granted
//   store review opens the configured store address
//   vibration    a log line
// Programs are started with argument vectors, never through a shell.
// Answers are posted to the main thread like every device service.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/desktop/album.h"
#include "platform/desktop/file_dialog.h"
#include "platform/desktop/picture_browser.h"
#include "platform/desktop/process.h"
#include "platform/services/devices.h"

namespace lf::desktop {

// Shows the in-game picture list and calls `done` with the chosen file or nothing.
using ListPicker = std::function<void(std::shared_ptr<PictureBrowser>,
                                      std::function<void(std::optional<std::filesystem::path>)> done)>;

struct DesktopOptions {
  // Where albums live (default: the desktop's Pictures folder).
  std::optional<std::filesystem::path> pictures;
  // The program that opens files and addresses.
  std::string opener = "xdg-open";
  // The dialog tool for picking pictures (default: whichever is installed).
  std::optional<DialogTool> dialog;
  // The address the store review opens (nothing: no review page).
  std::string storeAddress;
  // The front-end's clipboard and a short message shown to the player.
  std::function<void(const std::string&)> setClipboard;
  std::function<void(const std::string&)> toast;
  // Used when no dialog tool exists; without it, the built-in overlay of
  // picture_list_panel.h in the running game.
  ListPicker pickFromList;
};

class DesktopGallery : public Gallery {
 public:
  explicit DesktopGallery(std::filesystem::path pictures) : pictures_(std::move(pictures)) {}
  void saveImage(std::vector<std::uint8_t> encoded, std::string album, std::string fileName,
                 std::function<void(SaveResult)> done) override;
  Permission readPermission() const override { return Permission::Granted; }
  void requestReadPermission(std::function<void(Permission)> done) override;
  // The folder an album's pictures go to ("lanternfay" when the name is not plain).
  std::filesystem::path albumFolder(const std::string& album) const;

 private:
  std::filesystem::path pictures_;
};

class DesktopImagePicker : public ImagePicker {
 public:
  DesktopImagePicker(std::filesystem::path pictures, DialogTool tool, ListPicker list);
  ~DesktopImagePicker() override;
  void pickImage(std::string title, std::function<void(std::optional<std::filesystem::path>)> done) override;
  // True while a dialog is open (a second pick then answers nothing at once).
  bool busy() const;

 private:
  std::filesystem::path pictures_;
  DialogTool tool_;
  ListPicker list_;
  struct Running;
  std::shared_ptr<Running> running_;
  std::thread waiter_;
};

class DesktopAddressOpener : public AddressOpener {
 public:
  explicit DesktopAddressOpener(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
  bool open(const std::string& address) override;

 private:
  std::string opener_;
};

class DesktopShareSheet : public ShareSheet {
 public:
  DesktopShareSheet(std::string opener, std::function<void(const std::string&)> setClipboard,
                    std::function<void(const std::string&)> toast)
      : opener_(std::move(opener)), setClipboard_(std::move(setClipboard)), toast_(std::move(toast)) {}
  void share(ShareRequest request, std::function<void(bool)> done) override;

 private:
  std::string opener_;
  std::function<void(const std::string&)> setClipboard_;
  std::function<void(const std::string&)> toast_;
};

class DesktopStoragePermission : public StoragePermission {
 public:
  Permission state() const override { return Permission::Granted; }
  void request(std::function<void(Permission)> done) override;
};

class DesktopStoreReview : public StoreReview {
 public:
  DesktopStoreReview(std::string address, std::string opener = "xdg-open")
      : address_(std::move(address)), opener_(std::move(opener)) {}
  void requestReview(std::function<void(bool)> done) override;

 private:
  std::string address_;
  DesktopAddressOpener opener_;
};

class DesktopVibration : public Vibration {
 public:
  void vibrate(int milliseconds) override;
};

// Puts the desktop services into devices() (adverts and the recorder stay as they are).
void installDesktopDevices(const DesktopOptions& options);

}  // namespace lf::desktop
