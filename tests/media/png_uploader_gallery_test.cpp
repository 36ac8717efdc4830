// Gallery pictures, shared pictures and imported backgrounds of the picture
// controller: where each picture is read from and where it goes, the notice
// that tells the truth about it, one picture at a time, the storage
// permission, and pictures from disk that are too large, damaged or not
// picked at all.

#include <gtest/gtest.h>

#include "media/png.h"
#include "support/uploader_fixture.h"

namespace lf {
namespace {

using test::UploaderFixture;
namespace fs = std::filesystem;

// Drives a picture controller against scripted screen, gallery, share sheet and image picker
// services, then checks the files, notices and log lines it leaves. A request only starts the
// work: one engine frame takes the picture and hands it on, a later one brings the device's
// answer, so the tests step frames between a call and its checks. The fixture installs a global
// screen source and data folder, so a test that replaces either does so after building the
// fixture, whose destructor clears both. Stored pictures are decoded again and compared within a
// few units, since JPEG is lossy.
std::optional<PixelImage> jpegOf(const std::vector<std::uint8_t>& bytes) { return media::decodeJpeg(bytes); }

// Row 0 is the top of the picture, while the screen counts y from the bottom. The pointer leads to
// four RGBA bytes inside img and is good only while img lives.
const std::uint8_t* pixel(const PixelImage& img, int col, int row) {
  return &img.rgba[(std::size_t(row) * img.width + col) * 4];
}

TEST(PNGUploaderGallery, APictureOfTheSceneGoesToTheAlbumAndTheNoticeSaysWhere) {
  UploaderFixture f("gallery");
  f.uploader->capturarImagen("capture", "capture7");
  // The buttons go away at the call, before the frame is read, so that they are not in the
  // picture.
  EXPECT_FALSE(f.botones->activeSelf());
  f.engine.frame(0.02f);  // taken, handed to the gallery; the screen is back
  EXPECT_TRUE(f.botones->activeSelf());
  EXPECT_TRUE(f.principal->activeSelf());
  f.engine.frame(0.02f);  // the gallery's answer
  ASSERT_EQ(f.devices.gallery->saved.size(), 1u);
  const auto& saved = f.devices.gallery->saved[0];
  EXPECT_EQ(saved.album, "lanternfay");
  EXPECT_EQ(saved.fileName, "capture7.JPG");
  auto picture = jpegOf(saved.bytes);
  ASSERT_TRUE(picture);
  // 1080 x 1920: the full width, 1421 rows from y = 499 up to the top.
  EXPECT_EQ(picture->width, 1080);
  EXPECT_EQ(picture->height, 1421);
  // The third row from the bottom lies two above the lowest one, so y = 499 + 2 = 501; row 2 from
  // the top is y = 1919 - 2 = 1917. Checking opposite corners catches a picture that is upside
  // down as well as one cut from the wrong place.
  EXPECT_NEAR(pixel(*picture, 2, picture->height - 3)[1], 501 / 8, 3);
  EXPECT_NEAR(pixel(*picture, 1077, 2)[0], 1077 / 5, 3);
  EXPECT_NEAR(pixel(*picture, 1077, 2)[1], 1917 / 8, 3);
  EXPECT_TRUE(f.aviso->activeSelf());
  EXPECT_EQ(f.texto("texto1"), "Saved successfully!");
  EXPECT_NE(f.texto("texto2").find("lanternfay/capture7.JPG"), std::string::npos) << f.texto("texto2");
}

TEST(PNGUploaderGallery, PictureSizeFollowsTheScreen) {
  struct Case {
    int w, h, pictureH;
  };
  // The heights fit 0.74 of the screen's height, rounded: 1920 gives 1420.8 and so 1421, 2340
  // gives 1731.6 and so 1732, 1024 gives 757.76 and so 758.
  for (Case c : {Case{1080, 1920, 1421}, Case{1080, 2340, 1732}, Case{768, 1024, 758}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    UploaderFixture f("sizes");
    // This replaces the 1080 x 1920 source set by the fixture's constructor, so it has to come
    // after it. The same painter serves every size, because it colours whatever area it is asked
    // for.
    media::setScreenSource({[c] { return media::ScreenSize{c.w, c.h}; }, test::pantalla});
    f.uploader->capturarImagen("capture", "capture0");
    f.engine.frame(0.02f);
    f.engine.frame(0.02f);
    ASSERT_EQ(f.devices.gallery->saved.size(), 1u);
    auto picture = jpegOf(f.devices.gallery->saved[0].bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, c.w);
    EXPECT_EQ(picture->height, c.pictureH);
  }
}

TEST(PNGUploaderGallery, AFailedSaveSaysSoAndTheScreenComesBack) {
  UploaderFixture f("gallery-fails");
  Text* hecho = f.engine.createObject("hecho")->addComponent<Text>();
  f.uploader->textomostrar = hecho;
  // The text is both the switch that makes the next save fail and the reason that must turn up in
  // the log.
  f.devices.gallery->failNextSave = "disk full";
  f.uploader->capturarImagen("capture", "capture0");
  f.engine.frame(0.02f);
  f.engine.frame(0.02f);
  EXPECT_TRUE(f.devices.gallery->saved.empty());
  EXPECT_TRUE(f.botones->activeSelf());
  EXPECT_TRUE(f.principal->activeSelf());
  EXPECT_EQ(f.texto("texto1"), "COULD NOT SAVE");
  EXPECT_NE(hecho->text, "Done");
  EXPECT_FALSE(f.uploader->ocupado());
  EXPECT_TRUE(f.log.contains("disk full"));
}

TEST(PNGUploaderGallery, ARefusedStoragePermissionSavesNothingAndSaysWhereToGo) {
  for (Permission state : {Permission::Denied, Permission::NotAsked}) {
    SCOPED_TRACE(permissionName(state));
    UploaderFixture f("permission");
    f.devices.storagePermission->current = state;
    f.devices.storagePermission->answer = Permission::Denied;
    f.uploader->capturarImagen("capture", "capture0");
    for (int i = 0; i < 3; ++i) f.engine.frame(0.02f);
    EXPECT_TRUE(f.devices.gallery->saved.empty());
    EXPECT_EQ(f.texto("texto1"), "NOT PERMISSION FOR THIS");
    EXPECT_EQ(f.texto("texto2"), "Go to your settings to set up storage permission");
    // A permission already denied is not asked for again; one not yet asked for is requested once,
    // and the refusal then leads to the same notice.
    EXPECT_EQ(f.devices.storagePermission->requests, state == Permission::NotAsked ? 1 : 0);
  }
  // Asked and granted: the picture is saved.
  UploaderFixture f("permission-granted");
  // The answer stays at the test service's default, which has to be a grant for this half to hold.
  f.devices.storagePermission->current = Permission::NotAsked;
  f.uploader->capturarImagen("capture", "capture0");
  for (int i = 0; i < 3; ++i) f.engine.frame(0.02f);
  EXPECT_EQ(f.devices.gallery->saved.size(), 1u);
}

TEST(PNGUploaderGallery, ASecondRequestWhileOneIsPendingIsIgnored) {
  UploaderFixture f("pending");
  f.uploader->capturarImagen("capture", "capture0");
  f.uploader->capturarImagen("capture", "capture1");
  f.uploader->enviarImagen();
  f.engine.frame(0.02f);
  EXPECT_TRUE(f.uploader->ocupado());  // the gallery has not answered yet
  f.uploader->capturarImagen("capture", "capture2");
  f.engine.frame(0.02f);
  // One frame more than the answer needs, so that a request put in a queue instead of dropped
  // would have time to show.
  f.engine.frame(0.02f);
  ASSERT_EQ(f.devices.gallery->saved.size(), 1u);
  EXPECT_EQ(f.devices.gallery->saved[0].fileName, "capture0.JPG");
  EXPECT_TRUE(f.devices.shareSheet->requests.empty());
  EXPECT_FALSE(f.uploader->ocupado());
}

TEST(PNGUploaderShare, SharesTheOneFileItOverwritesWithTheGamesWords) {
  UploaderFixture f("share");
  int shade = 10;
  // The fake paints the whole area in one red shade, read by reference at the moment of capture.
  // Changing shade between rounds therefore changes the picture without a new source.
  media::setScreenSource(
      {[] {
         return media::ScreenSize{1080, 1920};
       },
       [&shade](const media::PixelArea& a) {
         PixelImage img{a.width, a.height, std::vector<std::uint8_t>(std::size_t(a.width) * a.height * 4)};
         for (std::size_t i = 0; i < img.rgba.size(); i += 4) img.rgba[i] = std::uint8_t(shade), img.rgba[i + 3] = 255;
         return img;
       }});
  const fs::path file = f.folder / "sendFile.JPG";
  for (int round = 0; round < 2; ++round) {
    shade = round == 0 ? 20 : 220;
    f.uploader->enviarImagen();
    f.engine.frame(0.02f);
    f.engine.frame(0.02f);
    ASSERT_EQ(f.devices.shareSheet->requests.size(), std::size_t(round + 1));
    const ShareRequest& r = f.devices.shareSheet->requests.back();
    EXPECT_EQ(r.file, file);
    EXPECT_EQ(r.subject, "share");
    EXPECT_EQ(r.text, "Here is my anime oc i made with: lanternfay");
    EXPECT_EQ(r.title, "Dress up your anime oc!");
    // The file is read back in both rounds: the second must show about 220, and a file left over
    // from the first would still show about 20.
    std::ifstream in(file, std::ios::binary);
    auto picture = jpegOf(std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), {}));
    ASSERT_TRUE(picture);
    EXPECT_NEAR(picture->rgba[0], shade, 4);
    EXPECT_EQ(f.texto("texto1"), "Saved successfully!");
  }
  int jpegs = 0;
  // Counting the folder's JPG files proves that the second share reused the first one's file
  // instead of adding another.
  for (auto& e : fs::directory_iterator(f.folder)) jpegs += e.path().extension() == ".JPG";
  EXPECT_EQ(jpegs, 1);
  EXPECT_TRUE(f.devices.gallery->saved.empty());
}

TEST(PNGUploaderShare, NothingToTakeTheShareSaysSo) {
  UploaderFixture f("share-fails");
  // The share sheet reports that the picture was not passed on, which must end in a failure notice
  // with the buttons back on screen.
  f.devices.shareSheet->handedOn = false;
  f.uploader->enviarImagen();
  f.engine.frame(0.02f);
  f.engine.frame(0.02f);
  EXPECT_EQ(f.texto("texto1"), "COULD NOT SHARE");
  EXPECT_TRUE(f.botones->activeSelf());
}

// Adds a scene background to the controller's fixture, with a known sprite in place beforehand.
// Tests compare sprite pointers with antes, so even an identical copy put in its place would count
// as a change.
struct BackgroundFixture : UploaderFixture {
  Image* fondo;
  SpritePtr antes = makeSprite("fondo_3", std::make_shared<PixelImage>(PixelImage{1, 1, {9, 9, 9, 255}}));
  std::vector<std::string> importados;

