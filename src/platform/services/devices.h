#pragma once
// What the game asks of the device it runs on, behind small interfaces:
//
//   Gallery            save a picture into an album; permission to read it
//   ImagePicker        let the player choose a picture file
//   ShareSheet         hand a file and a message to the system's sharing
//   StoragePermission  the permission to write shared storage
//   AddressOpener      open a web or store address outside the game
//   RewardedAds        load and show rewarded video adverts
//   ScreenRecorder     record a few seconds of the screen as an animated picture
//   StoreReview        ask the store's review prompt to appear
//   Vibration          a short buzz
//   Clipboard          copy a text out of the game, paste one in (clipboard.h)
//
// Every answer arrives through a callback on the main thread (posted to
// mainThread(), run at the start of the next frame), never inside the call
// that asked and never on another thread, so game code can change its
// objects freely in them. Nothing here throws.
//
// devices() holds the implementations in use. It starts with the test
// implementations of test_devices.h (nothing leaves the process); the
// desktop front-end replaces them with its own at start.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/clipboard.h"
#include "platform/services/pixel_image.h"

namespace lf {

enum class Permission { NotAsked, Granted, Denied };
const char* permissionName(Permission p);

struct SaveResult {
  bool ok = false;
  // Where the picture went (a file path), when saved.
  std::string location;
  // Why not, when not saved.
  std::string error;
};

class Gallery {
 public:
  virtual ~Gallery() = default;
  // Save encoded picture bytes into `album` as `fileName`. The name must be a
  // plain file name ending in .png, .jpg, .jpeg or .gif; anything else is
  // refused with an error. An existing file of that name is replaced.
  virtual void saveImage(std::vector<std::uint8_t> encoded, std::string album, std::string fileName,
                         std::function<void(SaveResult)> done) = 0;
  virtual Permission readPermission() const = 0;
  // Ask the player for read access (answers at once when already decided).
  virtual void requestReadPermission(std::function<void(Permission)> done) = 0;
};

class ImagePicker {
 public:
  virtual ~ImagePicker() = default;
  // Let the player choose a picture; `done` gets its path, or nothing when
  // the player cancelled. `title` is shown where the platform can.
  virtual void pickImage(std::string title, std::function<void(std::optional<std::filesystem::path>)> done) = 0;
};

struct ShareRequest {
  std::filesystem::path file;  // the picture to share (may be empty for text only)
  std::string mimeType = "image/jpeg";
  std::string subject;
  std::string text;
  std::string title;  // of the chooser
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  // `done` tells whether the share was handed on (not whether anyone received it).
  virtual void share(ShareRequest request, std::function<void(bool)> done) = 0;
};

class StoragePermission {
 public:
  virtual ~StoragePermission() = default;
  virtual Permission state() const = 0;
  virtual void request(std::function<void(Permission)> done) = 0;
};

class AddressOpener {
 public:
  virtual ~AddressOpener() = default;
  // Open `address` in the browser or store. False, at once, for an address
  // this device will not open (only http, https, mailto and market schemes
  // are opened anywhere).
  virtual bool open(const std::string& address) = 0;
};

// True for the schemes any AddressOpener may open.
bool isOpenableAddress(const std::string& address);

struct AdReward {
  std::string type;
  double amount = 0;
};

// The events of a rewarded advert, in the order they can come:
// loaded | failedToLoad, then after show(): opened | failedToShow, then
// rewarded (only when watched to the end), then closed.
struct AdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> failedToLoad;
  std::function<void()> opened;
  std::function<void(const std::string& error)> failedToShow;
  std::function<void(const AdReward&)> rewarded;
  std::function<void()> closed;
};

class RewardedAds {
 public:
  virtual ~RewardedAds() = default;
  void setEvents(AdEvents events) { events_ = std::move(events); }
  // Start loading an advert of `unitId` (replaces one already loaded).
  virtual void load(const std::string& unitId) = 0;
  virtual bool isLoaded() const = 0;
  // Show the loaded advert; without one, failedToShow follows.
  virtual void show() = 0;

 protected:
  // For implementations: deliver an event on the main thread.
  void postLoaded();
  void postFailedToLoad(std::string error);
  void postOpened();
  void postFailedToShow(std::string error);
  void postRewarded(AdReward reward);
  void postClosed();

