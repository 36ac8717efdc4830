/*
 * Builds review pictures from sheets that are already on disk, so the sheets must be written
 * first. writeContactSheets groups sheet paths by name, reads each group back on several threads,
 * draws it as a labelled grid, and then writes an HTML index from the collected names. writeLooks
 * composes dressed characters from the same assets and saves them side by side. Both return
 * messages for the failures they catch, so that one bad sheet or file need not stop the rest.
 */
#include "core/preview.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>

#include "core/art.h"
#include "core/files.h"
#include "core/look.h"
#include "core/parallel.h"
#include "core/png.h"
#include "core/surface.h"

namespace artgen::preview {
namespace {

constexpr double kCell = 200;       // longest side of a cell's picture, pixels
constexpr double kLabel = 18;       // label strip under each cell
constexpr double kGap = 10;
constexpr int kColumns = 10;

// True when only digits follow the last underscore: "ojos_12" sets `underscore` to 4 and passes,
// while "ojos_" fails because nothing follows. The position is only meaningful to the caller when
// the result is true.
bool endsWithNumber(const std::string& name, size_t& underscore) {
  underscore = name.rfind('_');
  if (underscore == std::string::npos || underscore + 1 == name.size()) return false;
  return std::all_of(name.begin() + static_cast<long>(underscore) + 1, name.end(),
                     [](unsigned char c) { return std::isdigit(c); });
}

void label(cairo_t* cr, double x, double y, double width, const std::string& text) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 12);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_set_source_rgb(cr, 0.24, 0.16, 0.26);
  // Centres the text by its advance: 80 pixels of text in a 200 pixel cell start 60 in. Text wider
  // than the cell starts at the cell's left edge instead of left of it. The baseline lies 13
  // pixels into the label strip.
  cairo_move_to(cr, x + std::max(0.0, (width - extents.x_advance) / 2), y + 13);
  cairo_show_text(cr, text.c_str());
}

// Union of the visible parts of `pictures`, in units of their boxes.
Region contentRegion(const std::vector<Picture>& pictures) {
  // The limits start inverted, so the first visible picture replaces them. Dividing by each
  // picture's own scale makes different resolutions comparable: offset 30 at 2 pixels a unit is 15
  // units.
  double x1 = 1e18, y1 = 1e18, x2 = -1e18, y2 = -1e18;
  for (const Picture& p : pictures) {
    if (p.width == 0) continue;
    x1 = std::min(x1, p.offsetX / p.pixelsPerUnit);
    y1 = std::min(y1, p.offsetY / p.pixelsPerUnit);
    x2 = std::max(x2, (p.offsetX + p.width) / p.pixelsPerUnit);
    y2 = std::max(y2, (p.offsetY + p.height) / p.pixelsPerUnit);
  }
  // With nothing visible, a 1x1 region keeps the scale computed from it finite.
  if (x2 <= x1 || y2 <= y1) return {0, 0, 1, 1};
  return {x1, y1, x2 - x1, y2 - y1};
}

struct Entry {
  std::string name;
  std::vector<Picture> pictures;  // drawn stacked in one cell (a two-picture body, say)
};

void drawContactSheet(const std::filesystem::path& file, const std::string& title,
                      const std::vector<Entry>& entries, const Picture* ghost) {
  std::vector<Picture> all;
  for (const Entry& e : entries) all.insert(all.end(), e.pictures.begin(), e.pictures.end());
  const Region region = contentRegion(all);
  // One scale and region serve the whole sheet, so pictures keep their relative size and position.
  // A 100x50 region gives scale 2 and cells of 200x100 pixels.
  const double scale = kCell / std::max(region.w, region.h);  // pixels per unit
  const double cellW = std::ceil(region.w * scale), cellH = std::ceil(region.h * scale);
  const int columns = std::min<int>(kColumns, static_cast<int>(entries.size()));
  // Division rounded up: 23 entries in 10 columns give (23 + 9) / 10 = 3 rows.
  const int rows = static_cast<int>((entries.size() + columns - 1) / columns);
  const int width = static_cast<int>(kGap + columns * (cellW + kGap));
  const int height = static_cast<int>(34 + rows * (cellH + kLabel + kGap) + kGap);
  Surface surface(width, height);
  Context cr(surface);
  cairo_set_source_rgb(cr, 0.80, 0.76, 0.85);  // mid lavender: white art and dark art both show
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 18);
  cairo_set_source_rgb(cr, 0.24, 0.16, 0.26);
  cairo_move_to(cr, kGap, 24);
  cairo_show_text(cr, (title + "  (" + std::to_string(entries.size()) + ")").c_str());
  for (size_t i = 0; i < entries.size(); ++i) {
    const double x = kGap + static_cast<double>(i % columns) * (cellW + kGap);
    const double y = 34 + static_cast<double>(i / columns) * (cellH + kLabel + kGap);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, cellW, cellH);
    cairo_set_source_rgb(cr, 0.87, 0.84, 0.91);
    // Keeps the rectangle as the current path, which the clip on the next line then uses up.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Cairo applies the latest transform first, so a point is moved by the region's corner,
    // scaled, and then shifted to the cell. The region's top-left thus lands exactly on (x, y).
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -region.x, -region.y);
    if (ghost) paintPicture(cr, *ghost, 0.28);
    for (const Picture& p : entries[i].pictures) paintPicture(cr, p);
    cairo_restore(cr);
    // Drawn after the restore, because the label needs plain surface pixels and lies below the
    // cell's clip.
    label(cr, x, y + cellH, cellW, entries[i].name);
  }
  writeIfChanged(file, encodePng(imageOf(surface)));
}

