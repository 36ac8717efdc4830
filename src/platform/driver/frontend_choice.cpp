/*
 * Tries for a window when one is wanted and otherwise falls back to a headless front-end, so the
 * caller gets something to run with either way.
 */
#include "platform/driver/frontend_choice.h"

#include "platform/driver/headless_frontend.h"

#if LF_HAVE_SDL && __has_include("platform/sdl/sdl_frontend.h")
#include "platform/sdl/sdl_frontend.h"
#define LF_WINDOW_FRONTEND 1
#endif

namespace lf {

FrontendChoice openFrontend(const FrontendOptions& options, bool headless, bool fixedStep) {
  FrontendChoice choice;
  if (!headless) {
#ifdef LF_WINDOW_FRONTEND
    std::string error;
    if (auto window = sdl::SdlFrontend::open(options, &error)) {
      if (fixedStep) {
        window->setWaitWhenIdle(false);
        // The step is read from a throwaway headless front-end, so scripted runs advance equally
        // with or without a window.
        float step = HeadlessFrontend().frameSeconds();
        choice.frontend = std::make_unique<FixedStepFrontend>(std::move(window), step);
      } else {
        choice.frontend = std::move(window);
      }
      return choice;
    }
    // Reached when opening failed; control then falls through to the headless front-end.
    choice.note = "cannot open a window (" + error + "); running headless";
#else
    choice.note = "this build has no window front-end; running headless";
#endif
  }
  choice.frontend = std::make_unique<HeadlessFrontend>(options.size);
  return choice;
}

}  // namespace lf
