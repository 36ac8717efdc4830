// Hundreds of random tree operations (create, re-parent, reorder, show and
// hide, copy, destroy) checked after each step against a plain model: the
// structure, the active state, finding by name, and that every behaviour is
// enabled exactly when its object is active in the hierarchy.

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/core/random.h"
#include "platform/services/log.h"

namespace lf {
namespace {

class Counter : public Behaviour {
  LF_BEHAVIOUR(Counter)
 public:
  int enables = 0;
  int disables = 0;
  int awakes = 0;
  void awake() override { ++awakes; }
  void onEnable() override { ++enables; }
  void onDisable() override { ++disables; }
  // A copy starts with zero counts instead of inheriting them, so check() can demand enables minus
  // disables of 0 or 1 for copies too.
  std::unique_ptr<Component> clone() const override { return std::make_unique<Counter>(); }
};

// The model's picture of one game object. Its pointers own nothing: Model::nodes owns the nodes,
// and the engine owns the object.
struct Node {
  std::string name;
  bool active = true;
  Node* parent = nullptr;
  std::vector<Node*> children;
  GameObject* object = nullptr;
};

struct Model {
  // Kept in order of creation, not tree order; the tree order lives in `roots` and in each node's
  // `children`.
  std::vector<std::unique_ptr<Node>> nodes;  // live ones
  std::vector<Node*> roots;

  // Looks at n->parent at the moment of the call, so a move must take the node out of its list
  // before changing the parent and ask again afterwards.
  std::vector<Node*>& siblings(Node* n) { return n->parent ? n->parent->children : roots; }
  bool activeInHierarchy(const Node* n) const {
    for (; n; n = n->parent)
      if (!n->active) return false;
    return true;
  }
  // A node counts as under itself, so making a node its own parent is treated as a loop as well.
  bool isUnder(const Node* n, const Node* ancestor) const {
    for (; n; n = n->parent)
      if (n == ancestor) return true;
    return false;
  }
  void preorder(Node* n, std::vector<Node*>& out, bool activeOnly) {
    // Stopping here skips the whole subtree, so with activeOnly the result holds just the nodes
    // that are active in the hierarchy.
    if (activeOnly && !n->active) return;
    out.push_back(n);
    for (Node* c : n->children) preorder(c, out, activeOnly);
  }
  std::vector<Node*> all(bool activeOnly) {
    std::vector<Node*> out;
    for (Node* r : roots) preorder(r, out, activeOnly);
    return out;
  }
  void remove(Node* n) {
    // The subtree is collected and `n` unlinked while the nodes still exist; the erase from
    // `nodes` then frees them, and `n` dangles for the caller.
    std::vector<Node*> gone;
    preorder(n, gone, false);
    auto& list = siblings(n);
    list.erase(std::find(list.begin(), list.end(), n));
    std::erase_if(nodes, [&](auto& p) { return std::find(gone.begin(), gone.end(), p.get()) != gone.end(); });
  }
};

class TreeModel : public ::testing::TestWithParam<std::uint64_t> {
 protected:
  void SetUp() override { log::setStderr(false); }
  void TearDown() override { log::setStderr(true); }

  Node* create(Node* parent) {
    auto n = std::make_unique<Node>();
    n->name = "o" + std::to_string(nextName++);
    n->parent = parent;
    n->object = engine.createObject(n->name, parent ? parent->object : nullptr);
    n->object->addComponent<Counter>();
    // The raw pointer stays valid after the move below, since moving a unique_ptr does not move
    // the Node it holds.
    model.siblings(n.get()).push_back(n.get());
    model.nodes.push_back(std::move(n));
    return model.nodes.back().get();
  }

  // Copy of `from`'s subtree under `parent`, pairing model nodes with the real copies.
  Node* copyModel(Node* from, Node* parent, GameObject* real) {
    auto n = std::make_unique<Node>();
    n->name = from->name;
    n->active = from->active;
    n->parent = parent;
    n->object = real;
    Node* raw = n.get();
    model.nodes.push_back(std::move(n));
    // Children are paired by index, so this also relies on the real copy keeping the child order.
    // The top node is not linked into its sibling list here; the caller does that.
    for (std::size_t i = 0; i < from->children.size(); ++i)
      raw->children.push_back(copyModel(from->children[i], raw, real->child(int(i))));
    return raw;
  }

