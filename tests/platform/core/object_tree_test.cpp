// The object tree: sibling order, parenting and transforms, finding, and
// copies of templates with their internal references.

#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/services/log.h"
#include "support/recorder.h"

namespace lf::test {
namespace {

using Names = std::vector<std::string>;

// Keeps the order of the input, so comparing the result with a Names list checks sibling or search
// order as well as membership.
Names namesOf(const std::vector<GameObject*>& objects) {
  Names out;
  for (auto* o : objects) out.push_back(o->name());
  return out;
}

// Compares each axis within 1e-4, because positions that pass through a rotation and a scale pick
// up float rounding and would fail an exact comparison.
void expectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// GoogleTest builds a new fixture for each test, so every test starts with its own engine and an
// empty scene. The journal and the stderr switch live outside the fixture, which is why SetUp
// resets them by hand.
class ObjectTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // Runs before every test in the same process, so registering the same behaviours again has to
    // be harmless.
    registerTestBehaviours();
    journal().clear();
    log::setStderr(false);
  }
  // Restores the global switch so that later suites in the same binary log to stderr again.
  void TearDown() override { log::setStderr(true); }
  Engine engine;
};

TEST_F(ObjectTree, SiblingIndexMovesAndClamps) {
  GameObject* parent = engine.createObject("layers");
  for (const char* n : {"a", "b", "c", "d"}) engine.createObject(n, parent);
  GameObject* c = parent->findChild("c");
  // c moves from index 2 to 0 and the others shift right without changing their own order.
  c->setSiblingIndex(0);
  EXPECT_EQ(namesOf(parent->children()), (Names{"c", "a", "b", "d"}));
  // 99 is past the end and is clamped to the last index, 3, rather than refused or leaving a gap.
  c->setSiblingIndex(99);
  EXPECT_EQ(namesOf(parent->children()), (Names{"a", "b", "d", "c"}));
  EXPECT_EQ(c->siblingIndex(), 3);
  parent->findChild("b")->setAsFirstSibling();
  // After b went first the order is b, a, d, c. The negative index is clamped to 0 and does not
  // count from the end, which gives c, b, a, d.
  c->setSiblingIndex(-5);
  EXPECT_EQ(namesOf(parent->children()), (Names{"c", "b", "a", "d"}));
  // Roots have an order too.
  GameObject* other = engine.createObject("other");
  // "other" was created after "layers", so it can only be at the front if the move worked on the
  // root list.
  other->setAsFirstSibling();
  EXPECT_EQ(engine.roots().front().get(), other);
}

TEST_F(ObjectTree, WorldTransformFollowsParents) {
  GameObject* root = engine.createObject("root");
  root->setLocalPosition({10, 0, 0});
  root->setLocalRotation(Quaternion::fromEulerZ(90));
  root->setLocalScale({2, 2, 1});
  GameObject* child = engine.createObject("child", root);
  child->setLocalPosition({1, 0, 0});
  // The parent's scale applies first, then its rotation, then its position: (1,0,0) doubles to
  // (2,0,0), turns by 90 degrees to (0,2,0), and moves by 10 to (10,2,0).
  expectNear(child->position(), {10, 2, 0});
  EXPECT_NEAR(eulerZDegrees(child->rotation()), 90, 1e-3f);
  expectNear(child->lossyScale(), {2, 2, 1});
  expectNear(child->inverseTransformPoint(child->transformPoint({3, 4, 0})), {3, 4, 0});

  // Sets a world position, so the engine has to solve for the local one. Relative to root the
  // target is (-10,0,0); turned back by 90 degrees it is (0,10,0), and divided by the scale of 2
  // it is (0,5,0).
  child->setPosition({0, 0, 0});
  expectNear(child->localPosition(), {0, 5, 0});
  expectNear(child->position(), {0, 0, 0});

  // Re-parenting keeps the world pose unless told not to.
  GameObject* other = engine.createObject("other");
  other->setLocalPosition({-3, 1, 0});
  // Puts the child back at world (10,2,0), the pose that the re-parenting below must keep.
  child->setLocalPosition({1, 0, 0});
  child->setParent(other);
  expectNear(child->position(), {10, 2, 0});
  expectNear(child->lossyScale(), {2, 2, 1});
  EXPECT_NEAR(eulerZDegrees(child->rotation()), 90, 1e-3f);
  // With false the local values are kept and the world pose may jump. Under "other" the local
  // position had become (10,2,0) minus (-3,1,0), which is (13,1,0), and that same value must now
  // stand under root.
  child->setParent(root, false);
  expectNear(child->localPosition(), {13, 1, 0});
  EXPECT_EQ(root->child(0), child);

  // A loop is refused with a message.
  log::Capture capture;
  // The child is under root again after the previous step, so this would make root its own
  // ancestor and a walk up the parents would never end. The call must leave root without a parent.
  root->setParent(child);
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_TRUE(capture.contains("own descendant"));
}