 private:
  template <typename Fn>
  void post(Fn fn);
  AdEvents events_;
  // Events still queued when this object goes are dropped.
  std::shared_ptr<RewardedAds*> self_ = std::make_shared<RewardedAds*>(this);
};

struct RecordingOptions {
  int framesPerSecond = 10;
  // The recorder keeps the last this many seconds (older frames drop out).
  float bufferSeconds = 4;
  // Kept frames wider than this are scaled down (the height follows).
  int maxWidth = 360;
};

// What a save tells, on the main thread and in this order: processingDone
// (the frames are handed to the encoder), progress (0 to 1, several times),
// then saved (the picture's path) or failed (why; nothing was written).
struct RecordingEvents {
  std::function<void()> processingDone;
  std::function<void(int job, float fraction)> progress;
  std::function<void(int job, const std::filesystem::path& file)> saved;
  std::function<void(int job, const std::string& error)> failed;
};

class ScreenRecorder {
 public:
  virtual ~ScreenRecorder() = default;
  void setOptions(const RecordingOptions& options) { options_ = options; }
  const RecordingOptions& options() const { return options_; }
  // Start or resume recording into the buffer of the last seconds.
  virtual void record() = 0;
  virtual void pause() = 0;
  virtual bool isRecording() const = 0;
  // Called by the window after each drawn frame while recording, with the
  // frame's pixels and its time in seconds; the recorder keeps the frames
  // its rate needs.
  virtual void addFrame(const PixelImage& frame, double seconds) = 0;
  virtual int frameCount() const = 0;
  // Stops recording and saves the kept frames as an animated picture (GIF)
  // under a name of its own into the gallery's album. Returns the job's
  // number; 0 while another save runs (the events are then never called).
  virtual int save(RecordingEvents events) = 0;
  virtual bool isSaving() const = 0;

 protected:
  RecordingOptions options_;
};

class StoreReview {
 public:
  virtual ~StoreReview() = default;
  // `done` tells whether a prompt (or the store page) was shown.
  virtual void requestReview(std::function<void(bool)> done) = 0;
};

class Vibration {
 public:
  virtual ~Vibration() = default;
  virtual void vibrate(int milliseconds) = 0;
};

// The implementations in use.
class Devices {
 public:
  Devices();
  ~Devices();

  Gallery& gallery() { return *gallery_; }
  ImagePicker& imagePicker() { return *imagePicker_; }
  ShareSheet& shareSheet() { return *shareSheet_; }
  StoragePermission& storagePermission() { return *storagePermission_; }
  AddressOpener& addressOpener() { return *addressOpener_; }
  RewardedAds& rewardedAds() { return *rewardedAds_; }
  ScreenRecorder& screenRecorder() { return *screenRecorder_; }
  StoreReview& storeReview() { return *storeReview_; }
  Vibration& vibration() { return *vibration_; }
  Clipboard& clipboard() { return *clipboard_; }

  // Null puts the test implementation back.
  void setGallery(std::unique_ptr<Gallery> g);
  void setImagePicker(std::unique_ptr<ImagePicker> p);
  void setShareSheet(std::unique_ptr<ShareSheet> s);
  void setStoragePermission(std::unique_ptr<StoragePermission> s);
  void setAddressOpener(std::unique_ptr<AddressOpener> o);
  void setRewardedAds(std::unique_ptr<RewardedAds> a);
  void setScreenRecorder(std::unique_ptr<ScreenRecorder> r);
  void setStoreReview(std::unique_ptr<StoreReview> r);
  void setVibration(std::unique_ptr<Vibration> v);
  void setClipboard(std::unique_ptr<Clipboard> c);
  // Every service back to its test implementation.
  void reset();

 private:
  std::unique_ptr<Gallery> gallery_;
  std::unique_ptr<ImagePicker> imagePicker_;
  std::unique_ptr<ShareSheet> shareSheet_;
  std::unique_ptr<StoragePermission> storagePermission_;
  std::unique_ptr<AddressOpener> addressOpener_;
  std::unique_ptr<RewardedAds> rewardedAds_;
  std::unique_ptr<ScreenRecorder> screenRecorder_;
  std::unique_ptr<StoreReview> storeReview_;
  std::unique_ptr<Vibration> vibration_;
  std::unique_ptr<Clipboard> clipboard_;
};

Devices& devices();

// A plain file name: not empty, no folder separators, not "." or "..", no
// control characters. Used by every gallery before it touches a disk.
bool isPlainFileName(const std::string& name);

}  // namespace lf
