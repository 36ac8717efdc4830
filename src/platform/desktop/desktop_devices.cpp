/*
 * Implements the device services for a desktop and registers them in installDesktopDevices().
 * Saving, sharing and review requests do their work in the call and post the outcome to the main
 * thread, so callbacks arrive through its queue. The image picker differs: a dialog runs as a
 * child process, a waiter thread polls it, and both sides share a Running object guarded by its
 * mutex. The store review goes through the address opener and so obeys the same address check.
 */
#include "platform/desktop/desktop_devices.h"

#include "platform/core/engine.h"
#include "platform/desktop/addresses.h"
#include "platform/desktop/picture_list_panel.h"
#include "platform/desktop/xdg_dirs.h"
#include "platform/services/log.h"
#include "platform/services/main_thread.h"

namespace lf::desktop {
namespace {

constexpr const char* kDefaultAlbum = "lanternfay";

// Stricter than isPlainFileName(): spaces and backslashes are refused too.
bool plainFolderName(const std::string& name) {
  if (!isPlainFileName(name)) return false;
  for (unsigned char c : name)
    if (c == ' ' || c == '\\') return false;
  return true;
}

}  // namespace

// --- Gallery --------------------------------------------------------------

std::filesystem::path DesktopGallery::albumFolder(const std::string& album) const {
  // A name that is not plain never becomes part of the path; the default album takes its place.
  return pictures_ / (plainFolderName(album) ? album : kDefaultAlbum);
}

void DesktopGallery::saveImage(std::vector<std::uint8_t> encoded, std::string album, std::string fileName,
                               std::function<void(SaveResult)> done) {
  SaveResult result;
  std::string error;
  // The save goes on after this warning, because albumFolder() makes the same test and picks the
  // default.
  if (!plainFolderName(album)) log::warn("gallery: album name \"", album, "\" is not plain; saving into ", kDefaultAlbum);
  Album folder(albumFolder(album));
  if (auto written = folder.save(fileName, encoded, &error)) {
    result.ok = true;
    result.location = written->string();
  } else {
    result.error = error;
  }
  if (done) mainThread().post([done = std::move(done), result] { done(result); });
}

void DesktopGallery::requestReadPermission(std::function<void(Permission)> done) {
  if (done) mainThread().post([done = std::move(done)] { done(Permission::Granted); });
}

// --- Image picker -----------------------------------------------------------

// The dialog in flight, shared with the thread that waits for it.
struct DesktopImagePicker::Running {
  // Held by the waiter while it tests cancelled and polls, and by busy() and the destructor on
  // their side.
  std::mutex mutex;
  ChildProcess child;
  // Set by the destructor; the waiter then returns without answering.
  bool cancelled = false;
};

DesktopImagePicker::DesktopImagePicker(std::filesystem::path pictures, DialogTool tool, ListPicker list)
    : pictures_(std::move(pictures)), tool_(tool), list_(std::move(list)) {}

DesktopImagePicker::~DesktopImagePicker() {
  if (running_) {
    // The flag and the kill share one lock, so the waiter cannot see the killed child as a
    // finished dialog and post an answer. The lock must be released before the join, as the waiter
    // needs it to read the flag.
    std::lock_guard lock(running_->mutex);
    running_->cancelled = true;
    running_->child.kill();
  }
  if (waiter_.joinable()) waiter_.join();
}

bool DesktopImagePicker::busy() const {
  // Empty until a dialog has been started; afterwards it keeps the latest one, even when finished.
  if (!running_) return false;
  std::lock_guard lock(running_->mutex);
  return running_->child.running();
}

void DesktopImagePicker::pickImage(std::string title,
                                   std::function<void(std::optional<std::filesystem::path>)> done) {
  // Copies done instead of moving it, because answer itself is copied into the list picker or the
  // waiter thread.
  auto answer = [done](std::optional<std::filesystem::path> file) {
    if (done) mainThread().post([done, file] { done(file); });
  };
  if (tool_ == DialogTool::None) {
    // Without a dialog tool: the list given, else the game's own overlay.
    ListPicker list = list_;
    // Looked up at each pick, so an engine created after this object is still found.
    if (!list && Engine::currentOrNull()) list = inGamePictureList(Engine::current());
    if (!list) {
      log::warn("picker: no file dialog (zenity or kdialog) and no game to show a picture list in; nothing chosen");
      answer(std::nullopt);
      return;
    }
    list(std::make_shared<PictureBrowser>(pictures_), answer);
    return;
  }
  if (busy()) {
    answer(std::nullopt);
    return;
  }
  // A thread that has ended stays joinable, and assigning over a joinable std::thread terminates
  // the program. The child is no longer running here, so the wait is brief.
  if (waiter_.joinable()) waiter_.join();
  // Each pick gets a fresh Running, so an earlier cancelled flag or output cannot leak into it.
  auto running = std::make_shared<Running>();
  // Started before the waiter exists, so no lock is needed yet.
  if (!running->child.start(pickPictureCommand(tool_, pictures_, title))) {
    log::warn("picker: cannot start the file dialog");
    answer(std::nullopt);
    return;
  }
  running_ = running;
  // The dialog is waited for off the main thread; its answer comes back through the queue.
  waiter_ = std::thread([running, answer] {
    for (;;) {
      {
        // The scope ends before the sleep, leaving the mutex free for busy() and the destructor
        // between polls.
        std::lock_guard lock(running->mutex);
        if (running->cancelled) return;
        if (running->child.poll()) break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Cancelling the dialog also ends up here: chosenPicture() turns a nonzero exit code into no
    // file.
    answer(chosenPicture(running->child.exitCode(), running->child.output()));
  });
}

// --- Addresses, share, permission, review, vibration -----------------------

bool DesktopAddressOpener::open(const std::string& address) {
  // An accepted address starts with http, https or mailto, so it cannot begin with a dash and pass
  // for an option.
  if (!openableAddress(address)) {
    log::warn("desktop: not opening the address \"", address, "\"");
    return false;
  }
  log::info("desktop: opening ", address);
  return launchDetached({opener_, address});
}

// Tries the routes in order: without a file, the text goes to the clipboard; with one, the opener
// gets it, and if that is not found or does not start, the path is copied. done receives false
// when no route applied.
void DesktopShareSheet::share(ShareRequest request, std::function<void(bool)> done) {
  bool handed = false;
  std::error_code ec;
  // The error code form does not throw; a path that is missing or unreadable counts as no file.
  bool haveFile = !request.file.empty() && std::filesystem::is_regular_file(request.file, ec);
  if (!haveFile) {
    // Nothing to open: the message itself goes to the clipboard.
    if (setClipboard_ && !request.text.empty()) {
      setClipboard_(request.text);
      if (toast_) toast_("Copied to the clipboard");
      handed = true;
    }
  } else if (findProgram(opener_) && launchDetached({opener_, request.file.string()})) {
    log::info("share: opened ", request.file.string());
    handed = true;
  } else if (setClipboard_) {
    setClipboard_(request.file.string());
    if (toast_) toast_("Picture saved: " + request.file.string() + " (path copied)");
    handed = true;
  }
  if (!handed) log::warn("share: nothing could take ", request.file.string());
  if (done) mainThread().post([done = std::move(done), handed] { done(handed); });
}

void DesktopStoragePermission::request(std::function<void(Permission)> done) {
  if (done) mainThread().post([done = std::move(done)] { done(Permission::Granted); });
}

void DesktopStoreReview::requestReview(std::function<void(bool)> done) {
  // With no address configured the opener is not called and done receives false.
  bool shown = !address_.empty() && opener_.open(address_);
  if (address_.empty()) log::info("review: no store address configured");
  if (done) mainThread().post([done = std::move(done), shown] { done(shown); });
}

void DesktopVibration::vibrate(int milliseconds) { log::info("vibration: ", milliseconds, " ms (no motor on a desktop)"); }

void installDesktopDevices(const DesktopOptions& options) {
  // The gallery and the picker get the same folder, so albums lie below the place where picking
  // starts.
  std::filesystem::path pictures = options.pictures ? *options.pictures : picturesDir();
  Devices& d = devices();
  d.setGallery(std::make_unique<DesktopGallery>(pictures));
  // The search for a dialog tool happens once, here; the picker keeps the result for its lifetime.
  d.setImagePicker(std::make_unique<DesktopImagePicker>(pictures, options.dialog ? *options.dialog : findDialogTool(),
                                                        options.pickFromList));
  d.setShareSheet(std::make_unique<DesktopShareSheet>(options.opener, options.setClipboard, options.toast));
  d.setStoragePermission(std::make_unique<DesktopStoragePermission>());
  d.setAddressOpener(std::make_unique<DesktopAddressOpener>(options.opener));
  d.setStoreReview(std::make_unique<DesktopStoreReview>(options.storeAddress, options.opener));
  d.setVibration(std::make_unique<DesktopVibration>());
}

}  // namespace lf::desktop