// Separates an object's own flag from the effective state: c keeps activeSelf true throughout,
// while activeInHierarchy depends on every ancestor.
TEST_F(ObjectTree, ActiveInHierarchyFollowsAncestors) {
  GameObject* a = engine.createObject("a");
  GameObject* b = engine.createObject("b", a);
  GameObject* c = engine.createObject("c", b);
  b->setActive(false);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_FALSE(c->activeInHierarchy());
  EXPECT_TRUE(c->activeSelf());
  // Moving c out from under the inactive b is enough to make it active again; no setActive call is
  // involved.
  c->setParent(a);
  EXPECT_TRUE(c->activeInHierarchy());
}

TEST_F(ObjectTree, FindingByNameTagAndUnderAParent) {
  GameObject* canvas = engine.createObject("Canvas");
  GameObject* panel = engine.createObject("PanelTienda", canvas);
  GameObject* title = engine.createObject("Titulo", panel);
  GameObject* hidden = engine.createObject("Oculto", canvas);
  hidden->setActive(false);
  // Active by its own flag but under a hidden parent, so the searches below show that an
  // ancestor's state counts too.
  GameObject* deep = engine.createObject("Profundo", hidden);
  panel->setTag("panel");
  GameObject* second = engine.createObject("second");
  second->setTag("panel");
  // Carries the same tag as two scene objects, so the tag searches below would return a third name
  // if templates were included.
  engine.createTemplate("Titulo2")->setTag("panel");

  EXPECT_EQ(engine.find("Titulo"), title);
  EXPECT_EQ(engine.find("Canvas/PanelTienda/Titulo"), title);
  EXPECT_EQ(engine.find("/Canvas/PanelTienda/Titulo"), title);
  EXPECT_EQ(engine.find("PanelTienda/Titulo"), title) << "a path may start below the roots";
  EXPECT_EQ(engine.find("/PanelTienda/Titulo"), nullptr) << "but not when it starts with a slash";
  // Each step of a path must name a direct child, and Titulo sits one level further down, under
  // PanelTienda.
  EXPECT_EQ(engine.find("Canvas/Titulo"), nullptr);
  EXPECT_EQ(engine.find("Oculto"), nullptr) << "hidden objects are not found by name";
  EXPECT_EQ(engine.find("Profundo"), nullptr);
  EXPECT_EQ(engine.find("Canvas/Oculto/Profundo"), nullptr);
  EXPECT_EQ(engine.find("Titulo2"), nullptr) << "templates are outside the scene";
  EXPECT_EQ(engine.find(""), nullptr);

  // Under a parent, hidden ones are found too.
  EXPECT_EQ(canvas->findChild("Oculto/Profundo"), deep);
  // Unlike findChild, findDescendant looks at any depth, and it too reaches objects that are
  // hidden.
  EXPECT_EQ(canvas->findDescendant("Profundo"), deep);
  EXPECT_EQ(canvas->findChild("Profundo"), nullptr) << "findChild looks at direct children";
  EXPECT_EQ(canvas->findChild("PanelTienda/Nada"), nullptr);

  EXPECT_EQ(engine.findWithTag("panel"), panel);
  EXPECT_EQ(namesOf(engine.findAllWithTag("panel")), (Names{"PanelTienda", "second"}));
  // Hiding the panel removes it from the tag search and also shapes the subtree checks that
  // follow.
  panel->setActive(false);
  EXPECT_EQ(namesOf(engine.findAllWithTag("panel")), (Names{"second"}));

  // The walk starts with the object itself and goes depth first: Titulo comes right after its
  // parent PanelTienda and before the sibling Oculto.
  EXPECT_EQ(namesOf(canvas->subtree(true)), (Names{"Canvas", "PanelTienda", "Titulo", "Oculto", "Profundo"}));
  // Both children of Canvas are hidden by now. Titulo is active by its own flag but is left out
  // with its parent, because a hidden branch is skipped whole.
  EXPECT_EQ(namesOf(canvas->subtree(false)), (Names{"Canvas"}));
}

