/*
 * Builds preview pictures of dressed characters from sheets on disk. A look maps categories to
 * item names and tints; it is either fixed or drawn at random from the sheets found in the assets
 * folder. Composing it walks the layer order from bottom to top, loads each category's sheet,
 * multiplies in its tint and paints it through one scaled view. Category names tie everything
 * together: they are the folder names, the prefixes of item names and the keys of both maps. The
 * finished images can then be resampled or joined into a strip.
 */
#include "core/look.h"

#include <algorithm>
#include <cmath>

#include "core/art.h"
#include "core/random.h"
#include "core/surface.h"

namespace artgen {
namespace {

namespace fs = std::filesystem;

// Looks for the JSON index alone. The error_code overload makes a path that can't be queried count
// as absent instead of throwing.
bool sheetExists(const fs::path& assets, const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(assets / (path + ".json"), error);
}

std::string itemSheet(const std::string& category, const std::string& item) {
  return "Sprites/" + category + "/" + item;
}

// Every item of a category under `assets` (free and catalogue), sorted by name.
std::vector<std::string> itemsOf(const fs::path& assets, const std::string& category) {
  std::vector<std::string> items;
  std::error_code error;
  const fs::path folder = assets / "Sprites" / category;
  if (!fs::is_directory(folder, error)) return items;
  for (const auto& file : fs::directory_iterator(folder, error)) {
    if (file.path().extension() != ".json") continue;
    const std::string stem = file.path().stem().string();
    // For "falda" this keeps falda_0 and faldaCompra_3 and leaves out sheets with other stems.
    if (stem.starts_with(category + "_") || stem.starts_with(category + "Compra_")) {
      items.push_back(stem);
    }
  }
  // Directory order is unspecified, so sorting keeps indexed picks repeatable. The order is
  // textual: falda_10 comes before falda_2.
  std::sort(items.begin(), items.end());
  return items;
}

// Multiplies each colour channel by the tint and keeps alpha: a channel of 200 under a tint of 133
// becomes 200 * 133 / 255 = 104. As a tint never exceeds 255, channels can only shrink and stay
// valid premultiplied values. White changes nothing, hence the early return.
void tintPicture(Picture& picture, Tint tint) {
  if (tint.r == 255 && tint.g == 255 && tint.b == 255) return;
  for (uint32_t& p : picture.pixels) {
    const uint32_t r = ((p >> 16) & 0xff) * tint.r / 255;
    const uint32_t g = ((p >> 8) & 0xff) * tint.g / 255;
    const uint32_t b = (p & 0xff) * tint.b / 255;
    p = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
  }
}

}  // namespace

const std::vector<std::string>& layerOrder() {
  static const std::vector<std::string> order = {
      "alas",       "cabelloAtras", "colitas", "cuerpo",   "calcetines",    "zapatos",
      "pantalones", "falda",        "camiseta", "vestido", "sueter",        "bolsa",
      "manos",      "collar",       "boca",     "cachetes", "ojos",         "cejas",
      "orejas",     "cabelloFrente", "lentes",  "aretes",   "cuernos",      "gorro"};
  return order;
}

// "sueter" is not listed here although it can carry a tint; composeLook handles that case itself.
bool isColourable(const std::string& category) {
  static const std::vector<std::string> colourable = {
      "cuerpo", "cejas", "cabelloFrente", "cabelloAtras", "colitas", "alas", "cuernos", "manos"};
  return std::find(colourable.begin(), colourable.end(), category) != colourable.end();
}

Look defaultLook() {
  Look look;
  look.items = {{"cuerpo", "cuerpo_0"},   {"ojos", "ojos_87"},   {"boca", "boca_0"},
                {"cachetes", "cachetes_20"}, {"cejas", "cejas_36"}, {"cabelloFrente", "cabelloFrente_0"},
                {"orejas", "orejas_0"}};
  return look;
}

// Starts from the default look, so the body, mouth, cheeks, brows and ears stay, while the front
// hair and eyes are replaced.
Look exampleLook() {
  Look look = defaultLook();
  for (const auto& [category, item] :
       std::vector<std::pair<std::string, std::string>>{{"cabelloFrente", "cabelloFrente_20"},
                                                        {"colitas", "colitas_4"},
                                                        {"ojos", "ojos_86"},
                                                        {"collar", "collar_3"},
                                                        {"aretes", "aretes_6"},
                                                        {"gorro", "gorro_1"},
                                                        {"camiseta", "camiseta_0"},
                                                        {"falda", "falda_22"},
                                                        {"calcetines", "calcetines_27"},
                                                        {"zapatos", "zapatos_15"}}) {
    look.items[category] = item;
  }
  const Tint skin{253, 237, 223}, pink{255, 133, 208};
  look.tints = {{"cuerpo", skin}, {"manos", skin}, {"sueter", skin},
                {"cabelloFrente", pink}, {"colitas", pink}};
  return look;
}

// All choices come from one generator in sequence, so adding, removing or reordering picks can
// change the later ones for the same seed. The result also depends on which items exist: an empty
// category is left out of the look before any chance is drawn for it.
Look randomLook(const fs::path& assets, int seed) {
  Rng rng("preview look " + std::to_string(seed));
  Look look;
  const auto pick = [&](const std::string& category, double chance) {
    const std::vector<std::string> items = itemsOf(assets, category);
    if (!items.empty() && rng.chance(chance)) look.items[category] = items[rng.below(int(items.size()))];
  };
  pick("cuerpo", 1);
  pick("ojos", 1);
  pick("boca", 1);
  pick("cejas", 1);
  pick("cachetes", 0.7);
  pick("cabelloFrente", 1);
  pick("cabelloAtras", 0.75);
  pick("colitas", 0.35);
  pick("orejas", 1);
  // A dress takes the place of both top and bottom. Otherwise there is a top with either a skirt
  // or trousers, so a skirt turns up in about 0.65 * 0.6 = 39% of looks when all these categories
  // have items.
  if (rng.chance(0.35)) {
    pick("vestido", 1);
  } else {
    pick("camiseta", 1);
    pick(rng.chance(0.6) ? "falda" : "pantalones", 1);
  }
  pick("sueter", 0.3);
  pick("calcetines", 0.7);
  pick("zapatos", 0.95);
  pick("gorro", 0.35);
  pick("lentes", 0.15);
  pick("collar", 0.35);
  pick("aretes", 0.4);
  pick("bolsa", 0.2);
  pick("alas", 0.35);
  pick("cuernos", 0.3);
  static const Tint skins[] = {{253, 237, 223}, {255, 224, 205}, {240, 200, 170},
                               {214, 165, 130}, {170, 120, 90},  {255, 236, 240}};
  static const Tint hairs[] = {{255, 133, 208}, {120, 85, 70},  {250, 220, 150}, {150, 190, 255},
                               {190, 150, 240}, {80, 70, 90},   {255, 170, 120}, {150, 230, 210},
                               {255, 250, 250}, {235, 90, 110}};
  // The bounds 6 and 10 must match the lengths of the two tables above.
  const Tint skin = skins[rng.below(6)];
  const Tint hair = hairs[rng.below(10)];
  // Brows take the hair colour at 80%, cut to whole numbers: 133 becomes 106.
  const Tint brows{static_cast<uint8_t>(hair.r * 0.8), static_cast<uint8_t>(hair.g * 0.8),
                   static_cast<uint8_t>(hair.b * 0.8)};
  // Braced lists are evaluated left to right, so the wings draw their colour before the horns,
  // both independently of the hair.
  look.tints = {{"cuerpo", skin},   {"manos", skin},    {"cabelloFrente", hair},
                {"cabelloAtras", hair}, {"colitas", hair}, {"cejas", brows},
                {"alas", hairs[rng.below(10)]}, {"cuernos", hairs[rng.below(10)]}};
  return look;
}

// Wraps around the sorted list: with 5 backgrounds, k = 7 gives index 2.
std::string backgroundFor(const fs::path& assets, int k) {
  const std::vector<std::string> backgrounds = itemsOf(assets, "fondo");
  if (backgrounds.empty()) return "";
  return itemSheet("fondo", backgrounds[static_cast<size_t>(k) % backgrounds.size()]);
}

Image composeLook(const fs::path& assets, const Look& look, const std::string& background,
                  std::vector<std::string>& errors, const View& view) {
  const double ppu = view.pixelsPerUnit;
  const Region& frame = view.frame;
  const double width = std::ceil(frame.w * ppu), height = std::ceil(frame.h * ppu);
  Surface surface(static_cast<int>(width), static_cast<int>(height));
  Context cr(surface);
  if (background.empty()) {
    cairo_set_source_rgb(cr, 0.93, 0.90, 0.96);
    cairo_paint(cr);
  } else {
    try {
      const std::vector<Picture> sheet = readSheet(assets, background);
      const Picture& bg = sheet.front();
      // Cover the whole frame, centred.
      const double scale = std::max(width / bg.boxWidth, height / bg.boxHeight);
      cairo_save(cr);
      // The larger ratio fills both directions and the negative offset centres the excess. A 1080
      // x 1920 box on a 750 x 1050 frame scales by 0.694 to a height of 1333, so about 142 pixels
      // are cut at the top and bottom.
      cairo_translate(cr, (width - bg.boxWidth * scale) / 2, (height - bg.boxHeight * scale) / 2);
      cairo_scale(cr, scale, scale);
      paintPicture(cr, bg);
      cairo_restore(cr);
    } catch (const std::exception& e) {
      errors.push_back(e.what());
    }
  }
  // Cairo applies the later call to points first: the frame's corner moves to the origin, then
  // units become pixels. In the face zoom, the point (350, 220) lands on pixel (180, 180).
  cairo_scale(cr, ppu, ppu);
  cairo_translate(cr, -frame.x, -frame.y);

  const auto tintOf = [&](const std::string& category) {
    const auto found = look.tints.find(category);
    return found == look.tints.end() ? Tint{} : found->second;
  };
  const auto itemOf = [&](const std::string& category) {
    const auto found = look.items.find(category);
    return found == look.items.end() ? std::string("mascara") : found->second;
  };
  // A missing sheet gives an empty list silently; an unreadable one is reported in errors, and the
  // rest of the look is still painted.
  const auto load = [&](const std::string& path) {
    std::vector<Picture> pictures;
    if (!sheetExists(assets, path)) return pictures;
    try {
      pictures = readSheet(assets, path);
    } catch (const std::exception& e) {
      errors.push_back(e.what());
    }
    return pictures;
  };
  // Takes the picture by value, so tinting alters a copy and not the loaded sheet.
  const auto paint = [&](Picture picture, Tint tint) {
    tintPicture(picture, tint);
    paintPicture(cr, picture);
  };

  // Loaded ahead of the loop because two layers need it: "sueter" paints it, and "manos" picks its
  // sheet by how many pictures it has.
  const std::string sweater = itemOf("sueter");
  const std::vector<Picture> sweaterPictures =
      sweater == "mascara" ? std::vector<Picture>{} : load(itemSheet("sueter", sweater));
  for (const std::string& category : layerOrder()) {
    // The sweater layer carries a colour of its own in the game (its sleeves).
    const Tint tint = isColourable(category) || category == "sueter" ? tintOf(category) : Tint{};
    // Hands are painted whether or not the look names an item for them, and take the body's tint
    // so the skin matches.
    if (category == "manos") {
      const bool sleeves = sweaterPictures.size() > 1;
      for (const Picture& p : load(sleeves ? "Sprites/manos/ManosMedias" : "Sprites/manos/ManosSimples")) {
        paint(p, tintOf("cuerpo"));
      }
      continue;
    }
    if (category == "sueter") {
      // The layer shows the sleeves (second picture); its child on top the body part.
      if (sweaterPictures.size() > 1) paint(sweaterPictures[1], tint);
      if (!sweaterPictures.empty()) paint(sweaterPictures[0], Tint{});
      continue;
    }
    const std::string item = itemOf(category);
    if (item == "mascara") continue;
    // A body's second picture sits on a child of the body layer, which keeps
    // its own colour: only the first picture takes the skin tint.
    const std::vector<Picture> pictures = load(itemSheet(category, item));
    for (size_t i = 0; i < pictures.size(); ++i) {
      paint(pictures[i], category == "cuerpo" && i > 0 ? Tint{} : tint);
    }
  }
  return imageOf(surface);
}

// The gap goes before, between and after the images: two of width 750 give 12 + 762 + 762 = 1536.
// Images are aligned at the top, and the fill colour shows below shorter ones.
Image sideBySide(const std::vector<Image>& images) {
  const int gap = 12;
  int width = gap, height = 0;
  for (const Image& image : images) {
    width += image.width + gap;
    height = std::max(height, image.height);
  }
  Image strip;
  strip.width = width;
  strip.height = height + 2 * gap;
  strip.pixels.assign(static_cast<size_t>(strip.width) * strip.height, 0xffe8e0eeu);
  int x = gap;
  for (const Image& image : images) {
    for (int y = 0; y < image.height; ++y) {
      // Copies row by row because the strip's rows are longer than the image's. Pixels are
      // replaced, not blended, so transparent areas stay transparent.
      std::copy_n(image.pixels.begin() + static_cast<long>(y) * image.width, image.width,
                  strip.pixels.begin() + static_cast<long>(y + gap) * strip.width + x);
    }
    x += image.width + gap;
  }
  return strip;
}

Image scaled(const Image& image, double factor) {
  const int width = std::max(1, static_cast<int>(std::lround(image.width * factor)));
  const int height = std::max(1, static_cast<int>(std::lround(image.height * factor)));
  // Cairo wraps these pixels without copying, so the image must outlive the source surface. The
  // const_cast is acceptable because the surface is only read from.
  cairo_surface_t* source = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels.data())), CAIRO_FORMAT_ARGB32,
      image.width, image.height, image.width * 4);
  Surface target(width, height);
  {
    Context cr(target);
    // Scales by the rounded size rather than by factor, so the image exactly fills the target: a
    // width of 333 at 0.5 becomes 167, a ratio of 0.5015.
    cairo_scale(cr, static_cast<double>(width) / image.width, static_cast<double>(height) / image.height);
    cairo_set_source_surface(cr, source, 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
  }
  cairo_surface_destroy(source);
  return imageOf(target);
}

}  // namespace artgen
