/*
 * Turns a category and an index into a full Item: its name, theme, place within its group and
 * colours. Free items go straight to the everyday palette. Catalogue items are first located by
 * walking the category's list of group sizes, and the group's label then gives the theme that
 * selects the colours. catalogueCount adds up the same lists, so the order and sizes of the groups
 * define what an index means.
 */
#include "clothes/kit/catalogue.h"

#include <cmath>
#include <utility>
#include <vector>

namespace artgen::clothes {
namespace s = style;

namespace {

using Groups = std::vector<std::pair<const char*, int>>;

// Catalogue groups per category, in the order their indices run.
const Groups& groupsOf(std::string_view category) {
  // These tables are built on first use and live until the program ends, so the returned reference
  // stays valid. An unlisted category gets the empty list, which makes catalogueCount return 0.
  static const Groups none;
  static const Groups fiveWorlds{{"PastelGoth", 10}, {"Asian", 10}, {"Cyberpunk", 10}, {"RockStar", 10}, {"Princess", 10}};
  static const Groups pantalones{{"PastelGoth", 10}, {"Asian", 10}, {"Cyberpunk", 10}, {"Princess", 10}};
  static const Groups sueter{{"PastelGoth", 5}, {"Asian", 5}, {"Cyberpunk", 10}, {"RockStar", 10}, {"Princess", 10}};
  static const Groups falda{{"PastelGoth", 10}, {"Asian", 5}, {"RockStar", 10}};
  // Here index 34 falls in the fourth group, which starts at 30, and becomes its variant 4. The
  // last five, 50 to 54, form the fifth group.
  static const Groups vestido{{"Asian", 10}, {"Cyberpunk", 10}, {"RockStar", 10}, {"paquete_vestidoqv", 20}, {"paquete_vestido_freeqv", 5}};
  static const Groups collar{{"PastelGoth", 10}};
  static const Groups calcetines{{"PastelGoth", 5}, {"Asian", 10}, {"RockStar", 5}};
  static const Groups lentes{{"Cyberpunk", 10}, {"RockStar", 5}};
  static const Groups bolsa{{"paquete_bolsaqv", 20}};
  if (category == "zapatos" || category == "camiseta" || category == "gorro") return fiveWorlds;
  if (category == "pantalones") return pantalones;
  if (category == "sueter") return sueter;
  if (category == "falda") return falda;
  if (category == "vestido") return vestido;
  if (category == "collar") return collar;
  if (category == "calcetines") return calcetines;
  if (category == "lentes") return lentes;
  if (category == "bolsa") return bolsa;
  return none;
}

// The fallback is what gives paquete_vestidoqv and paquete_bolsaqv their Sweet theme, so a new
// label without a line here ends up Sweet too.
Theme themeOfLabel(std::string_view label) {
  if (label == "PastelGoth") return Theme::PastelGoth;
  if (label == "Asian") return Theme::Asian;
  if (label == "Cyberpunk") return Theme::Cyberpunk;
  if (label == "RockStar") return Theme::RockStar;
  if (label == "Princess") return Theme::Princess;
  if (label == "paquete_vestido_freeqv") return Theme::Fairy;
  return Theme::Sweet;
}

// Everyday pastel choices for free items: a main colour and a friendly second one.
void everydayColours(Item& it) {
  using P = s::Pastel;
  static const P mains[] = {P::Pink, P::Sky, P::Lemon, P::Mint, P::Lavender, P::Peach, P::Cream,
                            P::Coral, P::Aqua, P::Lilac, P::Rose, P::Sage, P::Navy, P::Berry,
                            P::Cocoa, P::Charcoal};
  static const P seconds[] = {P::Cream, P::Pink, P::Sky, P::Lavender, P::Mint, P::Lemon};
  Rng rng(seedOf(it.name));
  // Spread the palette evenly across the category, with a per-category offset.
  const int offset = static_cast<int>(seedOf(it.category) % 16);
  // 7 has no common factor with the 16 colours, so 16 neighbouring indices get 16 different mains.
  // The index soon passes the table's end and relies on pick to wrap it. With offset 0, index 1
  // takes entry 7, Coral, and for the accent entry 12, Navy.
  it.main = s::pastel(pick(mains, it.index * 7 + offset));
  it.second = s::pastel(pick(seconds, it.index * 5 + offset + rng.below(3)));
  // Several colours are in both lists, so the second can match the main; white then keeps the two
  // apart.
  if (it.second.r == it.main.r && it.second.g == it.main.g) it.second = s::kWhite;
  it.accent = s::pastel(pick(mains, it.index * 7 + offset + 5));
  it.metal = s::hex(0xf2c76b);
  it.glow = s::hex(0xffffff);
  it.dark = s::darker(it.main, 0.5);
}

void themeColours(Item& it) {
  Rng rng(seedOf(it.name));
  const int k = it.variant;
  switch (it.theme) {
    case Theme::PastelGoth: case Theme::Asian: case Theme::Cyberpunk: case Theme::RockStar:
    case Theme::Princess: {
      // The subtraction needs the five world themes to be numbered 1 to 5, in the same order as
      // s::World and the rows of the tables below.
      const int w = static_cast<int>(it.theme) - 1;
      const s::WorldPalette& p = s::palette(static_cast<s::World>(w));
      // Ten cloth pairings per world, drawn from its palette and a few friends of it,
      // so the ten items of a world differ while clearly belonging together.
      static const uint32_t mains[5][10] = {
          {0x3b3042, 0xc9b6f2, 0xffb7d5, 0x2a2431, 0xece4f4, 0xb8f0dc, 0x3b3042, 0xff9ecf, 0x5b4a6b, 0xd7d2e0},
          {0xd94a4a, 0xfff0dc, 0x2e2a45, 0xf7b9c9, 0x7fd1b0, 0xd94a4a, 0x3d4a8a, 0xfff0dc, 0xc7b4e8, 0xf3c04f},
          {0x2b2f5a, 0x141629, 0x27e3f0, 0xff3fa6, 0x2b2f5a, 0xb9c4d6, 0x3a2a5e, 0x141629, 0x1f2a44, 0xff3fa6},
          {0x2d2a2e, 0xd6334a, 0x151316, 0x4a6fa5, 0x2d2a2e, 0x6b3fa0, 0xf2f2f2, 0x151316, 0xd6334a, 0x3a3a44},
          {0xffc2dc, 0xb3e5ff, 0xfff6fb, 0xd9c7ff, 0xffc2dc, 0xc9f5e3, 0xfff0b8, 0xf7a8cf, 0xb3e5ff, 0xd9c7ff}};
      static const uint32_t seconds[5][10] = {
          {0xff9ecf, 0x3b3042, 0x3b3042, 0xc9b6f2, 0x3b3042, 0x3b3042, 0xb8f0dc, 0x2a2431, 0xffb7d5, 0x3b3042},
          {0xf3c04f, 0xd94a4a, 0xd94a4a, 0xfff0dc, 0xfff0dc, 0x2e2a45, 0xf7b9c9, 0x7fd1b0, 0xfff0dc, 0xd94a4a},
          {0x27e3f0, 0xff3fa6, 0x141629, 0x141629, 0xc6ff4a, 0x27e3f0, 0x7dffea, 0xff3fa6, 0x27e3f0, 0x2b2f5a},
          {0xd6334a, 0x151316, 0xffd54a, 0x2d2a2e, 0xf2f2f2, 0x151316, 0x2d2a2e, 0xd6334a, 0xf2f2f2, 0xffd54a},
          {0xfff6fb, 0xfff6fb, 0xffc2dc, 0xfff6fb, 0xd9c7ff, 0xfff6fb, 0xffc2dc, 0xfff6fb, 0xd9c7ff, 0xb3e5ff}};
      static const uint32_t glows[5][4] = {{0xe6a8ff, 0xff9ecf, 0xb8f0dc, 0xc9b6f2},
                                           {0x7fd1b0, 0xf3c04f, 0xf7b9c9, 0xd94a4a},
                                           {0x27e3f0, 0xff3fa6, 0xc6ff4a, 0x7dffea},
                                           {0xffd54a, 0xd6334a, 0xf2f2f2, 0x8fd3ff},
                                           {0xb3e5ff, 0xffb3d9, 0xd9c7ff, 0xfff0b8}};
      it.main = s::hex(mains[w][k % 10]);
      it.second = s::hex(seconds[w][k % 10]);
      it.glow = s::hex(glows[w][k % 4]);
      it.accent = p.accent;
      // When the accent is close to the main colour, with channel differences adding up to less
      // than 0.3, the glow replaces it so that accents stand out.
      if (std::abs(it.accent.r - it.main.r) + std::abs(it.accent.g - it.main.g) + std::abs(it.accent.b - it.main.b) < 0.3)
        it.accent = it.glow;
      it.metal = p.metal;
      it.dark = p.dark;
      // A small per-item nudge keeps repeats of a colour from looking identical.
      it.main = s::mix(it.main, rng.chance(0.5) ? s::kWhite : it.dark, rng.range(0.0, 0.08));
      break;
    }
    case Theme::Sweet: {
      using P = s::Pastel;
      static const P mains[] = {P::Pink, P::Lavender, P::Sky, P::Mint, P::Peach, P::Lemon, P::Rose, P::Aqua, P::Lilac, P::Coral};
      static const P seconds[] = {P::Cream, P::Sky, P::Pink, P::Lavender, P::Lemon};
      it.main = s::pastel(pick(mains, k));
      // Steps of 3 through five colours visit them all: variants 0, 1 and 2 take entries 1, 4 and
      // 2.
      it.second = s::pastel(pick(seconds, k * 3 + 1));
      it.accent = s::pastel(pick(mains, k + 4));
      it.metal = s::hex(0xf2c76b);
      it.glow = s::hex(0xfff4fb);
      it.dark = s::darker(it.main, 0.45);
      break;
    }
    case Theme::Fairy: {
      static const uint32_t mains[] = {0xbfe9ff, 0xffd1ec, 0xd9ccff, 0xc9f5d9, 0xfff0b8};
      it.main = s::hex(pick(mains, k));
      it.second = s::hex(0xffffff, 1);
      it.accent = s::hex(pick(mains, k + 2));
      it.metal = s::hex(0xf5d77a);
      it.glow = s::hex(0xffffff);
      it.dark = s::darker(it.main, 0.45);
      break;
    }
    case Theme::Everyday: everydayColours(it); break;
  }
}

}  // namespace

int catalogueCount(std::string_view category) {
  int n = 0;
  for (const auto& g : groupsOf(category)) n += g.second;
  return n;
}

Item itemFor(std::string_view category, bool catalogue, int index) {
  Item it;
  it.category = std::string(category);
  it.catalogue = catalogue;
  it.index = index;
  // The name must be set before the colours are chosen, because it seeds them. It also tells the
  // two kinds apart: gorroCompra_3 against gorro_3.
  it.name = it.category + (catalogue ? "Compra_" : "_") + std::to_string(index);
  if (!catalogue) {
    it.theme = Theme::Everyday;
    it.variant = index;
    it.groupSize = 1 << 20;
    everydayColours(it);
    return it;
  }
  int start = 0;
  for (const auto& [label, count] : groupsOf(category)) {
    // start is the first index of the current group, so the first group that ends beyond index is
    // the right one. An index past the last group leaves theme, variant and groupSize at the Item
    // defaults.
    if (index < start + count) {
      it.theme = themeOfLabel(label);
      it.variant = index - start;
      it.groupSize = count;
      break;
    }
    start += count;
  }
  themeColours(it);
  return it;
}

}  // namespace artgen::clothes
