#pragma once
// Two rewards of the main menu on the dress-up screen's reward and
// magic-word panels: the daily free gift (one item of the wings or bags
// packs not owned yet, once the daily-gift clock ran out) and the magic
// word, which opens the free dress pack. The word is the setting
// "magic_word" of settings.ini; surrounding spaces and letter case do not
// matter.

#include <string>

#include "platform/core/core.h"

namespace lf {

class ControlJuego;

class ControlFreeItems : public SingleInstance<ControlFreeItems> {
  LF_BEHAVIOUR(ControlFreeItems)

 public:
  static void describe(TypeBuilder<ControlFreeItems>& t);
  static constexpr const char* kMagicWordSetting = "magic_word";
  static constexpr const char* kMagicWordDefault = "purrfect";
  static constexpr const char* kGiftPacks[2] = {"paquete_alasqv", "paquete_bolsaqv"};

  Ref<ControlJuego> _cj;

  // The accepted word (the setting, else the default).
  static std::string realMagicWord();
  // Whether `typed` is the magic word.
  static bool isMagicWord(const std::string& typed);

  void AbrirRegaloDiarioGratis();
  void MostrarItemDesbloqueadoGratis();
  void cerrarPanelFreeGift();
  void openinfoMagicWord();
  // The confirm button and Enter in the field.
  void enterMagicWord();
  void cerrar();

  void start() override;
  void awake() override;
  // The time left counts down live while the reward panel shows it.
  void update() override;

 private:
  void giftLook(bool gift);
  std::string timeLeftText() const;
  bool showingTimeLeft_ = false;
};

}  // namespace lf