  // An ASSERT here leaves just this function, which is why the test looks for a fatal failure
  // after each call.
  void check(const std::string& step) {
    SCOPED_TRACE(step);
    // Roots and structure.
    ASSERT_EQ(engine.roots().size(), model.roots.size());
    for (std::size_t i = 0; i < model.roots.size(); ++i) ASSERT_EQ(engine.roots()[i].get(), model.roots[i]->object);
    for (auto& n : model.nodes) {
      GameObject* o = n->object;
      ASSERT_EQ(o->name(), n->name);
      ASSERT_EQ(o->parent(), n->parent ? n->parent->object : nullptr);
      ASSERT_EQ(o->childCount(), int(n->children.size()));
      for (std::size_t i = 0; i < n->children.size(); ++i) ASSERT_EQ(o->child(int(i)), n->children[i]->object);
      ASSERT_EQ(o->activeSelf(), n->active);
      bool activeNow = model.activeInHierarchy(n.get());
      ASSERT_EQ(o->activeInHierarchy(), activeNow);
      // The lifecycle follows the hierarchy: enabled exactly while active, woken once.
      auto* c = o->getComponent<Counter>();
      ASSERT_NE(c, nullptr);
      // Shown, hidden and shown again gives 2 - 1 = 1; a second enable without a disable between
      // would give 2 and fail.
      ASSERT_EQ(c->enables - c->disables, activeNow ? 1 : 0) << n->name;
      // An object that has never been active may still have no awake, so zero is accepted until it
      // is active.
      ASSERT_LE(c->awakes, 1);
      if (activeNow) {
        ASSERT_EQ(c->awakes, 1);
      }
    }
    // Finding by name gives the first active one in tree order.
    auto active = model.all(true);
    // Copies share their original's name, so a name can belong to several nodes. The first active
    // one in preorder is expected, or null when they are all hidden.
    for (int k = 0; k < 3 && !model.nodes.empty(); ++k) {
      const std::string& name = model.nodes[std::size_t(rng.range(0, int(model.nodes.size())))]->name;
      Node* expected = nullptr;
      for (Node* a : active)
        if (a->name == name) {
          expected = a;
          break;
        }
      ASSERT_EQ(engine.find(name), expected ? expected->object : nullptr) << name;
    }
  }

  Engine engine;
  Model model;
  // This seed is replaced by the test's parameter before the first step.
  Random rng{1};
  int nextName = 0;
};

TEST_P(TreeModel, RandomOperationsMatchTheModel) {
  rng.reseed(GetParam());
  SCOPED_TRACE("seed " + std::to_string(GetParam()));
  auto pick = [&]() -> Node* {
    if (model.nodes.empty()) return nullptr;
    return model.nodes[std::size_t(rng.range(0, int(model.nodes.size())))].get();
  };
  for (int step = 0; step < 400; ++step) {
    // The upper bound is exclusive, so this gives 0 to 6. With fewer than four nodes a create is
    // forced, which keeps `a` and `b` non-null in the other cases.
    int op = model.nodes.size() < 4 ? 0 : rng.range(0, 7);
    Node* a = pick();
    Node* b = pick();
    std::string what;
    switch (op) {
      case 0: {  // create under a random node or as a root
        Node* parent = rng.range(0, 4) == 0 ? nullptr : a;
        create(parent);
        what = "create";
        break;
      }
      case 1: {  // re-parent (a loop is refused)
        Node* parent = rng.range(0, 5) == 0 ? nullptr : b;
        what = "setParent " + a->name + " -> " + (parent ? parent->name : "root");
        // The second argument is random and the model ignores it: whichever value is passed, the
        // structure must come out the same.
        a->object->setParent(parent ? parent->object : nullptr, rng.range(0, 2) == 0);
        // Setting the same parent again must leave the sibling order alone, so the model does not
        // move the node to the end.
        if (parent == a->parent) break;
        if (parent && model.isUnder(parent, a)) break;
        auto& from = model.siblings(a);
        from.erase(std::find(from.begin(), from.end(), a));
        a->parent = parent;
        // a->parent has changed, so siblings(a) is now the new list, and the node goes last in it.
        model.siblings(a).push_back(a);
        break;
      }
      case 2: {  // reorder among siblings
        int index = rng.range(-2, 8);
        what = "setSiblingIndex " + a->name + " " + std::to_string(index);
        a->object->setSiblingIndex(index);
        auto& list = model.siblings(a);
        list.erase(std::find(list.begin(), list.end(), a));
        // Clamped after the removal, so list.size() is the last place. Among three siblings the
        // list holds two here: index 7 becomes 2, the end, and -2 becomes 0.
        int to = std::clamp(index, 0, int(list.size()));
        list.insert(list.begin() + to, a);
        break;
      }
      case 3:
      case 4: {  // show or hide
        bool on = rng.range(0, 2) == 0;
        what = "setActive " + a->name + " " + (on ? "on" : "off");
        a->object->setActive(on);
        a->active = on;
        break;
      }
      case 5: {  // copy a subtree under another node
        // Copying a root can double the tree, so large models skip this step; check() still runs.
        if (model.nodes.size() > 60) break;
        Node* parent = rng.range(0, 4) == 0 ? nullptr : b;
        what = "instantiate " + a->name;
        GameObject* copy = engine.instantiate(*a->object, parent ? parent->object : nullptr);
        Node* n = copyModel(a, parent, copy);
        // Linked only once the copy is complete. `parent` may lie inside the subtree of `a`, and
        // linking earlier would let copyModel walk into its own copy.
        model.siblings(n).push_back(n);
        break;
      }
      case 6: {  // destroy, effective at the end of the frame
        // The name is read now because model.remove() frees `a` below.
        what = "destroy " + a->name;
        engine.destroy(a->object);
        engine.frame(0.01f);
        model.remove(a);
        break;
      }
    }
    check("step " + std::to_string(step) + ": " + what);
    // Once engine and model differ, later steps would only report the same difference again.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TreeModel, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

}  // namespace
}  // namespace lf
