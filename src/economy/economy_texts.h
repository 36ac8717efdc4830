#pragma once
// The language record the economy's panels write their texts from: the
// main scene's current language, else English.

#include "i18n/idioma.h"

namespace lf {

const IDIOMA& economyTexts();

}  // namespace lf
