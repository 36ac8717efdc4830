/*
 * Gates short effects and background music behind two switches kept in memory and stored through
 * ManejadorDatos. Effects requested here pass through playEffect, which reads playSound, while
 * music is paused and resumed on one AudioSource found at start. EstablecerMusica loads both
 * switches and wires the menu buttons, whose presses then run the ActivarDesactivar methods to
 * store, flip and redraw. BgMusicManager works apart from this: it keeps one music object and
 * silences later copies.
 */
#include "audio/audio_manager.h"

#include "data/manager/manejador_datos.h"
#include "platform/services/log.h"

namespace lf {
namespace {

// Stored switch values.
constexpr int kOn = 0;
// Zero means on, so stored values are compared with kOn and not tested as true or false.
constexpr int kOff = 1;

// The "on" picture of a switch pair; a button showing it is on.
constexpr std::string_view kOnPicture = "botones_12";

}  // namespace

void AudioManager::describe(TypeBuilder<AudioManager>& t) {
  // _audioMusicaFondo is not among these fields; start() finds it by object name instead.
  t.field("_audioSurprise", &AudioManager::_audioSurprise)
      .field("_audioclick", &AudioManager::_audioclick)
      .field("_audioBurbujaCorrecta", &AudioManager::_audioBurbujaCorrecta)
      .field("_audioBurbujaErronea", &AudioManager::_audioBurbujaErronea)
      .field("_audioAlBasurero", &AudioManager::_audioAlBasurero)
      .field("_audioMiau", &AudioManager::_audioMiau)
      .field("_audioMerge", &AudioManager::_audioMerge)
      .field("_spriteSounds", &AudioManager::_spriteSounds)
      .field("_spriteVibs", &AudioManager::_spriteVibs)
      .field("_imgSounds", &AudioManager::_imgSounds)
      .field("_imgVibs", &AudioManager::_imgVibs)
      .field("_imgMusic", &AudioManager::_imgMusic);
  t.operation("sonidoClick", &AudioManager::sonidoClick)
      .operation("sonidoMerge", &AudioManager::sonidoMerge)
      .operation("sonidoMiau", &AudioManager::sonidoMiau)
      .operation("sonidoBurbujaErronea", &AudioManager::sonidoBurbujaErronea)
      .operation("sonidoaudioAlBasurero", &AudioManager::sonidoaudioAlBasurero)
      .operation("sonidoBurbujaCorrecta", &AudioManager::sonidoBurbujaCorrecta)
      .operation("surprise", &AudioManager::surprise)
      .operation("ActivarDesactivarSonido", &AudioManager::ActivarDesactivarSonido)
      .operation("ActivarDesactivarMusica", &AudioManager::ActivarDesactivarMusica)
      .operation("ActivarDesactivarVibs", &AudioManager::ActivarDesactivarVibs)
      .operation("pauseMusic", &AudioManager::pauseMusic)
      .operation("CambiarImgSounds", &AudioManager::CambiarImgSounds)
      .operation("CambiarImgMusic", &AudioManager::CambiarImgMusic)
      .operation("CambiarImgVibs", &AudioManager::CambiarImgVibs);
  t.looksUp(kBackgroundMusic);
}

void AudioManager::awake() { claimInstance(Survive::Yes); }

void AudioManager::start() {
  if (GameObject* music = lookUp(kBackgroundMusic)) _audioMusicaFondo = music->getComponent<AudioSource>();
  if (!_audioMusicaFondo) log::warn("AudioManager: the scene has no music (\"backgroundMusic\" with a sound)");
  playMusic = ManejadorDatos::Instance().obtenerMusica() == kOn;
  // Only a stored "off" needs action here; when music is on, the source is left as the scene set
  // it.
  if (!playMusic && _audioMusicaFondo) _audioMusicaFondo->pause();
}

// The switch is read when a sound is asked for, so turning sounds off blocks later ones but does
// not cut one already playing. A source that is not set is skipped.
void AudioManager::playEffect(const Ref<AudioSource>& source) {
  if (!playSound || !source) return;
  source->play();
}

void AudioManager::sonidoClick() { playEffect(_audioclick); }
void AudioManager::sonidoMerge() { playEffect(_audioMerge); }
void AudioManager::sonidoMiau() { playEffect(_audioMiau); }
void AudioManager::sonidoBurbujaErronea() { playEffect(_audioBurbujaErronea); }
void AudioManager::sonidoaudioAlBasurero() { playEffect(_audioAlBasurero); }
void AudioManager::sonidoBurbujaCorrecta() { playEffect(_audioBurbujaCorrecta); }
void AudioManager::surprise() { playEffect(_audioSurprise); }

void AudioManager::ActivarDesactivarSonido() {
  // The new value is stored before the flip, so playSound still holds the old state here: true
  // stores kOff (1) and then becomes false.
  ManejadorDatos::Instance().establecersonido(playSound ? kOff : kOn);
  playSound = !playSound;
  CambiarImgSounds();
}

void AudioManager::ActivarDesactivarMusica() {
  if (!playMusic) {
    ManejadorDatos::Instance().establecerMusica(kOn);
    playMusic = true;
    if (_audioMusicaFondo) {
      // Paused music resumes, idle music starts, and music already playing is left alone.
      if (_audioMusicaFondo->isPaused()) _audioMusicaFondo->unPause();
      else if (!_audioMusicaFondo->isPlaying()) _audioMusicaFondo->play();
    }
  } else {
    ManejadorDatos::Instance().establecerMusica(kOff);
    if (_audioMusicaFondo) _audioMusicaFondo->pause();
    playMusic = false;
  }
  CambiarImgMusic();
}

// The sound and music pictures follow the switch they show, so a picture can
// never contradict the state, however often it is asked for.
void AudioManager::CambiarImgSounds() { showSwitch(_imgSounds.get(), _spriteSounds, playSound); }
void AudioManager::CambiarImgMusic() { showSwitch(_imgMusic.get(), _spriteSounds, playMusic); }
// Vibration has no state: its picture flips on every press.
void AudioManager::CambiarImgVibs() { flip(_imgVibs.get(), _spriteVibs); }

void AudioManager::showSwitch(Image* image, const std::vector<SpritePtr>& pair, bool on) {
  if (!image || pair.size() < 2) return;
  image->setSprite(pair[on ? 0 : 1]);
}

void AudioManager::flip(Image* image, const std::vector<SpritePtr>& pair) {
  if (!image || pair.size() < 2) return;
  // With no state to read, the shown picture's name decides: "botones_12" leads to pair[1], while
  // another picture or none leads to pair[0].
  bool showsOn = image->sprite && image->sprite->name == kOnPicture;
  image->setSprite(pair[showsOn ? 1 : 0]);
}

void AudioManager::bindSwitch(Image* image, void (AudioManager::*changePicture)(),
                              void (AudioManager::*toggle)()) {
  if (!image) return;
  Button* button = image->gameObject().getComponent<Button>();
  if (!button) return;
  // Clearing first keeps repeated menu set-ups from stacking listeners; with two toggles on one
  // button, a press would flip the switch twice and change nothing.
  button->onClick.removeAllListeners();
  // The instance is looked up at each press, so a listener does nothing when there is no manager.
  // This one redraws the current state, then the toggle added below flips it and redraws, so the
  // picture left showing is the toggle's.
  button->onClick.addListener([changePicture] {
    if (AudioManager* self = Instance()) (self->*changePicture)();
  });
  button->onClick.addListener([toggle] {
    if (AudioManager* self = Instance()) (self->*toggle)();
  });
}

void AudioManager::EstablecerMusica(Image* musicButtonImage, Image* soundButtonImage) {
  _imgMusic = musicButtonImage;
  _imgSounds = soundButtonImage;
  ManejadorDatos& datos = ManejadorDatos::Instance();
  playSound = datos.obtenerSonido() == kOn;
  playMusic = datos.obtenerMusica() == kOn;
  if (!playMusic) {
    log::info("se deberia de quitar la musica");
    if (_audioMusicaFondo) _audioMusicaFondo->pause();
  } else if (_audioMusicaFondo && !_audioMusicaFondo->isPlaying()) {
    if (_audioMusicaFondo->isPaused()) _audioMusicaFondo->unPause();
    else _audioMusicaFondo->play();
  }
  // The pictures are drawn after both switches are loaded, since showSwitch picks pair[0] or
  // pair[1] from them.
  CambiarImgMusic();
  CambiarImgSounds();
  bindSwitch(musicButtonImage, &AudioManager::CambiarImgMusic, &AudioManager::ActivarDesactivarMusica);
  bindSwitch(soundButtonImage, &AudioManager::CambiarImgSounds, &AudioManager::ActivarDesactivarSonido);
}

void BgMusicManager::awake() {
  if (claimInstance(Survive::Yes)) return;
  // A later scene's own music object: it goes at the end of the frame, and
  // must not be heard meanwhile.
  for (AudioSource* source : gameObject().getComponents<AudioSource>()) {
    // Clearing playOnAwake holds back a source that has not started yet, and stop() covers one
    // that already has.
    source->playOnAwake = false;
    source->stop();
  }
}

void registerAudioBehaviours() {
  registerBehaviour<AudioManager>();
  registerBehaviour<BgMusicManager>();
}

}  // namespace lf