  explicit BackgroundFixture(const std::string& name) : UploaderFixture(name) {
    // The uploader gets no pointer to the background image, so these object names and their
    // nesting are what it has to go by.
    GameObject* escena = engine.createObject("Personajes");
    escena->ensureRect();
    GameObject* f = engine.createObject("fondo", escena);
    f->ensureRect();
    fondo = f->addComponent<Image>();
    fondo->setSprite(antes);
    uploader->fondoImportado.add([this](const std::string& n) { importados.push_back(n); });
  }
  fs::path picture(const std::string& name, int w, int h) {
    PixelImage img{w, h, std::vector<std::uint8_t>(std::size_t(w) * h * 4, 200)};
    auto bytes = media::encodePng(img);
    fs::path file = folder / name;
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before its path is returned.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
    return file;
  }
  // The picker's answer must be set before PickImage asks for it; an empty optional stands for a
  // user who cancels. The two frames let the answer arrive and the import finish.
  void pick(std::optional<fs::path> file) {
    devices.imagePicker->nextPick = std::move(file);
    uploader->PickImage(1080);
    for (int i = 0; i < 2; ++i) engine.frame(0.02f);
  }
};

TEST(PNGUploaderBackground, APictureLargerThan1080IsStoredAtMost1080AndShown) {
  BackgroundFixture f("background");
  f.pick(f.picture("grande.png", 1600, 1200));
  ASSERT_EQ(f.devices.imagePicker->titles, std::vector<std::string>{"Select a PNG image"});
  ASSERT_TRUE(f.fondo->sprite);
  EXPECT_EQ(f.fondo->sprite->name, "LoadedFondo");
  EXPECT_EQ(f.importados, std::vector<std::string>{"LoadedFondo"});
  std::ifstream in(f.folder / "LoadedFondo.JPG", std::ios::binary);
  auto kept = jpegOf(std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), {}));
  ASSERT_TRUE(kept);
  EXPECT_LE(std::max(kept->width, kept->height), 1080);
  EXPECT_EQ(kept->width, 1080);
  // The longer side sets the scale and the shape is kept: 1080 / 1600 = 0.675, and 1200 * 0.675 =
  // 810.
  EXPECT_EQ(kept->height, 810);
  // Read back as the scene's background at the next start.
  SpritePtr again = f.uploader->cargarFondoPersonaje();
  ASSERT_TRUE(again && again->pixels);
  EXPECT_EQ(again->pixels->width, 1080);
  EXPECT_EQ(again->pivot.x, 0);
}

