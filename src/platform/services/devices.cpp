#include "platform/services/devices.h"

#include "platform/services/main_thread.h"
#include "platform/services/test_devices.h"

namespace lf {

const char* permissionName(Permission p) {
  switch (p) {
    case Permission::NotAsked: return "not asked";
    case Permission::Granted: return "granted";
    case Permission::Denied: return "denied";
  }
  return "?";
}

// The match is case-sensitive and needs something after the scheme: "mailto:" alone and "MAILTO:a"
// are refused, "mailto:a" passes.
bool isOpenableAddress(const std::string& address) {
  for (const char* scheme : {"http://", "https://", "mailto:", "market://"}) {
    std::string s(scheme);
    if (address.size() > s.size() && address.compare(0, s.size(), s) == 0) {
      // Unsigned, so UTF-8 bytes from 0x80 up pass; as a signed char they would be negative and
      // fall below 0x21.
      for (unsigned char c : address)
        if (c < 0x21 || c == 0x7f) return false;  // no spaces or control characters
      return true;
    }
  }
  return false;
}

bool isPlainFileName(const std::string& name) {
  // The limit counts bytes, not characters. An empty name leaves here, which the front() calls
  // below rely on.
  if (name.empty() || name == "." || name == ".." || name.size() > 200) return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':') return false;
  return name.front() != '.' && name.front() != '-';
}

// --- Adverts: events always arrive on the main thread --------------------------

template <typename Fn>
void RewardedAds::post(Fn fn) {
  // The queued call holds no bare this: if the ads object is gone before it runs, lock fails and
  // the event is dropped. The lock keeps only the pointer's cell alive, not the object, so the
  // object must be destroyed on the main thread.
  std::weak_ptr<RewardedAds*> weak = self_;
  mainThread().post([weak, fn = std::move(fn)] {
    // events_ is read on delivery, so callbacks changed after posting are the ones called.
    if (auto self = weak.lock()) fn((*self)->events_);
  });
}

void RewardedAds::postLoaded() {
  post([](AdEvents& e) { if (e.loaded) e.loaded(); });
}
void RewardedAds::postFailedToLoad(std::string error) {
  post([error = std::move(error)](AdEvents& e) { if (e.failedToLoad) e.failedToLoad(error); });
}
void RewardedAds::postOpened() {
  post([](AdEvents& e) { if (e.opened) e.opened(); });
}
void RewardedAds::postFailedToShow(std::string error) {
  post([error = std::move(error)](AdEvents& e) { if (e.failedToShow) e.failedToShow(error); });
}
void RewardedAds::postRewarded(AdReward reward) {
  post([reward = std::move(reward)](AdEvents& e) { if (e.rewarded) e.rewarded(reward); });
}
void RewardedAds::postClosed() {
  post([](AdEvents& e) { if (e.closed) e.closed(); });
}

// --- The holder ------------------------------------------------------------------

Devices::Devices() { reset(); }
Devices::~Devices() = default;

namespace {
// Assignment destroys the previous implementation, so no pointer to it may be kept across a set
// call.
template <typename Interface, typename Fallback>
void install(std::unique_ptr<Interface>& slot, std::unique_ptr<Interface> given) {
  slot = given ? std::move(given) : std::make_unique<Fallback>();
}
}  // namespace

void Devices::setGallery(std::unique_ptr<Gallery> g) { install<Gallery, TestGallery>(gallery_, std::move(g)); }
void Devices::setImagePicker(std::unique_ptr<ImagePicker> p) {
  install<ImagePicker, TestImagePicker>(imagePicker_, std::move(p));
}
void Devices::setShareSheet(std::unique_ptr<ShareSheet> s) {
  install<ShareSheet, TestShareSheet>(shareSheet_, std::move(s));
}
void Devices::setStoragePermission(std::unique_ptr<StoragePermission> s) {
  install<StoragePermission, TestStoragePermission>(storagePermission_, std::move(s));
}
void Devices::setAddressOpener(std::unique_ptr<AddressOpener> o) {
  install<AddressOpener, TestAddressOpener>(addressOpener_, std::move(o));
}
void Devices::setRewardedAds(std::unique_ptr<RewardedAds> a) {
  install<RewardedAds, TestRewardedAds>(rewardedAds_, std::move(a));
}
void Devices::setScreenRecorder(std::unique_ptr<ScreenRecorder> r) {
  install<ScreenRecorder, TestScreenRecorder>(screenRecorder_, std::move(r));
}
void Devices::setStoreReview(std::unique_ptr<StoreReview> r) {
  install<StoreReview, TestStoreReview>(storeReview_, std::move(r));
}
void Devices::setVibration(std::unique_ptr<Vibration> v) {
  install<Vibration, TestVibration>(vibration_, std::move(v));
}

void Devices::setClipboard(std::unique_ptr<Clipboard> c) {
  install<Clipboard, MemoryClipboard>(clipboard_, std::move(c));
}

// The constructor relies on this too, so a new slot needs its line here or it starts out null.
void Devices::reset() {
  setGallery(nullptr);
  setImagePicker(nullptr);
  setShareSheet(nullptr);
  setStoragePermission(nullptr);
  setAddressOpener(nullptr);
  setRewardedAds(nullptr);
  setScreenRecorder(nullptr);
  setStoreReview(nullptr);
  setVibration(nullptr);
  setClipboard(nullptr);
}

Devices& devices() {
  static Devices d;
  return d;
}

}  // namespace lf
