#pragma once
// The one place that plays the game's short sounds, keeps the background
// music playing or paused, and holds the sound and music switches (stored,
// 1 = off, 0 = on) with the on/off pictures of their main-menu buttons.
// Survives scene changes; a second copy destroys itself.

#include <string>
#include <vector>

#include "platform/core/core.h"

namespace lf {

class AudioManager : public SingleInstance<AudioManager> {
  LF_BEHAVIOUR(AudioManager)

 public:
  static void describe(TypeBuilder<AudioManager>& t);

  // The music's object, which comes with the scene.
  static constexpr ObjectName kBackgroundMusic = ObjectName::inScene("backgroundMusic");

  // The sound sources, set in the scene data.
  Ref<AudioSource> _audioSurprise, _audioclick, _audioBurbujaCorrecta, _audioBurbujaErronea, _audioAlBasurero,
      _audioMiau, _audioMerge;
  // Found on the scene object "backgroundMusic" when the manager starts.
  Ref<AudioSource> _audioMusicaFondo;
  bool playSound = true;
  bool playMusic = true;
  // [0] the "on" picture ("botones_12"), [1] the "off" picture.
  std::vector<SpritePtr> _spriteSounds;
  std::vector<SpritePtr> _spriteVibs;
  Ref<Image> _imgSounds, _imgVibs, _imgMusic;

  Image* ImgSounds() const { return _imgSounds.get(); }
  Image* ImgVibs() const { return _imgVibs.get(); }
  Image* ImgMusic() const { return _imgMusic.get(); }

  // Sounds: each restarts its source, and plays only while sounds are on.
  void sonidoClick();
  void sonidoMerge();
  void sonidoMiau();
  void sonidoBurbujaErronea();
  void sonidoaudioAlBasurero();
  void sonidoBurbujaCorrecta();
  void surprise();

  void ActivarDesactivarSonido();
  void ActivarDesactivarMusica();
  void ActivarDesactivarVibs() {}
  void pauseMusic() {}
  void CambiarImgSounds();
  void CambiarImgMusic();
  void CambiarImgVibs();

  // Main-menu set-up, given the menu's music and sound button pictures: reads
  // the stored switches, pauses or plays the music, shows the pictures of the
  // stored state and binds the two buttons to their switches.
  void EstablecerMusica(Image* musicButtonImage, Image* soundButtonImage);

  void awake() override;
  void start() override;

 private:
  void playEffect(const Ref<AudioSource>& source);
  // Shows picture 0 (on) or 1 (off) of `pair` on `image`.
  static void showSwitch(Image* image, const std::vector<SpritePtr>& pair, bool on);
  static void flip(Image* image, const std::vector<SpritePtr>& pair);
  static void bindSwitch(Image* image, void (AudioManager::*changePicture)(), void (AudioManager::*toggle)());
};

// Keeps the background music's object alive across scene changes, so the
// music runs on without a break. A second copy destroys itself.
// Put it before the music's audio source on the object: a second copy then
// silences that source before it can start.
class BgMusicManager : public SingleInstance<BgMusicManager> {
  LF_BEHAVIOUR(BgMusicManager)

 public:
  void awake() override;
};

void registerAudioBehaviours();

}  // namespace lf