TEST_F(ObjectTree, InstantiateCopiesTheSubtreeAndPointsInsideReferencesAtTheCopies) {
  GameObject* outside = engine.createObject("outside");
  GameObject* templ = engine.createTemplate("Burbuja");
  templ->setTag("bubble");
  templ->setLayer(8);
  templ->setLocalScale({2, 2, 1});
  templ->ensureRect().sizeDelta = {30, 40};
  // Objects created under a template belong to it, so the components added to them below must stay
  // asleep as well.
  GameObject* icon = engine.createObject("icon", templ);
  icon->setLocalPosition({1, 2, 0});
  GameObject* off = engine.createObject("off", templ);
  off->setActive(false);

  auto* root = templ->addComponent<Recorder>();
  root->number = 5;
  root->label = "blue";
  root->other = icon;       // inside: remapped
  // Mixes inside and outside targets in one list, so that each element has to be decided by itself
  // and the order has to survive the copy.
  root->list = {icon, outside, off};
  auto* iconRecorder = icon->addComponent<Recorder>();
  iconRecorder->peer = root;  // inside, to a component
  iconRecorder->other = outside;
  EXPECT_TRUE(journal().lines.empty()) << "templates do not wake";

  GameObject* parent = engine.createObject("board");
  // Components wake during this call, so every reference must already point at its final target by
  // the time awake runs.
  GameObject* copy = engine.instantiate(*templ, parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_EQ(copy->name(), "Burbuja");
  EXPECT_EQ(copy->tag(), "bubble");
  EXPECT_EQ(copy->layer(), 8);
  EXPECT_EQ(copy->localScale(), (Vector3{2, 2, 1}));
  ASSERT_TRUE(copy->hasRect());
  EXPECT_EQ(copy->rect()->sizeDelta, (Vector2{30, 40}));
  EXPECT_FALSE(copy->isTemplate());
  EXPECT_EQ(namesOf(copy->children()), (Names{"icon", "off"}));
  GameObject* copyIcon = copy->findChild("icon");
  GameObject* copyOff = copy->findChild("off");
  EXPECT_EQ(copyIcon->localPosition(), (Vector3{1, 2, 0}));
  EXPECT_FALSE(copyOff->activeSelf());

  auto* copyRoot = copy->getComponent<Recorder>();
  auto* copyIconRecorder = copyIcon->getComponent<Recorder>();
  ASSERT_NE(copyRoot, nullptr);
  ASSERT_NE(copyIconRecorder, nullptr);
  EXPECT_EQ(copyRoot->number, 5);
  EXPECT_EQ(copyRoot->label, "blue");
  EXPECT_EQ(copyRoot->other.get(), copyIcon);
  // Stops the test here on a wrong size, since the indexed reads below would go out of bounds.
  ASSERT_EQ(copyRoot->list.size(), 3u);
  EXPECT_EQ(copyRoot->list[0].get(), copyIcon);
  EXPECT_EQ(copyRoot->list[1].get(), outside) << "references outside the copy stay";
  EXPECT_EQ(copyRoot->list[2].get(), copyOff);
  EXPECT_EQ(copyIconRecorder->peer.get(), copyRoot);
  EXPECT_EQ(copyIconRecorder->other.get(), outside);
  // The template is untouched.
  EXPECT_EQ(root->other.get(), icon);
  // Remapping has to write to the copy only. If it touched the source, the next copy would point
  // into this one.
  EXPECT_EQ(iconRecorder->peer.get(), root);

  // The copy woke as a whole, after every reference was set.
  EXPECT_EQ(journal().whoDid("awake"), (Names{"Burbuja", "icon"}));

  // Copies of a live object work the same and get a root when no parent is given.
  GameObject* again = engine.instantiate(*copy);
  EXPECT_EQ(again->parent(), nullptr);
  // The source here is itself a copy, and its reference must move on to the new icon instead of
  // staying on the one it was copied from.
  EXPECT_EQ(again->getComponent<Recorder>()->other.get(), again->findChild("icon"));
  GameObject* placed = engine.instantiate(*templ, parent, {5, 6, 0}, Quaternion::fromEulerZ(30));
  expectNear(placed->position(), {5, 6, 0});
}

TEST_F(ObjectTree, CopiedControlsKeepSceneBindingsButNotCodeListeners) {
  GameObject* live = engine.createObject("boton");
  auto* target = live->addComponent<Recorder>();
  auto* button = live->addComponent<Button>();
  // A binding is plain data: a target object, a component type name and a method name. That is why
  // it can be copied and remapped like any other reference.
  button->onClick.bindings.push_back(BoundCall{Ref<GameObject>(live), "Recorder", "ping", {}, false});
  int codeCalls = 0;
  // A code listener is a closure whose captures the engine cannot remap, so a copied one would
  // still act on the original's surroundings.
  button->onClick.addListener([&] { ++codeCalls; });

  GameObject* copy = engine.instantiate(*live);
  auto* copyButton = copy->getComponent<Button>();
  auto* copyTarget = copy->getComponent<Recorder>();
  ASSERT_EQ(copyButton->onClick.bindings.size(), 1u);
  EXPECT_EQ(copyButton->onClick.bindings[0].target.get(), copy) << "the binding's target is the copy";
  EXPECT_EQ(copyButton->onClick.listenerCount(), 0u);
  // Only the copied binding may run: the copy's Recorder counts one ping while the original and
  // the closure stay at zero.
  copyButton->onClick.invoke();
  EXPECT_EQ(codeCalls, 0);
  EXPECT_EQ(copyTarget->pings, 1);
  EXPECT_EQ(target->pings, 0);
  // The original still has both its binding and its closure, so copying took nothing away from it.
  button->onClick.invoke();
  EXPECT_EQ(codeCalls, 1);
  EXPECT_EQ(target->pings, 1);
}

TEST_F(ObjectTree, TemplatesLoadByPathOnceThroughTheInstalledLoader) {
  {
    // Scoped so that this capture ends before the loader is installed and its lines cannot satisfy
    // the later check.
    log::Capture capture;
    EXPECT_EQ(engine.loadTemplate("Prefabs/Burbujas/PastelGoth"), nullptr);
    EXPECT_TRUE(capture.contains("Prefabs/Burbujas/PastelGoth"));
  }
  int loads = 0;
  engine.setTemplateLoader([&](Engine& e, const std::string& path) -> GameObject* {
    ++loads;
    if (path != "Prefabs/Burbujas/PastelGoth") return nullptr;
    // A loader may build in the scene; the engine moves it out.
    GameObject* o = e.createObject("Burbuja");
    e.createObject("contenido", o);
    return o;
  });
  // The same path failed above when no loader was installed. That miss must not be remembered, or
  // this call would return null.
  GameObject* t = engine.loadTemplate("Prefabs/Burbujas/PastelGoth");
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->isTemplate());
  // The loader built the object in the scene, so not finding it by name proves that it was moved
  // out.
  EXPECT_EQ(engine.find("Burbuja"), nullptr);
  EXPECT_EQ(engine.loadTemplate("Prefabs/Burbujas/PastelGoth"), t);
  // Checked before the unknown path is requested below, since that request may run the loader
  // again.
  EXPECT_EQ(loads, 1);
  log::Capture capture;
  EXPECT_EQ(engine.loadTemplate("Prefabs/Burbujas/Nada"), nullptr);
  EXPECT_TRUE(capture.contains("Prefabs/Burbujas/Nada"));
  GameObject* copy = engine.instantiate(*t);
  // The template has the same name but stays outside the scene, so the search can only give the
  // copy.
  EXPECT_EQ(engine.find("Burbuja"), copy);
  EXPECT_NE(copy->findChild("contenido"), nullptr);
}

