// The item panels on the real editor stage with the part chrome of the
// dress-up screen: what a category's panel lists and in which order, what
// its entries do when pressed, the entry pool, moving the open part, and
// unlocking items and packs against a stored catalogue.

#include <gtest/gtest.h>

#include <algorithm>

#include "../support/editor_scene.h"
#include "data/manager/manejador_datos.h"
#include "editor/panels/objet_pooler.h"
#include "editor/partes_ref.h"
#include "platform/store/memory_store.h"
#include "platform/ui/event_system.h"
#include "tools/boton_seleccion.h"
#include "tools/orden_botones_controller.h"
#include "tools/registro_tools.h"

namespace lf {
namespace {

// The free dress pack: locked at the first start, opened by the magic word.
constexpr const char* kPaqueteGratis = "paquete_vestido_freeqv";

class PanelsTest : public ::testing::Test {
 protected:
  MemoryStore store;
  ManejadorDatos datos{store};
  std::unique_ptr<test::EditorScene> scene;
  std::unique_ptr<EventSystem> events;
  ControlJuego* c = nullptr;
  ObjetPooler* pool = nullptr;
  GameObject* tienda = nullptr;

  // The editor stage with the part chrome, over a catalogue that `antes`
  // may change first.
  void build(std::function<void()> antes = {}) {
    log::setStderr(false);
    datos.obtenerItemsCompra();  // the catalogue's first-start form is stored
    if (antes) antes();
    scene = std::make_unique<test::EditorScene>([](Engine& engine) {
      registerToolsBehaviours();
      GameObject* chrome = engine.loadTemplate("Prefabs/Tools/PanelPartes");
      ASSERT_NE(chrome, nullptr);
      GameObject* canvas = nullptr;
      for (const auto& root : engine.roots())
        if (root->name() == "Canvas") canvas = root.get();
      ASSERT_NE(canvas, nullptr);
      engine.instantiate(*chrome, canvas);
    });
    events = std::make_unique<EventSystem>(scene->engine);
    c = scene->control;
    pool = ObjetPooler::current();
    ASSERT_NE(pool, nullptr);
    tienda = scene->engine.createObject("Tienda");
    tienda->setActive(false);
    c->tienda = tienda;
  }

  GameObject* find(const std::string& name) { return scene->engine.find(name); }

