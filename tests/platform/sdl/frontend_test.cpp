// The window's own duties: raw SDL input becomes the event system's input
// (first finger only, Ctrl+Q quits, Escape is back, editing keys and
// shortcuts), the canvas stays letterboxed when the window is resized,
// the clipboard round-trips, and sound never fails without a device.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "platform/core/audio.h"
#include "platform/sdl/mixer_backend.h"
#include "platform/services/test_devices.h"
#include "platform/ui/key_names.h"
#include "support/scene_fixture.h"

namespace lf::sdl {
namespace {

using testing::bytes;
using testing::meanColor;
using testing::Rgba;
using testing::saveToScreens;

// Drives the window with made-up SDL events and checks what comes out as InputEvents, then checks
// resizing, clipboard, recording and sound. The helpers mouse, finger, key and text each build one
// SDL_Event; translated() pushes a list of them through SDL's queue and returns what pollInput
// made of it. That queue is shared by the process, so leftovers must be drained before a list is
// pushed, or the exact counts would fail. The drawing tests build a scene, present it and read the
// pixels back. The sound tests use no window and make their own backend.
class FrontendTest : public testing::SceneFixture {
 protected:
  // Every event SDL would deliver now, as the front-end translates them.
  std::vector<InputEvent> translated(std::initializer_list<SDL_Event> events) {
    // Events left over from opening the window or from earlier steps are polled into this
    // throwaway list. Otherwise they would be counted among the results.
    std::vector<InputEvent> drop;
    frontend().pollInput(drop);
    for (SDL_Event e : events) {
      // SDL_PushEvent copies the event into the queue, so a local that ends with this pass is
      // enough. Only the struct is copied: a pointer inside it, such as editExt.text, must stay
      // valid until the poll.
      SDL_Event copy = e;
      SDL_PushEvent(&copy);
    }
    std::vector<InputEvent> out;
    frontend().pollInput(out);
    return out;
  }
};

// Motion and button events live in different members of SDL's union, so the position must be
// written to the one that matches the type. `button` is ignored for motion.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y;
  } else {
    e.button.x = x, e.button.y = y, e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  }
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not pixels. The id is what
// tells one finger from another.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x, e.tfinger.y = y;
  return e;
}

// Builds a key press only, with the scancode left at zero, so the translation has just the key
// symbol and the modifiers to go by.
SDL_Event key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}

// Typed and composed text use different union members. SDL_strlcpy cuts a string that does not fit
// the fixed array and still ends it with a zero, so longer text needs SDL_TEXTEDITING_EXT. `start`
// is used for composition only.
SDL_Event text(Uint32 type, const char* utf8, int start = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_TEXTINPUT) {
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
  } else {
    SDL_strlcpy(e.edit.text, utf8, sizeof e.edit.text);
    e.edit.start = start;
  }
  return e;
}

TEST_F(FrontendTest, MousePressMoveAndReleaseBecomeOnePointer) {
  auto events = translated({mouse(SDL_MOUSEMOTION, 5, 5),  // not pressed: ignored
                            mouse(SDL_MOUSEBUTTONDOWN, 100, 200), mouse(SDL_MOUSEMOTION, 120, 210),
                            mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT),  // other buttons: ignored
                            mouse(SDL_MOUSEBUTTONUP, 130, 220), mouse(SDL_MOUSEMOTION, 140, 230)});
  // Six events go in and three come out: the first motion, the right button and the motion after
  // the release are dropped. The count is asserted because the loop below indexes up to 2.
  ASSERT_EQ(events.size(), 3u);
  const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
  const Vector2 at[] = {{100, 200}, {120, 210}, {130, 220}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(events[i].kind, InputEvent::Kind::Pointer);
    EXPECT_EQ(events[i].phase, phases[i]) << i;
    EXPECT_FLOAT_EQ(events[i].position.x, at[i].x) << i;
    EXPECT_FLOAT_EQ(events[i].position.y, at[i].y) << i;
  }
}