TEST_F(ObjectTree, SurvivorsAreRootObjects) {
  GameObject* canvas = engine.createObject("Canvas");
  GameObject* music = engine.createObject("BgMusicManager", canvas);
  music->setLocalPosition({5, 0, 0});
  canvas->setLocalPosition({1, 0, 0});
  log::Capture capture;
  // Survival applies to root objects, so a child is first detached from its parent. It keeps its
  // world position, 1 + 5 = 6, and the log names the object.
  engine.dontDestroyOnLoad(music);
  EXPECT_EQ(music->parent(), nullptr);
  EXPECT_TRUE(music->survivesSceneLoad());
  EXPECT_EQ(music->position(), (Vector3{6, 0, 0}));
  EXPECT_TRUE(capture.contains("BgMusicManager"));
}

TEST_F(ObjectTree, RefsReadNullOnceTheirObjectIsGone) {
  GameObject* o = engine.createObject("o");
  auto* r = o->addComponent<Recorder>();
  Ref<GameObject> objectRef(o);
  Ref<Recorder> componentRef(r);
  // A reference to a derived component converts to one of its base type and must follow the same
  // lifetime.
  Ref<Component> baseRef = componentRef;
  EXPECT_EQ(baseRef.get(), r);
  engine.destroy(o);
  EXPECT_TRUE(objectRef) << "still there until the end of the frame";
  // The destroy takes effect within this frame. From here on o and r dangle, so only the Refs may
  // be used.
  engine.frame(0.01f);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_FALSE(baseRef);
  EXPECT_TRUE(objectRef == nullptr);
}