  // Presses a category button the way a player does.
  void abrir(const std::string& categoria) {
    GameObject* boton = buscarEnEscena(scene->engine, "Btn" + categoria);
    ASSERT_NE(boton, nullptr) << categoria;
    events->setSelected(boton);
    c->ConstruirPanelCategoria(categoria);
  }
  // Presses the button of a shown entry (a layer may have the same name:
  // "sueter_0" is also the sweater's second layer).
  void pulsar(const std::string& nombreBoton) {
    Button* b = nullptr;
    for (GameObject* o : scene->engine.allObjects(false))
      if (o->name() == nombreBoton && (b = o->getComponent<Button>())) break;
    ASSERT_NE(b, nullptr) << nombreBoton;
    events->setSelected(&b->gameObject());
    b->press();
  }
  // Names of the shown entries in panel order.
  std::vector<std::string> entradas() {
    std::vector<std::string> out;
    for (const Ref<GameObject>& e : pool->pooledObjects)
      if (e && e->activeSelf()) out.push_back(e->name());
    return out;
  }
  std::string picture(GameObject* o) {
    Image* i = o ? o->getComponent<Image>() : nullptr;
    return i && i->sprite ? i->sprite->name : std::string();
  }
  // Pictures of a sheet; 0 when there is none.
  int thumbnails(const std::string& sheet) {
    Resources& r = scene->engine.resources();
    return r.exists(sheet) ? int(r.loadSheet(sheet).size()) : 0;
  }
};

TEST_F(PanelsTest, CatalogueIsSplitWhenTheEditorStarts) {
  build([&] { datos.actualizarItemCompra("ojosCompra_3", false); });
  std::vector<ItemIndividual> todos = datos.obtenerItemsCompra();
  EXPECT_EQ(c->itemsCompra.size() + c->itemNoComprados.size(), todos.size());
  for (const ItemIndividual& it : c->itemsCompra) EXPECT_TRUE(it.Disponible) << *it.Nombre;
  for (const ItemIndividual& it : c->itemNoComprados) EXPECT_FALSE(it.Disponible) << *it.Nombre;
  EXPECT_NE(std::find(c->itemNoComprados.begin(), c->itemNoComprados.end(), ItemIndividual("ojosCompra_3")),
            c->itemNoComprados.end());
  EXPECT_EQ(c->paquetes.size(), datos.obtenerPaquetes().size());
}

TEST_F(PanelsTest, EyesListFreeThenUnlockedThenLockedWithTheLockOverShop) {
  build([&] {
    datos.actualizarItemCompra("ojosCompra_3", false);
    datos.actualizarItemCompra("ojosCompra_0", false);
  });
  abrir("ojos");
  std::vector<std::string> got = entradas();
  std::vector<std::string> want;
  const int libres = thumbnails("Sprites/ojos/ojos");
  ASSERT_GT(libres, 0);
  for (int i = 0; i < libres; ++i) want.push_back("panelojos_" + std::to_string(i));
  for (int i = 1; i < 20; ++i)
    if (i != 3) want.push_back("panelojosCompra_" + std::to_string(i));
  want.push_back("panelojosCompra_0");
  want.push_back("panelojosCompra_3");
  EXPECT_EQ(got, want);
  EXPECT_TRUE(scene->log.contains("ojos 20"));

  GameObject* libre = find("panelojos_5");
  EXPECT_EQ(picture(libre), "botones_53");
  EXPECT_EQ(picture(libre->child(0)), "ojos_5");
  GameObject* abierto = find("panelojosCompra_7");
  EXPECT_EQ(picture(abierto->child(0)), "ojosCompra_7");
  GameObject* bloqueado = find("panelojosCompra_3");
  EXPECT_EQ(picture(bloqueado), "ojosCompra_3");
  EXPECT_EQ(picture(bloqueado->child(0)), PartesRef::current()->adImage->name);

  // The locked one opens the shop and puts nothing on; an unlocked one is worn.
  std::string ojos = scene->picture("ojos");
  pulsar("ojosCompra_3");
  EXPECT_TRUE(tienda->activeSelf());
  EXPECT_EQ(scene->picture("ojos"), ojos);
  pulsar("ojosCompra_7");
  EXPECT_EQ(scene->picture("ojos"), "ojosCompra_7");
  pulsar("ojos_12");
  EXPECT_EQ(scene->picture("ojos"), "ojos_12");

  // The cells are handed out again with their own picture back.
  abrir("cejas");
  for (const Ref<GameObject>& e : pool->pooledObjects) {
    if (e && e->activeSelf()) {
      EXPECT_EQ(picture(e.get()), "botones_53") << e->name();
    }
  }
}

TEST_F(PanelsTest, PanelNameHolderNameAndCategoryButtonHighlight) {
  build();
  GameObject* colores = scene->engine.createObject("PanelColores");
  colores->setActive(false);
  c->panelColor = colores;
  abrir("cejas");
  EXPECT_TRUE(colores->activeSelf());
  GameObject* panel = find("ScrollRectOpcionescejas");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->compareTag("pnlElemento"));
  GameObject* holder = scene->engine.findWithTag("panel");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->name(), "PANELcejas");
  GameObject* btnCejas = find("Btncejas");
  EXPECT_EQ(picture(btnCejas->child(0)), "categoriaSeleccion_8");
  EXPECT_EQ(c->ActivePanel, "cejas");
  abrir("boca");
  EXPECT_FALSE(colores->activeSelf());
  EXPECT_EQ(picture(btnCejas->child(0)), "categoria_8");
  EXPECT_EQ(picture(find("Btnboca")->child(0)), "categoriaSeleccion_11");
  EXPECT_EQ(find("PANELboca"), holder);
  EXPECT_EQ(entradas().front(), "boca_none");
}