TEST_F(FrontendTest, OnlyTheFirstFingerCounts) {
  // Needed to turn finger fractions into the window pixels expected below: 0.5 across a 540 pixel
  // window is 270.
  WindowSize size = frontend().windowSize();
  auto events = translated({finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f),
                            finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f), finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f),
                            finger(SDL_FINGERUP, 8, 0.8f, 0.8f), finger(SDL_FINGERUP, 7, 0.5f, 0.5f),
                            finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f)});
  // Seven events go in and four come out: down, motion and up of finger 7, then the last down of
  // finger 8. Whatever finger 8 did while finger 7 was held is dropped, its lift included.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(events[0].position.x, 0.5f * size.width);
  EXPECT_FLOAT_EQ(events[0].position.y, 0.25f * size.height);
  EXPECT_EQ(events[1].phase, TouchPhase::Moved);
  EXPECT_EQ(events[2].phase, TouchPhase::Ended);
  // Once the first finger lifted, the next finger down is the first touch.
  EXPECT_EQ(events[3].phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(events[3].position.x, 0.1f * size.width);
  // Lifts finger 8 again, so that the test does not end with a touch still held.
  translated({finger(SDL_FINGERUP, 8, 0.1f, 0.1f)});
}

// One row of the key table: `sym` with `mod` goes in, `kind` and `chord` should come out. The
// chord is compared only for Kind::Key, so the quit row leaves it empty.
struct KeyCase {
  const char* name;
  SDL_Keycode sym;
  Uint16 mod;
  InputEvent::Kind kind;
  KeyChord chord;  // for Kind::Key
};

class KeyTranslation : public FrontendTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTranslation, BecomesTheGameKey) {
  const KeyCase& c = GetParam();
  auto events = translated({key(c.sym, c.mod)});
  ASSERT_EQ(events.size(), 1u) << c.name;
  EXPECT_EQ(events[0].kind, c.kind) << c.name;
  if (c.kind == InputEvent::Kind::Key) {
    // The names are compared first because they read well in a failure message; the comparison of
    // the chords themselves is the exact check.
    EXPECT_EQ(keyChordName(events[0].chord), keyChordName(c.chord)) << c.name;
    EXPECT_TRUE(events[0].chord == c.chord) << c.name;
  }
}