// Works character by character in a single pass, so the ampersands it adds are not escaped again.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

// index.html: every contact sheet, by family (the folder under Sprites/), the
// character's parts first, each with the names of the items it shows.
void writeReviewPage(const std::filesystem::path& previewDir,
                     const std::vector<std::pair<std::string, std::vector<std::string>>>& groups,
                     const std::vector<std::vector<std::string>>& names) {
  std::map<std::string, std::vector<size_t>> families;
  for (size_t g = 0; g < groups.size(); ++g) {
    // The first path decides the family for the whole group. front() is valid because
    // writeContactSheets creates a group only when it has a path to put in it.
    const std::filesystem::path first(groups[g].second.front());
    auto part = first.begin();
    std::string family = part != first.end() ? part->string() : "";
    // "Sprites/ojos/ojos_12" gives "ojos". A picture directly under Sprites has no component after
    // its name and goes to "single pictures"; a path outside Sprites uses its first component.
    if (family == "Sprites" && ++part != first.end() && std::next(part) != first.end()) family = part->string();
    else if (family == "Sprites") family = "single pictures";
    families[family].push_back(g);
  }
  const auto isCharacter = [](const std::string& family) {
    const auto& order = layerOrder();
    return family == "manos" || std::find(order.begin(), order.end(), family) != order.end();
  };
  std::string html =
      "<!doctype html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>lanternfay art review</title>\n"
      "<style>body{font-family:sans-serif;background:#eee7f2;color:#3d2942;margin:24px}"
      "h2{border-bottom:2px solid #c9b6d6;margin-top:40px}img{max-width:100%;border:1px solid #c9b6d6}"
      "nav a{margin-right:10px}details{margin:4px 0 18px}code{font-size:12px}</style></head><body>\n"
      "<h1>lanternfay: every generated picture</h1>\n<p><a href=\"face-zoom.png\">face zoom</a> · "
      "<a href=\"looks.png\">random looks</a> · <a href=\"default-look.png\">default look</a> · "
      "<a href=\"example-look.png\">example look</a></p>\n";
  // Two passes over the same map, so each family appears in exactly one section. The link and the
  // heading id use the same escaped name and must stay equal.
  for (bool character : {true, false}) {
    html += character ? "<h1>Character parts</h1>\n<nav>" : "<h1>Scenes, interface and minigames</h1>\n<nav>";
    for (const auto& [family, members] : families) {
      if (isCharacter(family) == character) html += "<a href=\"#" + escaped(family) + "\">" + escaped(family) + "</a> ";
    }
    html += "</nav>\n";
    for (const auto& [family, members] : families) {
      if (isCharacter(family) != character) continue;
      html += "<h2 id=\"" + escaped(family) + "\">" + escaped(family) + "</h2>\n";
      for (size_t g : members) {
        const std::string& group = groups[g].first;
        html += "<h3>" + escaped(group) + " (" + std::to_string(names[g].size()) + ")</h3>\n<img src=\"" +
                escaped(group) + ".png\" alt=\"" + escaped(group) + "\" loading=\"lazy\">\n<details><summary>names</summary><code>";
        for (size_t i = 0; i < names[g].size(); ++i) html += (i ? ", " : "") + escaped(names[g][i]);
        html += "</code></details>\n";
      }
    }
  }
  html += "</body></html>\n";
  writeIfChanged(previewDir / "index.html", html);
}

}  // namespace

// The "-sheet" ending keeps an unnumbered "ojos" apart from the group of "ojos_1". It also tells
// writeContactSheets to give each picture of the sheet its own cell.
std::string groupOf(const std::string& resourcePath) {
  const std::string name = std::filesystem::path(resourcePath).filename().string();
  size_t underscore;
  if (endsWithNumber(name, underscore)) return name.substr(0, underscore);
  return name + "-sheet";
}