TEST_F(PanelsTest, ReopeningTheShownCategoryKeepsItsEntries) {
  build();
  abrir("cejas");
  const std::vector<std::string> antes = entradas();
  GameObject* e = find("panelcejas_4");
  ASSERT_NE(e, nullptr);
  e->setName("marcada");
  abrir("cejas");
  EXPECT_EQ(find("marcada"), e);
  EXPECT_EQ(picture(find("Btncejas")->child(0)), "categoriaSeleccion_8");
  EXPECT_EQ(entradas().size(), antes.size());
}

TEST_F(PanelsTest, NoneEntriesByCategory) {
  build();
  struct Case {
    const char* categoria;
    const char* primera;   // first shown entry
    const char* pictureOf;  // picture of its button
  };
  // A take-off entry shows the clear "none" sign, never an empty cell.
  const Case cases[] = {
      {"cejas", "cejas_none", "none"},
      {"sueter", "sueter_none", "none"},
      {"ojos", "panelojos_0", "ojos_0"},
      {"cuerpo", "panelcuerpo_0", nullptr},
  };
  for (const Case& k : cases) {
    events->setSelected(nullptr);
    c->ConstruirPanelCategoria(k.categoria);
    std::vector<std::string> e = entradas();
    ASSERT_FALSE(e.empty()) << k.categoria;
    EXPECT_EQ(e.front(), k.primera) << k.categoria;
    if (k.pictureOf) {
      EXPECT_EQ(picture(find(k.primera)->child(0)), k.pictureOf) << k.categoria;
    }
  }
  // The hands take their family's pictures and a none entry with the bare hands.
  events->setSelected(nullptr);
  c->ConstruirPanelCategoria("manoI");
  std::vector<std::string> e = entradas();
  ASSERT_FALSE(e.empty());
  EXPECT_EQ(e.front(), "manoI_none");
  EXPECT_EQ(picture(find("manoI_none")->child(0)), PartesRef::current()->ManosSimples->name);
  EXPECT_EQ(int(e.size()), 1 + thumbnails("Sprites/manos/manos"));
}

TEST_F(PanelsTest, CategoriesWithoutFreeItemsListTheirCatalogueOnly) {
  build();
  abrir("lentes");
  std::vector<std::string> e = entradas();
  ASSERT_FALSE(e.empty());
  EXPECT_EQ(e.front(), "lentes_none");
  for (std::size_t i = 1; i < e.size(); ++i) EXPECT_NE(e[i].find("panellentesCompra_"), std::string::npos) << e[i];
}

TEST_F(PanelsTest, SweaterEntriesDressTheHands) {
  build();
  abrir("sueter");
  // Find a sweater of two pictures (sleeves) among the free ones.
  int conMangas = -1;
  for (int i = 0; i < 60 && conMangas < 0; ++i) {
    std::vector<SpritePtr> P = c->obtenerSprite("sueter", i);
    if (P.size() == 2 && P[1]->name != "mascara") conMangas = i;
  }
  ASSERT_GE(conMangas, 0);
  pulsar("sueter_" + std::to_string(conMangas));
  EXPECT_EQ(scene->picture("manos"), PartesRef::current()->ManosMedias->name);
  EXPECT_NE(scene->picture("sueter_0"), "mascara");
  // The worn entry is tinted, the others are not.
  // (The none entry and its button share one name; the entry comes first.)
  GameObject* entrada = find("panelsueter_" + std::to_string(conMangas));
  GameObject* ninguna = find("sueter_none");
  ASSERT_TRUE(entrada && ninguna && ninguna->getComponent<Image>());
  Image* elegida = entrada->getComponent<Image>();
  Image* otra = ninguna->getComponent<Image>();
  EXPECT_NE(elegida->color, otra->color);
  pulsar("sueter_none");
  EXPECT_EQ(scene->picture("sueter"), "mascara");
  EXPECT_EQ(scene->picture("sueter_0"), "mascara");
  EXPECT_EQ(scene->picture("manos"), PartesRef::current()->ManosSimples->name);
  // Now the none entry is the worn one.
  EXPECT_EQ(elegida->color, (Color{1, 1, 1, 1}));
  EXPECT_NE(otra->color, (Color{1, 1, 1, 1}));
}