// The rows expect left Ctrl, right Ctrl and the Command key all to give this one Ctrl bit, and
// either Shift key to give the Shift bit. An editing shortcut needs Ctrl alone: Ctrl+C is
// Key::Copy, but with Shift added it is the plain character 'c' with both bits.
constexpr unsigned kCtrl = KeyModifier::Ctrl, kShift = KeyModifier::Shift;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTranslation,
    ::testing::Values(KeyCase{"escape_is_back", SDLK_ESCAPE, KMOD_NONE, InputEvent::Kind::Key, {Key::Escape}},
                      KeyCase{"android_back", SDLK_AC_BACK, KMOD_NONE, InputEvent::Kind::Key, {Key::Escape}},
                      KeyCase{"enter", SDLK_RETURN, KMOD_NONE, InputEvent::Kind::Key, {Key::Enter}},
                      KeyCase{"keypad_enter", SDLK_KP_ENTER, KMOD_NONE, InputEvent::Kind::Key, {Key::Enter}},
                      KeyCase{"backspace", SDLK_BACKSPACE, KMOD_NONE, InputEvent::Kind::Key, {Key::Backspace}},
                      KeyCase{"left", SDLK_LEFT, KMOD_NONE, InputEvent::Kind::Key, {Key::Left}},
                      KeyCase{"right", SDLK_RIGHT, KMOD_NONE, InputEvent::Kind::Key, {Key::Right}},
                      KeyCase{"copy", SDLK_c, KMOD_LCTRL, InputEvent::Kind::Key, {Key::Copy, 0, kCtrl}},
                      KeyCase{"copy_with_command", SDLK_c, KMOD_LGUI, InputEvent::Kind::Key, {Key::Copy, 0, kCtrl}},
                      KeyCase{"cut", SDLK_x, KMOD_RCTRL, InputEvent::Kind::Key, {Key::Cut, 0, kCtrl}},
                      KeyCase{"paste", SDLK_v, KMOD_LCTRL, InputEvent::Kind::Key, {Key::Paste, 0, kCtrl}},
                      KeyCase{"select_all", SDLK_a, KMOD_LCTRL, InputEvent::Kind::Key, {Key::SelectAll, 0, kCtrl}},
                      KeyCase{"shift_tab", SDLK_TAB, KMOD_LSHIFT, InputEvent::Kind::Key, {Key::Tab, 0, kShift}},
                      KeyCase{"space", SDLK_SPACE, KMOD_NONE, InputEvent::Kind::Key, {Key::Space}},
                      KeyCase{"ctrl_s", SDLK_s, KMOD_LCTRL, InputEvent::Kind::Key, {Key::Character, 's', kCtrl}},
                      KeyCase{"ctrl_shift_z", SDLK_z, KMOD_LCTRL | KMOD_RSHIFT, InputEvent::Kind::Key,
                              {Key::Character, 'z', kCtrl | kShift}},
                      KeyCase{"ctrl_shift_c_is_no_copy", SDLK_c, KMOD_LCTRL | KMOD_LSHIFT, InputEvent::Kind::Key,
                              {Key::Character, 'c', kCtrl | kShift}},
                      KeyCase{"f11", SDLK_F11, KMOD_NONE, InputEvent::Kind::Key, {Key::F11}},
                      KeyCase{"print_screen", SDLK_PRINTSCREEN, KMOD_NONE, InputEvent::Kind::Key, {Key::PrintScreen}},
                      KeyCase{"ctrl_q_quits", SDLK_q, KMOD_LCTRL, InputEvent::Kind::Quit, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(FrontendTest, PlainLettersAreTextNotKeys) {
  // Letters arrive as text input; their key presses alone say nothing.
  auto events = translated({key(SDLK_q), key(SDLK_c), text(SDL_TEXTINPUT, "q")});
  // If bare presses gave events too, each typed letter would arrive twice. This also shows that Q
  // without Ctrl does not quit.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::Text);
  EXPECT_EQ(events[0].text, "q");
}

TEST_F(FrontendTest, TypedTextAndCompositionPassThrough) {
  auto events = translated({text(SDL_TEXTEDITING, "ねこ", 2), text(SDL_TEXTINPUT, "猫"), text(SDL_TEXTINPUT, "قط")});
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::Composition);
  EXPECT_EQ(events[0].text, "ねこ");
  // The cursor is the event's `start` handed on unchanged. It counts characters, not bytes: 2
  // stands after both letters of a text that takes 6 bytes in UTF-8.
  EXPECT_EQ(events[0].cursor, 2);
  EXPECT_EQ(events[1].text, "猫");
  EXPECT_EQ(events[2].text, "قط");
}

TEST_F(FrontendTest, LongCompositionArrivesWhole) {
  const std::string sentence = "ねこのドレスをえらんでください";  // longer than SDL's 32-byte event text
  SDL_Event e{};
  e.type = SDL_TEXTEDITING_EXT;
  // This event carries a heap pointer instead of an array, and whoever receives the event has to
  // release it with SDL_free. Hence SDL_strdup, which uses the matching allocator, and no free in
  // the test. The 15 letters take 45 bytes.
  e.editExt.text = SDL_strdup(sentence.c_str());
  e.editExt.start = 3;
  auto events = translated({e});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::Composition);
  EXPECT_EQ(events[0].text, sentence);
  EXPECT_EQ(events[0].cursor, 3);
}

TEST_F(FrontendTest, ClosingTheWindowQuits) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  auto events = translated({e});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::Quit);
}

