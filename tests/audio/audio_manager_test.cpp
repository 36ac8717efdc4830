// The audio manager over the silent backend: stored switches, effects gated
// by the sound switch, music that survives scene changes, and button pictures
// that always show the state.

#include "audio/audio_manager.h"

#include <gtest/gtest.h>

#include "data/manager/manejador_datos.h"
#include "platform/services/log.h"
#include "platform/store/memory_store.h"

namespace lf {
namespace {

// The fixture runs the engine over an in-memory store and a silent backend that records the clips
// it was asked to play. Both of its scenes are built by the same function, so every scene change
// brings a second manager and a second music object that must give way to the first. Tests open
// the menu by handing the music and sound pictures to the manager, press the buttons, and then
// compare the stored switches, the music's voice, the played list and the pictures. In the store 0
// means on and 1 means off.
SpritePtr picture(const std::string& name) {
  auto pixels = std::make_shared<PixelImage>();
  pixels->width = pixels->height = 1;
  pixels->rgba = {255, 255, 255, 255};
  return makeSprite(name, pixels);
}

class AudioManagerTest : public ::testing::Test {
 protected:
  // Declared before the data manager, which is built on it: members are constructed in this order
  // and destroyed in reverse, so the store outlives its user.
  MemoryStore store;
  ManejadorDatos datos{store};
  Engine engine;
  // Only looks at the backend, which the engine owns once SetUp has moved it in; the pointer is
  // taken before the move because the unique_ptr is empty afterwards.
  SilentAudioBackend* audio = nullptr;
  const SpritePtr on = picture("botones_12");
  const SpritePtr off = picture("botones_13");
  // These two point at the buttons of the scene built last, since buildScene overwrites them at
  // every load. After a scene change openMenu has to run again before the manager knows the new
  // ones.
  Image* musicImage = nullptr;
  Image* soundImage = nullptr;

  void SetUp() override {
    log::setStderr(false);
    registerAudioBehaviours();
    auto backend = std::make_unique<SilentAudioBackend>();
    audio = backend.get();
    engine.setAudio(std::move(backend));
    // Both scenes carry their own manager and music, as every scene of the game does.
    for (int index : {0, 1}) {
      engine.scenes().add(index, index == 0 ? "main" : "bubbles", [this](Engine& e) { buildScene(e); });
    }
    ASSERT_TRUE(engine.scenes().loadNow(0));
    engine.frame(0.02f);
  }

  void buildScene(Engine& e) {
    GameObject* music = e.createObject("backgroundMusic");
    music->addComponent<BgMusicManager>();
    auto* source = music->addComponent<AudioSource>();
    source->clip = "music";
    source->loop = true;
    source->playOnAwake = true;

    GameObject* manager = e.createObject("AudioManager");
    auto* am = manager->addComponent<AudioManager>();
    // Pairs each effect field of the manager with its clip and gives each its own child object and
    // source. The clip name is also what timesPlayed looks for, so a field tied to the wrong clip
    // shows up in the counts.
    for (auto [field, clip] : std::initializer_list<std::pair<Ref<AudioSource> AudioManager::*, const char*>>{
             {&AudioManager::_audioclick, "click"}, {&AudioManager::_audioSurprise, "surprise"},
             {&AudioManager::_audioMerge, "merge"}, {&AudioManager::_audioMiau, "meow"},
             {&AudioManager::_audioBurbujaCorrecta, "bubble_right"},
             {&AudioManager::_audioBurbujaErronea, "bubble_wrong"}, {&AudioManager::_audioAlBasurero, "bin"}}) {
      GameObject* holder = e.createObject(std::string("sfx_") + clip, manager);
      auto* s = holder->addComponent<AudioSource>();
      s->clip = clip;
      am->*field = s;
    }
    // The picture for "on" comes first and the one for "off" second in both lists; swapped, every
    // picture check below would see the opposite state.
    am->_spriteSounds = {on, off};
    am->_spriteVibs = {on, off};

    musicImage = menuButton(e, "btnMusica");
    soundImage = menuButton(e, "btnSonido");
    // The vibration picture is set on the manager directly, while the other two reach it through
    // openMenu.
    am->_imgVibs = menuButton(e, "btnVibracion");
  }

  Image* menuButton(Engine& e, const std::string& name) {
    GameObject* o = e.createObject(name);
    auto* image = o->addComponent<Image>();
    image->sprite = on;  // the scene shows every switch "on" at first
    o->addComponent<Button>()->targetGraphic = image;
    return image;
  }

