/*
 * Draws the runs of a finished layout onto one transparent surface that the caller then owns.
 * Order, widths and wrapping are settled by the layout; here each run only gets its font,
 * direction and script set before it is rendered, then lands at its x with its baseline on the
 * line's ascent.
 */
#include "platform/sdl/text_raster.h"

#include "platform/services/log.h"

namespace lf::sdl {

SurfacePtr rasterizeText(FontChain& fonts, const TextLayout& layout, HAlign align, int outline) {
  if (layout.width <= 0 || layout.height <= 0) return nullptr;
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, layout.width + 2 * outline, layout.height + 2 * outline, 32,
                                                   SDL_PIXELFORMAT_ARGB8888));
  if (!target) {
    log::error("text: cannot make a ", layout.width, "x", layout.height, " picture: ", SDL_GetError());
    return nullptr;
  }
  // White at zero alpha, not black, since blending mixes in the colour beneath and half-covered
  // edges would otherwise turn grey.
  SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
  const SDL_Color white{255, 255, 255, 255};
  for (const TextLine& line : layout.lines) {
    // For a 61 pixel line in a 100 pixel layout the slack is 39, so centre starts at 19 and right
    // at 39.
    int slack = layout.width - line.width;
    int lineX = align == HAlign::Left ? 0 : align == HAlign::Center ? slack / 2 : slack;
    for (const TextRun& run : line.runs) {
      TTF_Font* font = fonts.font(run.face, layout.pixelSize, outline);
      if (!font) continue;
      TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
      TTF_SetFontScriptName(font, scriptTag(run.script));
      SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, run.utf8.c_str(), white));
      if (!glyphs) continue;
      SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
      // Outlined glyphs grow by `outline` on each side, so their origin moves back by it.
      SDL_Rect at{lineX + run.x, line.y + line.ascent - TTF_FontAscent(font) + outline, glyphs->w, glyphs->h};
      if (outline == 0) at.y = line.y + line.ascent - TTF_FontAscent(font);
      SDL_BlitSurface(glyphs.get(), nullptr, target.get(), &at);
    }
  }
  return target;
}

}  // namespace lf::sdl
