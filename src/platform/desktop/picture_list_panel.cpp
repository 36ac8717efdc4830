/*
 * Builds an overlay of fixed rows and buttons and refills it from a PictureBrowser as the player
 * moves about. Each press changes the browser or the page number in the shared ListState and then
 * calls showPage(), which rewrites the title, page label and rows. Both ways out, a chosen picture
 * and a cancel, go through answer(), which destroys the overlay and calls the picker's callback
 * once. A component on the overlay's root owns the state, and the button listeners hold it weakly.
 */
#include "platform/desktop/picture_list_panel.h"

#include "platform/core/controls.h"
#include "platform/core/engine.h"
#include "platform/core/graphics.h"
#include "platform/ui/layout.h"

namespace lf::desktop {
namespace {

const Color kDim{0, 0, 0, 0.55f};
const Color kPanel{1, 0.96f, 0.98f, 1};
const Color kRow{0.93f, 0.84f, 0.95f, 1};
const Color kFolderRow{0.85f, 0.9f, 1, 1};
const Color kInk{0.25f, 0.15f, 0.35f, 1};

// What the overlay's buttons share.
struct ListState {
  std::shared_ptr<PictureBrowser> list;
  std::function<void(std::optional<std::filesystem::path>)> done;
  Engine* engine = nullptr;
  Ref<GameObject> root;
  Ref<Text> title;
  Ref<Text> pageLabel;
  // One object for each visible row, made once and reused for every page.
  std::vector<Ref<GameObject>> rows;
  // Counted from 0; the label shows it plus 1.
  size_t page = 0;
  bool answered = false;
};

// Keeps the overlay's state for as long as the overlay exists.
class ListHolder : public Component {
 public:
  std::shared_ptr<ListState> state;
  LF_COMPONENT_CLONE(ListHolder)
};

// The rectangle gives the corner with the lowest x and y, while the position set is the middle.
// The panel's {-480, -820, 960, 1640} therefore lands at (0, 0).
GameObject* boxAt(Engine& e, GameObject* parent, const std::string& name, Rect r) {
  GameObject* o = e.createObject(name, parent);
  o->ensureRect().sizeDelta = {r.width, r.height};
  setAnchoredPosition(*o, {r.x + r.width / 2, r.y + r.height / 2});
  return o;
}

Text* label(Engine& e, GameObject* parent, const std::string& text, int size, TextAlignment align) {
  GameObject* o = e.createObject("Texto", parent);
  RectTransform& r = o->ensureRect();
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  // With the anchors on the parent's edges the size is relative, so the text is 40 narrower than
  // its parent and just as high.
  r.sizeDelta = {-40, 0};
  Text* t = o->addComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->color = kInk;
  t->alignment = align;
  t->bestFit = true;
  t->bestFitMinSize = 20;
  t->bestFitMaxSize = size;
  // Text takes no presses, so they reach the button it lies on.
  t->raycastTarget = false;
  return t;
}

Button* button(Engine& e, GameObject* parent, const std::string& name, Rect r, const std::string& text, Color color) {
  GameObject* o = boxAt(e, parent, name, r);
  Image* image = o->addComponent<Image>();
  image->color = color;
  Button* b = o->addComponent<Button>();
  b->targetGraphic = image;
  label(e, o, text, 44, TextAlignment::MiddleCenter);
  return b;
}

void answer(const std::shared_ptr<ListState>& s, std::optional<std::filesystem::path> file) {
  if (s->answered) return;
  // Set before anything else, so a press that arrives later, or during the callback, cannot answer
  // a second time.
  s->answered = true;
  if (GameObject* root = s->root.get()) s->engine->destroy(root);
  if (s->done) s->done(std::move(file));
}

void showPage(const std::shared_ptr<ListState>& s) {
  const PictureBrowser& list = *s->list;
  size_t pages = list.pageCount(kPictureListRows);
  // The folder may now have fewer pages than before. pageCount() is at least 1 here, so the
  // subtraction cannot wrap round.
  s->page = std::min(s->page, pages - 1);
  std::vector<PictureBrowser::Entry> entries = list.page(s->page, kPictureListRows);
  if (Text* t = s->title.get()) t->setText(list.where().empty() ? "Pictures" : "Pictures/" + list.where());
  if (Text* t = s->pageLabel.get())
    t->setText(list.entries().empty() ? "No pictures here"
                                      : std::to_string(s->page + 1) + " / " + std::to_string(pages));
  for (size_t i = 0; i < s->rows.size(); ++i) {
    GameObject* row = s->rows[i].get();
    if (!row) continue;
    // With 10 entries the second page holds 2, so rows 0 and 1 are shown and rows 2 to 7 are
    // hidden.
    bool shown = i < entries.size();
    row->setActive(shown);
    if (!shown) continue;
    row->getComponent<Image>()->setColor(entries[i].folder ? kFolderRow : kRow);
    row->getComponentInChildren<Text>()->setText(entries[i].folder ? entries[i].name + " /" : entries[i].name);
  }
}

}  // namespace

ListPicker inGamePictureList(Engine& engine) {
  // The engine is captured by reference and must outlive the returned picker.
  return [&engine](std::shared_ptr<PictureBrowser> list,
                   std::function<void(std::optional<std::filesystem::path>)> done) {
    auto s = std::make_shared<ListState>();
    s->list = std::move(list);
    s->done = std::move(done);
    s->engine = &engine;
    Engine& e = engine;
    GameObject* root = e.createObject("PictureList");
    root->ensureRect();
    root->addComponent<Canvas>()->sortingOrder = 1000;  // above the game's canvases
    s->root = root;
    // The dimmed backdrop stretches over the whole canvas, whatever its shape.
    GameObject* dim = e.createObject("Fondo", root);
    RectTransform& dimRect = dim->ensureRect();
    dimRect.anchorMin = {0, 0};
    dimRect.anchorMax = {1, 1};
    dimRect.sizeDelta = {0, 0};
    dim->addComponent<Image>()->color = kDim;
    GameObject* panel = boxAt(e, root, "Panel", {-480, -820, 960, 1640});
    panel->addComponent<Image>()->color = kPanel;
    GameObject* titleBox = boxAt(e, panel, "Titulo", {-460, 660, 920, 120});
    s->title = label(e, titleBox, "Pictures", 56, TextAlignment::MiddleLeft);
    for (int i = 0; i < kPictureListRows; ++i) {
      // Rows are 120 high and 135 apart, leaving gaps of 15. The eighth starts at 520 - 7 * 135 =
      // -425, just above the Up and Cancel buttons, whose tops are at -480.
      float y = 520 - i * 135.0f;
      Button* row = button(e, panel, "Fila" + std::to_string(i), {-440, y, 880, 120}, "", kRow);
      row->gameObject().getComponentInChildren<Text>()->alignment = TextAlignment::MiddleLeft;
      s->rows.push_back(&row->gameObject());
      // A press that comes after the overlay's state has gone finds nothing to lock and is
      // ignored.
      std::weak_ptr<ListState> weak = s;
      row->onClick.addListener([weak, i] {
        auto st = weak.lock();
        if (!st || st->answered) return;
        // The row number is fixed when the listener is made and the page is read at the press: row
        // 3 on page index 2 is entry 2 * 8 + 3 = 19.
        size_t index = st->page * kPictureListRows + size_t(i);
        if (auto file = st->list->open(index)) return answer(st, *file);
        st->page = 0;  // entered a folder
        showPage(st);
      });
    }
    GameObject* pageBox = boxAt(e, panel, "Pagina", {-150, -690, 300, 100});
    s->pageLabel = label(e, pageBox, "", 40, TextAlignment::MiddleCenter);
    struct Action {
      const char* name;
      const char* text;
      Rect rect;
      // A plain function pointer is enough because the actions capture nothing and get the state
      // as an argument. The shared listener below checks that the list is still unanswered before
      // running one.
      void (*run)(const std::shared_ptr<ListState>&);
    };
    const Action actions[] = {
        {"Arriba", "Up", {-440, -580, 280, 100},
         [](const std::shared_ptr<ListState>& st) {
           // The comma joins both steps under the if, so the page is reset and redrawn only when
           // the folder did change.
           if (st->list->up()) st->page = 0, showPage(st);
         }},
        {"Anterior", "<", {-440, -700, 200, 100},
         [](const std::shared_ptr<ListState>& st) {
           if (st->page > 0) --st->page, showPage(st);
         }},
        {"Siguiente", ">", {240, -700, 200, 100},
         [](const std::shared_ptr<ListState>& st) {
           if (st->page + 1 < st->list->pageCount(kPictureListRows)) ++st->page, showPage(st);
         }},
        {"Cancelar", "Cancel", {160, -580, 280, 100},
         [](const std::shared_ptr<ListState>& st) { answer(st, std::nullopt); }},
    };
    for (const Action& a : actions) {
      Button* b = button(e, panel, a.name, a.rect, a.text, kRow);
      std::weak_ptr<ListState> weak = s;
      // Copied out because the actions array is gone once the picker returns, while the listener
      // lives on.
      auto run = a.run;
      b->onClick.addListener([weak, run] {
        if (auto st = weak.lock(); st && !st->answered) run(st);
      });
    }
    // The overlay keeps the state alive while it is shown.
    root->addComponent<ListHolder>()->state = s;
    // The rows were built without text, so this first call fills them and hides the spare ones.
    showPage(s);
  };
}

}  // namespace lf::desktop
