/*
 * Plays a make-believe rewarded video as an overlay and reports it through the same events as an
 * advert service. load() marks a video ready, show() uses it up and builds the overlay, and the
 * panel's update() then drives the animation, bar and countdown. The panel reports back through
 * panelEarned() and panelClosed(), which post the reward and the closing. Earning the reward does
 * not close the panel; the player does that, or the early-close option ends it first. Panel and
 * owner can each go first, so the panel reaches its owner through a weak pointer.
 */
#include "platform/desktop/sample_advert.h"

#include <cmath>

#include "platform/config/settings.h"
#include "platform/core/behaviour_type.h"
#include "platform/core/controls.h"
#include "platform/core/engine.h"
#include "platform/core/graphics.h"
#include "platform/core/resources.h"
#include "platform/services/log.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/layout.h"

namespace lf::desktop {
namespace {

const Color kBackdrop{0.17f, 0.08f, 0.22f, 1};
const Color kGlow{1, 0.78f, 0.9f, 0.35f};
const Color kInk{1, 0.97f, 1, 1};
const Color kBarBack{1, 1, 1, 0.25f};
const Color kBarFill{1, 0.55f, 0.78f, 1};

GameObject* boxAt(Engine& e, GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 at) {
  GameObject* o = e.createObject(name, parent);
  RectTransform& r = o->ensureRect();
  // Both anchors are the same point, so the size is absolute and `at` is an offset from that
  // point. The title's anchor {0.5, 1} with {0, -200} puts it 200 below the middle of the top
  // edge.
  r.anchorMin = anchor;
  r.anchorMax = anchor;
  r.sizeDelta = size;
  setAnchoredPosition(*o, at);
  return o;
}

Text* label(Engine& e, GameObject* o, int size) {
  Text* t = o->addComponent<Text>();
  t->fontSize = size;
  t->fontStyle = FontStyle::Bold;
  t->color = kInk;
  t->alignment = TextAlignment::MiddleCenter;
  t->bestFit = true;
  t->bestFitMinSize = 18;
  t->bestFitMaxSize = size;
  t->raycastTarget = false;
  (void)e;
  return t;
}

}  // namespace

// Runs the panel: the animation, the countdown and the end of the video.
// The back key closes it as its close button does.
class SampleAdvertPanel : public Behaviour, public BackKeyHandler {
  LF_BEHAVIOUR(SampleAdvertPanel)

 public:
  static void describe(TypeBuilder<SampleAdvertPanel>&) {}
  // Points to a slot holding the owner's address. The owner's destructor empties the slot, so
  // owner() returns null both for an expired pointer and for an emptied slot.
  std::weak_ptr<SampleRewardedAds*> ads;
  SampleAdvertOptions options;
  std::vector<SpritePtr> frames;
  Ref<Image> picture;
  Ref<Text> countdown;
  Ref<Image> fill;
  float elapsed = 0;
  bool earned = false;
  // Set by the first finish(); from then on update() and further finish() calls do nothing.
  bool closed = false;

  SampleRewardedAds* owner() const {
    auto held = ads.lock();
    return held ? *held : nullptr;
  }

