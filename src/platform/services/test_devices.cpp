/*
 * Answers device requests inside the process, from fields such as answer, nextPick and
 * failNextSave, and records what was asked. Callbacks go through the main thread queue, so none
 * runs inside the call that asked, and the queue must be run before an answer arrives. Adverts and
 * recordings also keep state between calls: load() comes before show(), and record() before
 * addFrame() and save(). installTestDevices() puts a new set in place and returns pointers to it.
 */
#include "platform/services/test_devices.h"

#include <cctype>
#include <cmath>
#include <fstream>

#include "platform/services/durable_file.h"
#include "platform/services/log.h"
#include "platform/services/main_thread.h"

namespace lf {

namespace {
bool hasPictureExtension(const std::string& name) {
  auto ext = std::filesystem::path(name).extension().string();
  // tolower is undefined for a negative char, hence the cast.
  for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".gif";
}

// The arguments are copied into the posted callback, so they outlive the caller's locals. An empty
// done posts nothing.
template <typename Fn, typename... Args>
void reply(Fn done, Args... args) {
  if (done) mainThread().post([done = std::move(done), args...] { done(args...); });
}
}  // namespace

// The checks run in order and the first failure decides the error, so failNextSave is used up only
// by a save that passes the others. Without a folder nothing is written and the location is just
// album/fileName.
void TestGallery::saveImage(std::vector<std::uint8_t> encoded, std::string album, std::string fileName,
                            std::function<void(SaveResult)> done) {
  SaveResult result;
  if (!isPlainFileName(fileName) || !hasPictureExtension(fileName)) {
    result.error = "not a picture file name: \"" + fileName + "\"";
  } else if (!isPlainFileName(album)) {
    result.error = "not an album name: \"" + album + "\"";
  } else if (encoded.empty()) {
    result.error = "the picture is empty";
  } else if (failNextSave) {
    result.error = *failNextSave;
    failNextSave.reset();
  } else {
    std::filesystem::path where = std::filesystem::path(album) / fileName;
    if (folder) {
      std::error_code ec;
      // ec is not read: if the folder is missing, the write below fails and gives the reason.
      std::filesystem::create_directories(*folder / album, ec);
      if (!writeFileDurably(*folder / where, encoded, &result.error)) {
        reply(std::move(done), result);
        return;
      }
      where = *folder / where;
    }
    result.ok = true;
    result.location = where.string();
    saved.push_back({std::move(album), std::move(fileName), std::move(encoded)});
  }
  if (!result.ok) log::warn("Gallery: ", result.error);
  reply(std::move(done), result);
}

void TestGallery::requestReadPermission(std::function<void(Permission)> done) {
  ++permissionRequests;
  // The first request settles the permission; later ones get the same value.
  if (permission == Permission::NotAsked) permission = answer;
  reply(std::move(done), permission);
}

void TestImagePicker::pickImage(std::string title, std::function<void(std::optional<std::filesystem::path>)> done) {
  titles.push_back(std::move(title));
  reply(std::move(done), nextPick);
}

void TestShareSheet::share(ShareRequest request, std::function<void(bool)> done) {
  requests.push_back(std::move(request));
  reply(std::move(done), handedOn);
}

void TestStoragePermission::request(std::function<void(Permission)> done) {
  ++requests;
  if (current == Permission::NotAsked) current = answer;
  reply(std::move(done), current);
}

bool TestAddressOpener::open(const std::string& address) {
  if (!isOpenableAddress(address)) {
    refused.push_back(address);
    log::warn("Not opening \"", address, "\": only web, mail and store addresses are opened");
    return false;
  }
  opened.push_back(address);
  return true;
}

void TestRewardedAds::load(const std::string& unitId) {
  loadedUnits.push_back(unitId);
  loaded_ = false;
  if (fill) {
    // Loaded by the time the event arrives.
    std::weak_ptr<TestRewardedAds*> weak = self_;
    // This goes into the queue ahead of the loaded event. The weak pointer makes it do nothing if
    // the object is gone by then.
    mainThread().post([weak] {
      if (auto self = weak.lock()) (*self)->loaded_ = true;
    });
    postLoaded();
  } else {
    postFailedToLoad(noFillError);
  }
}

void TestRewardedAds::show() {
  ++shows;
  if (!isLoaded()) {
    postFailedToShow("no advert is loaded");
    return;
  }
  // A show uses the advert up, so another needs a new load(). The events below are queued in the
  // order of the calls.
  loaded_ = false;
  postOpened();
  if (watchToEnd) postRewarded(reward);
  postClosed();
}

void TestScreenRecorder::record() {
  if (recording_) return;
  // Options set while recording take effect at the next start.
  ring_.setOptions(options_);
  ring_.resume();
  recording_ = true;
}

void TestScreenRecorder::addFrame(const PixelImage& frame, double seconds) {
  if (recording_) ring_.offer(frame, seconds);
}

// Stops recording, empties the ring and takes a job number even when the save will fail. The
// outcome is fixed here, and the answer only reports it later. No picture is written: the name,
// such as recording-3.gif for job 3, is only noted in saves.
int TestScreenRecorder::save(RecordingEvents events) {
  if (isSaving()) return 0;
  recording_ = false;
  const int job = ++jobs_;
  const int frames = frameCount();
  ring_.clear();
  std::optional<std::string> error = failNextSave;
  failNextSave.reset();
  if (!error && frames == 0) error = "nothing was recorded";
  std::filesystem::path file = "recording-" + std::to_string(job) + ".gif";
  if (!error) {
    saves.push_back(file);
    savedFrames.push_back(frames);
  }
  auto answer = [events = std::move(events), job, file, error] {
    if (events.processingDone) events.processingDone();
    if (error) {
      if (events.failed) events.failed(job, *error);
      return;
    }
    if (events.progress) {
      events.progress(job, 0.5f);
      events.progress(job, 1.0f);
    }
    if (events.saved) events.saved(job, file);
  };
  // While holdSaves is set the answer waits in held_ until finishSaves() queues it, so a save can
  // stay unfinished across frames.
  if (holdSaves) held_.push_back(std::move(answer));
  else mainThread().post(std::move(answer));
  return job;
}

void TestScreenRecorder::finishSaves() {
  for (auto& answer : held_) mainThread().post(std::move(answer));
  held_.clear();
}

void TestStoreReview::requestReview(std::function<void(bool)> done) {
  ++requests;
  reply(std::move(done), true);
}

namespace {
// Takes the raw pointer before ownership moves to devices(). It stays valid only until that
// service is replaced or reset.
template <typename T, typename Setter>
T* fresh(Setter set) {
  auto owned = std::make_unique<T>();
  T* raw = owned.get();
  (devices().*set)(std::move(owned));
  return raw;
}
}  // namespace

TestDeviceSet installTestDevices() {
  TestDeviceSet t{};
  t.gallery = fresh<TestGallery>(&Devices::setGallery);
  t.imagePicker = fresh<TestImagePicker>(&Devices::setImagePicker);
  t.shareSheet = fresh<TestShareSheet>(&Devices::setShareSheet);
  t.storagePermission = fresh<TestStoragePermission>(&Devices::setStoragePermission);
  t.addressOpener = fresh<TestAddressOpener>(&Devices::setAddressOpener);
  t.ads = fresh<TestRewardedAds>(&Devices::setRewardedAds);
  t.recorder = fresh<TestScreenRecorder>(&Devices::setScreenRecorder);
  t.storeReview = fresh<TestStoreReview>(&Devices::setStoreReview);
  t.vibration = fresh<TestVibration>(&Devices::setVibration);
  t.clipboard = fresh<MemoryClipboard>(&Devices::setClipboard);
  return t;
}

}  // namespace lf