TEST_F(ObjectTree, ComponentsByType) {
  GameObject* a = engine.createObject("a");
  GameObject* b = engine.createObject("b", a);
  GameObject* c = engine.createObject("c", b);
  c->setActive(false);
  auto* ra = a->addComponent<Recorder>();
  auto* rc = c->addComponent<Recorder>();
  // Added last although b sits above c, so the expected lists below show tree order and not the
  // order of adding.
  auto* rb = b->addComponent<Recorder>();
  EXPECT_EQ(a->getComponent<Recorder>(), ra);
  EXPECT_EQ(a->getComponent<Solo>(), nullptr);
  // The search upwards starts at the object itself, and here it returns a component on an inactive
  // object.
  EXPECT_EQ(c->getComponentInParent<Recorder>(), rc);
  // Includes the starting object and by default skips inactive ones, so rc appears only when true
  // is passed.
  EXPECT_EQ(a->getComponentsInChildren<Recorder>(), (std::vector<Recorder*>{ra, rb}));
  EXPECT_EQ(a->getComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{ra, rb, rc}));
  EXPECT_EQ(a->getComponent(Recorder::staticType()), ra);
  EXPECT_EQ(engine.findObjectsOfType<Recorder>().size(), 2u);
  EXPECT_EQ(engine.findBehaviour(Recorder::staticType()), ra);
}

TEST_F(ObjectTree, ChangesRaiseRevisionsUpTheTree) {
  GameObject* a = engine.createObject("a");
  GameObject* b = engine.createObject("b", a);
  GameObject* other = engine.createObject("other");
  // Lets the work left over from creating the objects finish, so the revisions read below change
  // only through the test's own writes.
  engine.frame(0);
  engine.clearNeedsRedraw();
  auto before = a->revision();
  auto otherBefore = other->revision();
  b->setLocalPosition({1, 0, 0});
  // Only growth is checked, because the size of the step is not part of the rule. The unrelated
  // root must not change at all.
  EXPECT_GT(a->revision(), before);
  EXPECT_EQ(other->revision(), otherBefore);
  EXPECT_TRUE(engine.needsRedraw());
  // Writing a value without its setter is caught by the check before drawing.
  engine.clearNeedsRedraw();
  auto r = b->revision();
  b->ensureRect().anchoredPosition = {3, 3};
  r = b->revision();
  // A plain field write that tells nobody, so the revision stays put until refreshRevisions
  // compares the values.
  b->rect()->anchoredPosition = {4, 4};
  EXPECT_EQ(b->revision(), r);
  engine.refreshRevisions();
  EXPECT_GT(b->revision(), r);
}

}  // namespace
}  // namespace lf::test