TEST(PNGUploaderBackground, CancelledDamagedOrHugePicturesKeepTheBackground) {
  struct Case {
    const char* what;
    // A function and not a path, because the folder is known only once the case's own fixture
    // exists, and its constructor empties that folder.
    std::function<std::optional<fs::path>(BackgroundFixture&)> file;
    bool notice;
  };
  // The last picture is 16385 pixels wide but one row high, about 64 KB of pixels, so its refusal
  // comes from its width and not from the memory it needs.
  const Case cases[] = {
      {"cancelled", [](BackgroundFixture&) { return std::nullopt; }, false},
      {"not a picture",
       [](BackgroundFixture& f) {
         std::ofstream(f.folder / "texto.png") << "hello";
         return f.folder / "texto.png";
       },
       true},
      {"missing", [](BackgroundFixture& f) { return f.folder / "nada.png"; }, true},
      {"wider than any picture", [](BackgroundFixture& f) { return f.picture("ancha.png", 16385, 1); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BackgroundFixture f("background-kept");
    f.pick(c.file(f));
    EXPECT_EQ(f.fondo->sprite, f.antes);
    EXPECT_TRUE(f.importados.empty());
    EXPECT_FALSE(fs::exists(f.folder / "LoadedFondo.JPG"));
    // Cancelling is the user's choice and gets no notice; a picture that was chosen but cannot be
    // used does.
    EXPECT_EQ(f.aviso->activeSelf(), c.notice);
    if (c.notice) {
      EXPECT_EQ(f.texto("texto1"), "PICTURE NOT USED");
      EXPECT_TRUE(f.log.contains("Couldn't load texture from "));
    }
  }
}

TEST(PNGUploaderBackground, ABackgroundThatCannotBeKeptIsNotShown) {
  BackgroundFixture f("background-unwritable");
  // The picture is written while the folder is still in place, so it can be read and only the
  // storing can fail.
  fs::path file = f.picture("bien.png", 40, 30);
  // The data folder goes away: nothing can be written there.
  media::setDataFolder(f.folder / "no" / "such" / "folder");
  f.pick(file);
  // Storing comes before showing. A background shown without its file would be gone at the next
  // start, when it is read back from disk.
  EXPECT_EQ(f.fondo->sprite, f.antes);
  EXPECT_TRUE(f.importados.empty());
  EXPECT_EQ(f.texto("texto1"), "PICTURE NOT USED");
  EXPECT_EQ(f.uploader->cargarFondoPersonaje(), nullptr);
}

}  // namespace
}  // namespace lf