TEST_F(PanelsTest, ThumbnailIndexBeyondItsSheetShowsAPlaceholder) {
  build();
  ItemIndividual raro(999, "ojosCompra_999", "ojos", 0, true, "paquete_ojosqv");
  c->itemsCompra.push_back(raro);
  abrir("ojos");
  GameObject* e = find("panelojosCompra_999");
  ASSERT_NE(e, nullptr);
  Image* boton = e->child(0)->getComponent<Image>();
  ASSERT_TRUE(boton->sprite);
  EXPECT_TRUE(boton->sprite->placeholder);
  EXPECT_TRUE(scene->log.contains("beyond its thumbnail sheet"));
}

TEST_F(PanelsTest, PoolReusesEntriesAndGrowsOnlyWhenAllowed) {
  build();
  const std::size_t hecho = pool->pooledObjects.size();
  EXPECT_EQ(hecho, 50u);
  abrir("ojos");  // more than fifty choices
  const std::size_t tras = pool->pooledObjects.size();
  EXPECT_GT(tras, hecho);
  // The view is scrolled back to its top-left corner for each category.
  ScrollRect* scroll = find("PANELojos")->getComponentInParent<ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  scroll->setNormalizedPosition({0.5f, 0.2f});
  abrir("cejas");
  EXPECT_EQ(scroll->normalizedPosition, (Vector2{0, 1}));
  EXPECT_EQ(pool->pooledObjects.size(), tras);
  pool->willGrow = false;
  pool->setParentName("x");
  for (std::size_t i = 0; i < tras; ++i) EXPECT_NE(pool->getPooledObject(), nullptr);
  EXPECT_EQ(pool->getPooledObject(), nullptr);
}

TEST_F(PanelsTest, MovingTheOpenPart) {
  build();
  GameObject& cejas = scene->capa("cejas");
  const Vector3 inicial = cejas.localPosition();
  abrir("cejas");
  const struct {
    int arriba;
    float dy;
  } pasos[] = {{1, 1}, {1, 2}, {0, 1}, {0, 0}, {0, -1}, {2, 0}, {-5, 0}};
  for (const auto& p : pasos) {
    c->moverItem(p.arriba);
    EXPECT_FLOAT_EQ(cejas.localPosition().y, inicial.y + p.dy) << p.arriba;
    EXPECT_FLOAT_EQ(cejas.localPosition().x, inicial.x);
  }
  // With no open panel, or a part that has no place of its own, nothing moves.
  GameObject& boca = scene->capa("boca");
  const Vector3 b0 = boca.localPosition();
  for (const char* activo : {"", "sticker"}) {
    c->ActivePanel = activo;
    c->moverItem(1);
    EXPECT_EQ(boca.localPosition(), b0);
    EXPECT_EQ(cejas.localPosition().y, inicial.y);
  }
}

TEST_F(PanelsTest, UnlockingOneItem) {
  build([&] { datos.actualizarItemCompra("ojosCompra_3", false); });
  const std::size_t abiertos = c->itemsCompra.size();
  // An item that is unlocked already changes nothing.
  c->comprar("ojosCompra_4");
  EXPECT_TRUE(scene->log.contains("the item does not exist"));
  EXPECT_EQ(c->itemsCompra.size(), abiertos);
  scene->log.clear();
  c->comprar("");
  EXPECT_TRUE(scene->log.contains("the item does not exist"));
  c->comprar("ojosCompra_3");
  EXPECT_EQ(c->itemsCompra.size(), abiertos + 1);
  EXPECT_EQ(std::count(c->itemsCompra.begin(), c->itemsCompra.end(), ItemIndividual("ojosCompra_3")), 1);
  EXPECT_EQ(std::count(c->itemNoComprados.begin(), c->itemNoComprados.end(), ItemIndividual("ojosCompra_3")), 0);
  for (const ItemIndividual& it : datos.obtenerItemsCompra()) {
    if (*it.Nombre == "ojosCompra_3") {
      EXPECT_TRUE(it.Disponible);
    }
  }
  scene->log.clear();
  c->comprar("paquete_nada");
  EXPECT_TRUE(scene->log.contains("the pack does not exist"));
}