  void update() override {
    if (closed) return;
    engine().keepAwake();  // the advert plays on its own
    elapsed += time().deltaTime;
    if (Image* p = picture.get()) {
      if (!frames.empty()) {
        // Eight pictures a second, starting over at the end: with 6 frames, 1.0 s gives 8 % 6 = 2.
        SpritePtr frame = frames[std::size_t(elapsed * 8) % frames.size()];
        if (p->sprite != frame) p->setSprite(frame);
      }
      // A gentle bounce, so the panel reads as playing.
      float bounce = 1 + 0.04f * std::sin(elapsed * 6.0f);
      p->gameObject().setLocalScale({bounce, bounce, 1});
    }
    if (Image* f = fill.get()) {
      // At 2 s of 5 the share is 0.4. A length of zero counts as full, which avoids dividing by
      // it.
      float share = options.seconds > 0 ? std::min(1.0f, elapsed / options.seconds) : 1.0f;
      // Changes of 0.002 or less are skipped, so the bar is not updated for steps too small to
      // notice.
      if (std::abs(f->fillAmount - share) > 0.002f) f->setFillAmount(share);
    }
    // Tested before the reward, so if both times are reached in the same update the panel closes
    // with nothing earned.
    if (options.closeEarly && !earned && elapsed >= options.closeEarlyAfter) {
      finish(false);
      return;
    }
    if (!earned && elapsed >= options.seconds) {
      // Set before the owner is told, so later updates do not report the reward again.
      earned = true;
      if (SampleRewardedAds* o = owner()) o->panelEarned();
    }
    if (Text* c = countdown.get()) {
      std::string line =
          earned ? lineOf(2) : lineOf(1) + " " + std::to_string(int(std::ceil(options.seconds - elapsed)));
      if (c->text != line) c->setText(line);
    }
  }

  // `i` must be 0 to 2: the title, the countdown and the earned line. It indexes the English table
  // directly when no text function is set.
  std::string lineOf(int i) const {
    static const char* english[] = {"Sample video by lanternfay", "Reward in", "Reward earned!"};
    return options.text ? options.text(i) : english[i];
  }

  void onBackKey() override { finish(true); }