std::vector<std::string> writeContactSheets(const std::filesystem::path& assets,
                                            const std::filesystem::path& previewDir,
                                            const std::vector<std::string>& sheetPaths, int threads) {
  std::map<std::string, std::vector<std::string>> groups;
  for (const std::string& path : sheetPaths) groups[groupOf(path)].push_back(path);
  // Copied into a vector because the workers need to reach groups by index. The map's name order
  // is kept.
  std::vector<std::pair<std::string, std::vector<std::string>>> list(groups.begin(), groups.end());

  // Character layers are shown over a faint default body so their fit shows.
  std::vector<Picture> body;
  try {
    // A body that cannot be read leaves `body` empty, and the sheets are then drawn without it.
    body = readSheet(assets, std::string(kDefaultBodySheet));
  } catch (const std::exception&) {
  }
  std::mutex errorsMutex;
  std::vector<std::string> errors;
  // Sized before the threads start, so each worker fills only its own slot without a lock. The
  // shared `errors` list does need one.
  std::vector<std::vector<std::string>> names(list.size());
  parallelFor(list.size(), threads, [&](size_t g) {
    const auto& [group, paths] = list[g];
    try {
      std::vector<Entry> entries;
      const bool sheetGroup = group.ends_with("-sheet");
      for (const std::string& path : paths) {
        std::vector<Picture> pictures = readSheet(assets, path);
        if (sheetGroup) {
          // Braced initialisers are evaluated left to right, so the name is copied before the
          // picture is moved from.
          for (Picture& p : pictures) entries.push_back({p.name, {std::move(p)}});
        } else {
          entries.push_back({std::filesystem::path(path).filename().string(), std::move(pictures)});
        }
      }
      // Only the first picture is tested; the group is assumed to share one box size.
      const bool characterLayer = !entries.empty() && !entries.front().pictures.empty() &&
                                  entries.front().pictures.front().boxWidth == kArtBoxWidth &&
                                  entries.front().pictures.front().boxHeight == kArtBoxHeight;
      // Points into `body`, which the workers only read and which outlives them, since parallelFor
      // joins its threads before returning.
      const Picture* ghost =
          characterLayer && group != "cuerpo" && !body.empty() ? &body.front() : nullptr;
      drawContactSheet(previewDir / (group + ".png"), group, entries, ghost);
      // Filled only after the sheet was drawn and written, so a group that failed is listed on the
      // page with a count of 0.
      for (const Entry& e : entries) names[g].push_back(e.name);
    } catch (const std::exception& e) {
      std::lock_guard lock(errorsMutex);
      errors.push_back("contact sheet " + group + ": " + e.what());
    }
  });
  // Needs the names from every worker, so it has to follow parallelFor.
  writeReviewPage(previewDir, list, names);
  return errors;
}

std::vector<std::string> writeLooks(const std::filesystem::path& assets,
                                    const std::filesystem::path& previewDir) {
  std::vector<std::string> errors;
  // Catches encoding and writing errors per file, so the remaining pictures are still saved.
  const auto save = [&](const std::string& file, const Image& image) {
    try {
      writeIfChanged(previewDir / file, encodePng(image));
    } catch (const std::exception& e) {
      errors.push_back(file + ": " + e.what());
    }
  };
  const Image first = composeLook(assets, defaultLook(), "", errors);
  const Image example = composeLook(assets, exampleLook(), "", errors);
  save("default-look.png", first);
  save("example-look.png", example);
  std::vector<Image> dressed;
  for (int i = 0; i < 5; ++i) {
    // The same index picks the look and its background. The images are kept, because the showcase
    // strip reuses them.
    dressed.push_back(composeLook(assets, randomLook(assets, i), backgroundFor(assets, i), errors));
  }
  save("looks.png", sideBySide(dressed));
  // The face zoom of the editor, where the face parts are seen closest.
  save("face-zoom.png", sideBySide({composeLook(assets, defaultLook(), "", errors, kFaceZoomView),
                                    composeLook(assets, exampleLook(), "", errors, kFaceZoomView),
                                    composeLook(assets, randomLook(assets, 0), "", errors, kFaceZoomView)}));
  // Everything on one small strip (a quarter pixel a unit), for the project's pages.
  constexpr double kShowcaseScale = 1.0 / 3;
  std::vector<Image> all = {scaled(first, kShowcaseScale), scaled(example, kShowcaseScale)};
  for (const Image& look : dressed) all.push_back(scaled(look, kShowcaseScale));
  save("showcase.png", sideBySide(all));
  return errors;
}

}  // namespace artgen::preview
