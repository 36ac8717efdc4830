#pragma once
// Test implementations of the device services: nothing leaves the process,
// every request is remembered for tests to read, and each answer is a
// setting the test chooses. Answers are posted to the main thread like the
// real ones, so they arrive on the next frame (or mainThread().runPending()).

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/devices.h"
#include "platform/services/frame_ring.h"

namespace lf {

class TestGallery : public Gallery {
 public:
  struct Saved {
    std::string album;
    std::string fileName;
    std::vector<std::uint8_t> bytes;
  };
  // When set, saved pictures are also written to folder/album/fileName.
  std::optional<std::filesystem::path> folder;
  Permission permission = Permission::NotAsked;
  // The player's answer when asked for read access.
  Permission answer = Permission::Granted;
  // The next save fails with this error.
  std::optional<std::string> failNextSave;
  std::vector<Saved> saved;
  int permissionRequests = 0;

  void saveImage(std::vector<std::uint8_t> encoded, std::string album, std::string fileName,
                 std::function<void(SaveResult)> done) override;
  Permission readPermission() const override { return permission; }
  void requestReadPermission(std::function<void(Permission)> done) override;
};

class TestImagePicker : public ImagePicker {
 public:
  // What the player picks next (nothing: cancels).
  std::optional<std::filesystem::path> nextPick;
  std::vector<std::string> titles;

  void pickImage(std::string title, std::function<void(std::optional<std::filesystem::path>)> done) override;
};

class TestShareSheet : public ShareSheet {
 public:
  std::vector<ShareRequest> requests;
  bool handedOn = true;

  void share(ShareRequest request, std::function<void(bool)> done) override;
};

class TestStoragePermission : public StoragePermission {
 public:
  Permission current = Permission::Granted;
  Permission answer = Permission::Granted;
  int requests = 0;

  Permission state() const override { return current; }
  void request(std::function<void(Permission)> done) override;
};

class TestAddressOpener : public AddressOpener {
 public:
  std::vector<std::string> opened;
  std::vector<std::string> refused;

  bool open(const std::string& address) override;
};

class TestRewardedAds : public RewardedAds {
 public:
  // Whether an advert is there to load; the error otherwise.
  bool fill = true;
  std::string noFillError = "no fill";
  // Whether the player watches to the end (and earns the reward).
  bool watchToEnd = true;
  AdReward reward{"Reward", 1};
  std::vector<std::string> loadedUnits;
  int shows = 0;

  void load(const std::string& unitId) override;
  bool isLoaded() const override { return loaded_; }
  void show() override;

 private:
  bool loaded_ = false;
  std::shared_ptr<TestRewardedAds*> self_ = std::make_shared<TestRewardedAds*>(this);
};

class TestScreenRecorder : public ScreenRecorder {
 public:
  // The next save fails with this error.
  std::optional<std::string> failNextSave;
  // Names of the files "written" (nothing is encoded), one per save.
  std::vector<std::filesystem::path> saves;
  // The number of frames each save was given.
  std::vector<int> savedFrames;
  // While set, a save stays under way (its answers wait) until finishSaves().
  bool holdSaves = false;
  void finishSaves();

  void record() override;
  void pause() override { recording_ = false; }
  bool isRecording() const override { return recording_; }
  void addFrame(const PixelImage& frame, double seconds) override;
  int frameCount() const override { return int(ring_.size()); }
  int save(RecordingEvents events) override;
  bool isSaving() const override { return !held_.empty(); }

  const std::deque<PixelImage>& frames() const { return ring_.frames(); }

 private:
  std::vector<std::function<void()>> held_;
  bool recording_ = false;
  int jobs_ = 0;
  FrameRing ring_;
};

class TestStoreReview : public StoreReview {
 public:
  int requests = 0;
  void requestReview(std::function<void(bool)> done) override;
};

class TestVibration : public Vibration {
 public:
  std::vector<int> buzzes;
  void vibrate(int milliseconds) override { buzzes.push_back(milliseconds); }
};

// Fresh test implementations of every service, installed in devices(), for a
// test to set up and read back:
//   auto t = lf::installTestDevices();
//   t.ads->watchToEnd = false;
struct TestDeviceSet {
  TestGallery* gallery;
  TestImagePicker* imagePicker;
  TestShareSheet* shareSheet;
  TestStoragePermission* storagePermission;
  TestAddressOpener* addressOpener;
  TestRewardedAds* ads;
  TestScreenRecorder* recorder;
  TestStoreReview* storeReview;
  TestVibration* vibration;
  MemoryClipboard* clipboard;
};
TestDeviceSet installTestDevices();

}  // namespace lf