TEST_F(FrontendTest, TextInputFollowsFocus) {
  frontend().setTextInput(true, {10, 20, 200, 40});
  // Asks SDL itself, since SDL's own state decides whether typed text is delivered.
  EXPECT_TRUE(SDL_IsTextInputActive());
  frontend().setTextInput(false, {});
  EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(FrontendTest, ClipboardRoundTrips) {
  // The character outside ASCII shows that UTF-8 survives both directions.
  frontend().setClipboardText("Nyan 猫");
  EXPECT_EQ(frontend().clipboardText(), "Nyan 猫");
}

// Mean colour of a window-pixel box, kept inside the frame.
Rgba barColour(const RgbaImage& frame, int x, int y, int w, int h) {
  // A negative corner moves to 0 and a size below 1 becomes 1, so the mean is never taken over an
  // empty box. The right and bottom edges are not limited here; callers must pass boxes that end
  // inside the frame.
  return meanColor(frame, {std::max(0, x), std::max(0, y), std::max(1, w), std::max(1, h)});
}

TEST_F(FrontendTest, ResizedWindowKeepsTheCanvasLetterboxed) {
  const Color fill{0.9f, 0.6f, 0.2f, 1};
  const Color sceneBackdrop = Color::fromBytes(0xdf, 0xf3, 0xea);
  // Canvas units have their origin in the middle, so this rectangle covers the whole 1080 by 1920
  // canvas. Every canvas pixel then has the fill colour, and anything else must be a bar.
  solid(nullptr, "Fill", {-540, -960, 1080, 1920}, fill);
  // An inactive camera does not count: the scene then has none.
  GameObject* camera = engine().createObject("Camara");
  camera->addComponent<Camera>()->backgroundColor = sceneBackdrop;
  struct Case {
    int w, h;
    bool barsLeftRight;
    bool withCamera;  // the bars take the camera's colour, else the menus' pink
  };
  // At 900x800 the height limits the canvas: it is 800 * 1080 / 1920 = 450 wide, leaving bars of
  // 225 on each side. At 400x1000 the width limits it: about 711 high, with bars of about 144
  // above and below. Repeating a size with the camera switched on shows that the bars change
  // colour without a resize.
  const Case cases[] = {
      {900, 800, true, false},  {900, 800, true, true},   {768, 1024, true, false},
      {768, 1024, true, true},  {400, 1000, false, false}, {540, 960, false, false},
  };
  for (const Case& c : cases) {
    std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + (c.withCamera ? " camera" : "");
    camera->setActive(c.withCamera);
    SDL_SetWindowSize(frontend().window(), c.w, c.h);
    std::vector<InputEvent> events;
    // Pumping gathers the resize events into SDL's queue, and pollInput then lets the front-end
    // take them in before the frame is drawn.
    SDL_PumpEvents();
    frontend().pollInput(events);
    RgbaImage frame = draw();
    saveToScreens(frame, "letterbox_" + std::to_string(c.w) + "x" + std::to_string(c.h) +
                             (c.withCamera ? "_camera" : ""));
    WindowSize size = frontend().windowSize();
    // Asserted rather than expected, because the boxes below are computed from `size` and read
    // from `frame`.
    ASSERT_EQ(frame.width, size.width) << what;
    EXPECT_EQ(size.width, c.w) << what;
    EXPECT_EQ(size.height, c.h) << what;
    Rect view = CanvasTransform(size).viewport();
    EXPECT_NEAR(view.width / view.height, 1080.0f / 1920.0f, 0.01f) << what;
    // The canvas is centred and filled; outside it, bars of a soft colour.
    Rgba centre = meanColor(frame, {size.width / 2 - 5, size.height / 2 - 5, 10, 10});
    EXPECT_NEAR(centre.r, bytes(fill).r, 3) << what;
    Rgba want = bytes(c.withCamera ? sceneBackdrop : kLetterboxColor);
    auto expectBar = [&](Rgba got, const char* where) {
      EXPECT_NEAR(got.r, want.r, 2) << what << " " << where;
      EXPECT_NEAR(got.g, want.g, 2) << what << " " << where;
      EXPECT_NEAR(got.b, want.b, 2) << what << " " << where;
    };
    // The cast drops the fraction, so the canvas edge may fall inside a pixel. The bar boxes
    // therefore stay 2 pixels away from it, and the edge samples lie a few pixels inside the
    // canvas.
    int vx = int(view.x), vy = int(view.y);
    if (c.barsLeftRight) {
      ASSERT_GT(vx, 10) << what;
      expectBar(barColour(frame, 0, 0, vx - 2, size.height), "left");
      expectBar(barColour(frame, int(view.x + view.width) + 2, 0, vx - 2, size.height), "right");
      // The canvas reaches its right edge (a drawing surface stuck at the old size would not).
      Rgba edge = meanColor(frame, {int(view.x + view.width) - 8, size.height / 2, 4, 4});
      EXPECT_NEAR(edge.r, bytes(fill).r, 3) << what;
    } else if (vy > 10) {
      // Only 400x1000 gets here. 540x960 has the canvas's own proportions, so it has no bars to
      // check.
      expectBar(barColour(frame, 0, 0, size.width, vy - 2), "top");
      expectBar(barColour(frame, 0, int(view.y + view.height) + 2, size.width, vy - 2), "bottom");
      Rgba edge = meanColor(frame, {size.width / 2, int(view.y + view.height) - 8, 4, 4});
      EXPECT_NEAR(edge.r, bytes(fill).r, 3) << what;
    }
  }
}

TEST_F(FrontendTest, RecordingGetsEveryFrameEvenWhenNothingChanges) {
  auto* recorder = dynamic_cast<TestScreenRecorder*>(&devices().screenRecorder());
  ASSERT_NE(recorder, nullptr) << "the test recorder is in place";
  solid(nullptr, "Square", {-540, -960, 1080, 1920}, {0, 1, 0, 1});
  // Draws the square once, so that the scene has nothing new to show in the frames that follow.
  draw();
  RecordingOptions options;
  // Asks for a picture each millisecond, while each engine frame below advances 50 ms.
  options.framesPerSecond = 1000;
  // Zero sets no width limit; the size checks below expect the recording to be as large as the
  // window.
  options.maxWidth = 0;
  recorder->setOptions(options);
  recorder->record();
  for (int i = 0; i < 3; ++i) {
    engine().frame(0.05f);
    frontend().present(engine());
    EXPECT_TRUE(frontend().drewLastFrame()) << i;
  }
  recorder->pause();
  // Two is a lower bound, not an exact count, and it also makes back() below valid.
  ASSERT_GE(recorder->frameCount(), 2);
  const PixelImage& frame = recorder->frames().back();
  EXPECT_EQ(frame.width, frontend().windowSize().width);
  EXPECT_EQ(frame.height, frontend().windowSize().height);
  // Byte offset of the centre pixel: full rows above it plus the column, times 4 bytes for each
  // RGBA pixel. In a 540x960 frame that is (480 * 540 + 270) * 4 = 1037880, and one byte further
  // is green. Widening to size_t first keeps the product from overflowing an int.
  size_t middle = (size_t(frame.height / 2) * frame.width + frame.width / 2) * 4;
  EXPECT_EQ(frame.rgba[middle + 1], 255);
  // Not recording: an unchanged frame is not drawn again.
  frontend().present(engine());
  EXPECT_FALSE(frontend().drewLastFrame());
}

// --- Sound ---------------------------------------------------------------

TEST(MixerBackend, MissingClipsFailQuietlyAndVoicesStayConsistent) {
  // The last argument 0 keeps a driver already chosen in the environment. SDL's dummy driver
  // accepts sound without any hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto dir = std::filesystem::path(LF_TEST_TMP_ROOT) / "window" / "no-audio";
  std::unique_ptr<AudioBackend> audio = makeAudioBackend(dir);
  ASSERT_TRUE(audio);
  // Without a device the factory may return another backend, so these two checks run only for the
  // mixer. 0 is the id that means nothing plays, for an effect and for looping music alike. The
  // calls on an unknown voice below hold for either backend.
  if (auto* mixer = dynamic_cast<MixerBackend*>(audio.get())) {
    EXPECT_EQ(mixer->play("nothing-here", false, 1), 0);
    EXPECT_EQ(mixer->play("nothing-here", true, 1), 0);
  }
  // Unknown voices are ignored, never a crash.
  audio->pause(12345);
  audio->resume(12345);
  audio->setVolume(12345, 0.5f);
  audio->stop(12345);
  EXPECT_FALSE(audio->isPlaying(12345));
}

// A short tone as a WAV file (SDL_mixer reads WAV for effects and music alike).
void writeTone(const std::filesystem::path& file, double seconds) {
  // One channel of 16-bit samples: 3 seconds give 66150 samples, or 132300 bytes.
  const int rate = 22050, samples = int(rate * seconds);
  std::vector<int16_t> pcm(samples);
  // A peak of 8000 stays well inside the int16_t range, and at 440 Hz one wave takes about 50
  // samples.
  for (int i = 0; i < samples; ++i) pcm[i] = int16_t(8000 * std::sin(i * 2 * 3.14159 * 440 / rate));
  // Writes the number's bytes as they lie in memory. WAV wants the lowest byte first, so this
  // relies on a little-endian machine.
  auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  // An ofstream does not create missing folders; without this the file would not open.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream o(file, std::ios::binary);
  // The RIFF size counts all that follows its own field: 36 header bytes plus the samples, 132336
  // for 3 seconds. The comma operator keeps the writes in this order, which the format depends on.
  o.write("RIFF", 4), u32(o, 36 + samples * 2), o.write("WAVEfmt ", 8), u32(o, 16), u16(o, 1), u16(o, 1);
  u32(o, rate), u32(o, rate * 2), u16(o, 2), u16(o, 16), o.write("data", 4), u32(o, samples * 2);
  o.write(reinterpret_cast<const char*>(pcm.data()), samples * 2);
}

TEST(MixerBackend, VoicesPlayPauseResumeAndStop) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto dir = std::filesystem::path(LF_TEST_TMP_ROOT) / "window" / "audio";
  // Three seconds should outlast the checks, so a voice that stops does so because of a call and
  // not because the clip ended.
  writeTone(dir / "tone.wav", 3.0);
  std::unique_ptr<AudioBackend> audio = makeAudioBackend(dir);
  auto* mixer = dynamic_cast<MixerBackend*>(audio.get());
  if (!mixer) GTEST_SKIP() << "no sound device, not even the dummy one";
  VoiceId effect = mixer->play("tone.wav", false, 0.5f);
  ASSERT_NE(effect, 0);
  EXPECT_TRUE(mixer->isPlaying(effect));
  mixer->pause(effect);
  // A paused voice counts as not playing, although resume can still bring it back under the same
  // id.
  EXPECT_FALSE(mixer->isPlaying(effect));
  mixer->resume(effect);
  EXPECT_TRUE(mixer->isPlaying(effect));
  mixer->setVolume(effect, 0);  // muted, still playing
  EXPECT_TRUE(mixer->isPlaying(effect));
  mixer->stop(effect);
  EXPECT_FALSE(mixer->isPlaying(effect));

  // Looping clips are the music: a new piece replaces the one playing.
  VoiceId first = mixer->play("tone.wav", true, 1);
  ASSERT_NE(first, 0);
  EXPECT_TRUE(mixer->isPlaying(first));
  // The same file still gets a voice of its own, and the id in `first` goes stale.
  VoiceId second = mixer->play("tone.wav", true, 1);
  ASSERT_NE(second, 0);
  EXPECT_FALSE(mixer->isPlaying(first));
  EXPECT_TRUE(mixer->isPlaying(second));
  mixer->stop(first);  // an old voice: the music goes on
  EXPECT_TRUE(mixer->isPlaying(second));
  mixer->stop(second);
  EXPECT_FALSE(mixer->isPlaying(second));
}

TEST(MixerBackend, NoSoundDeviceMeansTheSilentBackend) {
  // A driver that does not exist stands for a machine without sound.
  const char* before = getenv("SDL_AUDIODRIVER");
  // Copied at once, because setenv below may invalidate the pointer from getenv. An unset variable
  // and an empty one both end up as an empty string and are both restored by unsetting.
  std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::unique_ptr<AudioBackend> audio = makeAudioBackend(LF_TEST_ASSET_ROOT "/Audio");
  // Restored before any assertion, since a failed ASSERT returns at once and would leave the bad
  // driver set for later tests.
  if (saved.empty()) unsetenv("SDL_AUDIODRIVER");
  else setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  auto* silent = dynamic_cast<SilentAudioBackend*>(audio.get());
  ASSERT_NE(silent, nullptr);
  // The silent backend still hands out a real voice that counts as playing, so callers need no
  // special path for a machine without sound.
  VoiceId v = silent->play("click", false, 1);
  EXPECT_NE(v, 0);
  EXPECT_TRUE(silent->isPlaying(v));
}

}  // namespace
}  // namespace lf::sdl