TEST_F(PanelsTest, UnlockingAPackShowsItsFirstCategoryOnceAndOnlyInTheEditor) {
  build();
  std::vector<ItemIndividual> bloqueados;
  for (const ItemIndividual& it : c->itemNoComprados)
    if (it.Paquete && *it.Paquete == kPaqueteGratis) bloqueados.push_back(it);
  ASSERT_FALSE(bloqueados.empty());
  const std::string primera = *bloqueados.front().Categoria;
  abrir("cejas");
  // The word is confirmed with a button that is no category button.
  GameObject* confirmar = scene->engine.createObject("BotonConfirmarPalabra");
  Image* icono = scene->engine.createObject("Icono", confirmar)->addComponent<Image>();
  events->setSelected(confirmar);
  c->comprar(kPaqueteGratis);
  EXPECT_EQ(icono->sprite, nullptr);
  EXPECT_TRUE(scene->log.contains("you buy the pack!"));
  for (const ItemIndividual& it : bloqueados) {
    EXPECT_NE(std::find(c->itemsCompra.begin(), c->itemsCompra.end(), it), c->itemsCompra.end());
    EXPECT_EQ(std::find(c->itemNoComprados.begin(), c->itemNoComprados.end(), it), c->itemNoComprados.end());
  }
  EXPECT_EQ(c->ActivePanel, primera);
  ASSERT_NE(find("PANEL" + primera), nullptr);
  EXPECT_NE(find("panel" + primera + "Compra_" + std::to_string(bloqueados.front().Indice)), nullptr);
  for (const Paquete& p : datos.obtenerPaquetes()) {
    if (*p.IdCompraGooglePlay == kPaqueteGratis) {
      EXPECT_TRUE(p.Comprado);
    }
  }

  // The word again: nothing is left locked, and the open panel stays.
  abrir("boca");
  const std::vector<std::string> antes = entradas();
  c->comprar(kPaqueteGratis);
  EXPECT_EQ(c->ActivePanel, "boca");
  EXPECT_EQ(entradas(), antes);
  EXPECT_NE(find("ScrollRectOpcionesboca"), nullptr);
}

TEST_F(PanelsTest, ToolPanelsOfTheChromeOpenAndCloseByTheirTriggers) {
  build();
  auto* orden = scene->engine.findObjectOfType<OrdenBotonesController>();
  ASSERT_NE(orden, nullptr);
  auto estado = [&](const char* panel) {
    GameObject* o = buscarEnEscena(scene->engine, panel);
    Animator* a = o ? o->getComponent<Animator>() : nullptr;
    return a ? a->currentState() : std::string("none");
  };
  for (const char* p : {"PanelColor", "PanelLayers", "PanelOpacidad", "PanelPos"}) EXPECT_EQ(estado(p), "cerrado") << p;
  orden->mostrarPanel(4);
  EXPECT_EQ(estado("PanelPos"), "abierto");
  orden->mostrarPanel(3);
  EXPECT_EQ(estado("PanelOpacidad"), "abierto");
  EXPECT_EQ(estado("PanelPos"), "cerrado");
  orden->mostrarPanel(3);
  EXPECT_EQ(estado("PanelOpacidad"), "cerrado");
}

TEST_F(PanelsTest, UnlockingAPackOnTheSceneStageOpensNoPanel) {
  build();
  scene->mostrarEscena(true);
  c->comprar(kPaqueteGratis);
  EXPECT_EQ(c->ActivePanel, "");
  EXPECT_EQ(std::count_if(c->itemNoComprados.begin(), c->itemNoComprados.end(),
                          [](const ItemIndividual& it) { return it.Paquete && *it.Paquete == kPaqueteGratis; }),
            0);
}

}  // namespace
}  // namespace lf