  void finish(bool byPlayer) {
    if (closed) return;
    // Set before the owner is told, so a close asked for from within its event returns at once.
    closed = true;
    if (SampleRewardedAds* o = owner()) o->panelClosed(byPlayer);
    ads.reset();
    engine().destroy(&gameObject());
  }
};

SampleAdvertOptions sampleAdvertOptionsFromSettings() {
  const Settings& s = Settings::current();
  auto yes = [&](const char* key) {
    std::string v = s.text(key, "false");
    // Only these exact lower-case spellings switch an option on; "True" counts as off.
    return v == "true" || v == "yes" || v == "1" || v == "on";
  };
  SampleAdvertOptions o;
  o.failToLoad = yes("adverts.fail_to_load");
  o.closeEarly = yes("adverts.close_early");
  try {
    float seconds = std::stof(s.text("adverts.seconds", "5"));
    // A value out of range leaves the default of SampleAdvertOptions in place. So does text that
    // stof cannot read or a number too large for a float, since both throw and are caught below.
    if (seconds >= 1 && seconds <= 60) o.seconds = seconds;
    else log::warn("settings.ini: adverts.seconds should lie between 1 and 60; 5 is used");
  } catch (const std::exception&) {
    log::warn("settings.ini: adverts.seconds is not a number; 5 is used");
  }
  return o;
}

SampleRewardedAds::SampleRewardedAds(Engine& engine, SampleAdvertOptions options)
    : engine_(engine), options_(std::move(options)) {}

// A panel still on screen then finds no owner and plays on without reporting.
SampleRewardedAds::~SampleRewardedAds() { *self_ = nullptr; }

void SampleRewardedAds::load(const std::string& unitId) {
  (void)unitId;
  // A load during a video is ignored and posts no event.
  if (showing_) return;
  if (options_.failToLoad) {
    loaded_ = false;
    postFailedToLoad("the sample video is switched off in settings.ini (adverts.fail_to_load)");
    return;
  }
  loaded_ = true;
  postLoaded();
}

void SampleRewardedAds::show() {
  if (!loaded_ || showing_) {
    // While a video shows, loaded_ is false as well, so showing_ is looked at first to give the
    // right reason.
    postFailedToShow(showing_ ? "a video is already showing" : "no video is loaded");
    return;
  }
  showing_ = true;
  earned_ = false;
  // One load pays for one showing; the next show() needs another load().
  loaded_ = false;
  Engine& e = engine_;
  Engine::BuildScope build(e);
  GameObject* root = e.createObject("AnuncioMuestra");
  root->ensureRect();
  root->addComponent<Canvas>()->sortingOrder = 1100;  // above every game canvas
  GameObject* back = e.createObject("Fondo", root);
  RectTransform& backRect = back->ensureRect();
  backRect.anchorMin = {0, 0};
  backRect.anchorMax = {1, 1};
  backRect.sizeDelta = {0, 0};
  back->addComponent<Image>()->color = kBackdrop;  // takes every press under the panel
  GameObject* glow = boxAt(e, root, "Brillo", {0.5f, 0.5f}, {820, 820}, {0, 80});
  Image* glowImage = glow->addComponent<Image>();
  glowImage->color = kGlow;
  glowImage->raycastTarget = false;
  if (SpritePtr round = e.resources().loadReference("Sprites/botones/botones#botones_60")) glowImage->setSprite(round);
  auto* panel = root->addComponent<SampleAdvertPanel>();
  panel->ads = self_;
  // The panel gets its own copy, so it can keep running after the owner has gone.
  panel->options = options_;
  GameObject* art = boxAt(e, root, "Animacion", {0.5f, 0.5f}, {640, 640}, {0, 80});
  Image* artImage = art->addComponent<Image>();
  artImage->preserveAspect = true;
  artImage->raycastTarget = false;
  // Without frames the picture keeps no sprite and update() leaves out the animation but still
  // bounces it and counts down.
  if (!options_.frames.empty()) panel->frames = e.resources().loadSheet(options_.frames);
  if (!panel->frames.empty()) artImage->setSprite(panel->frames.front());
  panel->picture = artImage;
  GameObject* title = boxAt(e, root, "Titulo", {0.5f, 1}, {900, 110}, {0, -200});
  label(e, title, 50)->text = panel->lineOf(0);
  GameObject* count = boxAt(e, root, "Cuenta", {0.5f, 0}, {900, 100}, {0, 330});
  panel->countdown = label(e, count, 56);
  // The first text is set here so that the label is filled before the first update; a length of
  // 4.5 s starts at 5.
  panel->countdown->text = panel->lineOf(1) + " " + std::to_string(int(std::ceil(options_.seconds)));
  GameObject* bar = boxAt(e, root, "Barra", {0.5f, 0}, {760, 36}, {0, 240});
  bar->addComponent<Image>()->color = kBarBack;
  GameObject* barFill = e.createObject("Relleno", bar);
  RectTransform& fillRect = barFill->ensureRect();
  fillRect.anchorMin = {0, 0};
  fillRect.anchorMax = {1, 1};
  // Stretched over the whole bar; what shows of it is set by fillAmount, which update() raises
  // from 0 to 1.
  fillRect.sizeDelta = {0, 0};
  Image* fillImage = barFill->addComponent<Image>();
  fillImage->color = kBarFill;
  fillImage->type = ImageType::Filled;
  fillImage->fillMethod = FillMethod::Horizontal;
  fillImage->fillAmount = 0;
  panel->fill = fillImage;
  GameObject* close = boxAt(e, root, "BotonCerrarAnuncio", {1, 1}, {130, 130}, {-90, -90});
  Image* closeImage = close->addComponent<Image>();
  closeImage->preserveAspect = true;
  if (!options_.closePicture.empty()) closeImage->setSprite(e.resources().loadReference(options_.closePicture));
  Button* closeButton = close->addComponent<Button>();
  closeButton->targetGraphic = closeImage;
  Ref<SampleAdvertPanel> held(panel);
  closeButton->onClick.addListener([held] {
    // The reference is tested at the press, so one that comes after the panel has gone does
    // nothing.
    if (held) held->finish(true);
  });
  postOpened();
}

void SampleRewardedAds::panelEarned() {
  // At most one reward for each showing; show() clears the flag.
  if (earned_) return;
  earned_ = true;
  postRewarded(AdReward{"coins", 1});
}

void SampleRewardedAds::panelClosed(bool byPlayer) {
  (void)byPlayer;
  // Cleared before the event is posted, because load() and show() turn away calls while it is set
  // and a listener may want the next video at once.
  showing_ = false;
  postClosed();
}

}  // namespace lf::desktop