  AudioManager& manager() { return *AudioManager::Instance(); }
  // Looked up by name at each call, so after a scene change it finds the object that survived and
  // not a stale pointer.
  AudioSource& music() { return *engine.find("backgroundMusic")->getComponent<AudioSource>(); }
  // The main menu's start.
  void openMenu() { manager().EstablecerMusica(musicImage, soundImage); }
  // Goes through the Button and not through the manager, so a press also proves that the switch
  // was wired to that button.
  void press(Image* image) { image->gameObject().getComponent<Button>()->press(); }
  int timesPlayed(const std::string& clip) {
    return static_cast<int>(std::count(audio->played().begin(), audio->played().end(), clip));
  }
};

TEST_F(AudioManagerTest, FirstStartStoresBothSwitchesOnAndPlays) {
  openMenu();
  EXPECT_EQ(store.getInt("ESTA_BLECER_SONIDO"), 0);
  EXPECT_EQ(store.getInt("ESTA_BLECER_MUSICA"), 0);
  EXPECT_TRUE(music().isPlaying());
  manager().sonidoClick();
  manager().surprise();
  EXPECT_EQ(timesPlayed("click"), 1);
  EXPECT_EQ(timesPlayed("surprise"), 1);
  EXPECT_EQ(musicImage->sprite, on);
  EXPECT_EQ(soundImage->sprite, on);
}

TEST_F(AudioManagerTest, SoundsOffSilencesEveryEffectButNotTheMusic) {
  openMenu();
  press(soundImage);
  EXPECT_EQ(store.getInt("ESTA_BLECER_SONIDO"), 1);
  EXPECT_EQ(soundImage->sprite, off);
  // Taken after the press, so a sound made by the press itself is not counted. The total is
  // compared, not the count of one clip, so an effect playing under another name would be noticed
  // too.
  int before = static_cast<int>(audio->played().size());
  AudioManager& m = manager();
  for (auto play : {&AudioManager::sonidoClick, &AudioManager::sonidoMerge, &AudioManager::sonidoMiau,
                    &AudioManager::sonidoBurbujaErronea, &AudioManager::sonidoaudioAlBasurero,
                    &AudioManager::sonidoBurbujaCorrecta, &AudioManager::surprise}) {
    (m.*play)();
  }
  EXPECT_EQ(static_cast<int>(audio->played().size()), before);
  EXPECT_TRUE(music().isPlaying());

  press(soundImage);
  EXPECT_EQ(store.getInt("ESTA_BLECER_SONIDO"), 0);
  m.sonidoMerge();
  // Exactly one: the call made while the sound was off was neither played nor saved for later.
  EXPECT_EQ(timesPlayed("merge"), 1);
}

TEST_F(AudioManagerTest, MusicOffStaysOffAcrossAMinigameAndBack) {
  openMenu();
  // The voice is remembered before the music is switched off; finding the same one at the end
  // tells resuming from starting anew.
  VoiceId voice = music().voice();
  press(musicImage);
  EXPECT_EQ(store.getInt("ESTA_BLECER_MUSICA"), 1);
  EXPECT_FALSE(music().isPlaying());
  EXPECT_EQ(musicImage->sprite, off);

  AudioManager* first = AudioManager::Instance();
  for (int scene : {1, 0}) {
    ASSERT_TRUE(engine.scenes().loadNow(scene));
    engine.frame(0.02f);
    EXPECT_EQ(AudioManager::Instance(), first) << "the first manager is kept";
    // Each load has just built another manager and another music object, so a count of one means
    // that the newcomer was removed, and the pointer check above tells which of the two stayed.
    EXPECT_EQ(engine.findObjectsOfType<AudioManager>().size(), 1u);
    EXPECT_EQ(engine.findObjectsOfType<BgMusicManager>().size(), 1u);
  }
  openMenu();  // the new menu's buttons
  EXPECT_EQ(musicImage->sprite, off);
  EXPECT_FALSE(music().isPlaying());
  EXPECT_EQ(music().voice(), voice);

  press(musicImage);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_EQ(music().voice(), voice) << "the music resumes instead of starting again";
  EXPECT_EQ(musicImage->sprite, on);
}

TEST_F(AudioManagerTest, MusicKeepsPlayingAcrossScenesWithoutRestarting) {
  openMenu();
  VoiceId voice = music().voice();
  // The count is taken after the menu opens, so the test does not depend on how often the music
  // was started before.
  int started = timesPlayed("music");
  for (int scene : {1, 0, 1}) {
    ASSERT_TRUE(engine.scenes().loadNow(scene));
    engine.frame(0.02f);
  }
  EXPECT_TRUE(music().isPlaying());
  EXPECT_EQ(music().voice(), voice);
  EXPECT_EQ(timesPlayed("music"), started) << "a later scene's music object is never heard";
  // One voice in all: a second music object that had slipped through would make it two.
  EXPECT_EQ(audio->playingCount(), 1);
}

TEST_F(AudioManagerTest, PicturesNeverContradictTheSwitches) {
  openMenu();
  // Pictures asked for out of turn (a second binding, a repeated call).
  for (int i = 0; i < 3; ++i) {
    manager().CambiarImgMusic();
    manager().CambiarImgSounds();
    EXPECT_EQ(musicImage->sprite, on);
    EXPECT_EQ(soundImage->sprite, on);
  }
  press(musicImage);
  manager().CambiarImgMusic();
  EXPECT_EQ(musicImage->sprite, off);
  EXPECT_EQ(store.getInt("ESTA_BLECER_MUSICA"), 1);
}

TEST_F(AudioManagerTest, StoredSwitchesAreReadWhenTheMenuOpens) {
  // Written after SetUp has loaded the scene but before openMenu, so the test passes only if
  // opening the menu reads the store.
  store.setInt("ESTA_BLECER_SONIDO", 1);
  store.setInt("ESTA_BLECER_MUSICA", 1);
  // Has to exist before openMenu, or the line logged there would be missed.
  log::Capture capture;
  openMenu();
  EXPECT_FALSE(manager().playSound);
  EXPECT_FALSE(music().isPlaying());
  EXPECT_EQ(musicImage->sprite, off);
  EXPECT_EQ(soundImage->sprite, off);
  EXPECT_TRUE(capture.contains("se deberia de quitar la musica"));
}

TEST_F(AudioManagerTest, VibrationPictureFlipsAndStoresNothing) {
  Image* vibs = manager()._imgVibs.get();
  // Unlike the music and sound pictures, this one flips at each call: two calls bring it back to
  // "on".
  manager().CambiarImgVibs();
  EXPECT_EQ(vibs->sprite, off);
  manager().CambiarImgVibs();
  EXPECT_EQ(vibs->sprite, on);
  EXPECT_TRUE(store.keys().empty() || !store.has("vibracion"));
}

}  // namespace
}  // namespace lf
