// Transforms in a hierarchy, reparenting, lookups by type, and handles that outlive objects.
#include <glm/gtc/constants.hpp>

#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Builds small object trees and checks what a parent means for its children: composed world poses,
// component lookups, shared destruction and sibling order. The two empty component types exist
// only to be looked up by type. Tests that destroy objects hold handles instead of references and
// let a frame pass before checking, because a handle can still be asked about an object that is
// gone.
class Marker : public Component {};
class OtherMarker : public Component {};

// The tolerance absorbs the float error that quaternion rotation and scaling bring in, which exact
// comparison would report as a failure.
void ExpectNear(glm::vec3 actual, glm::vec3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

using HierarchyTest = EngineTest;

TEST_F(HierarchyTest, WorldPoseComposesParentTranslationRotationAndScale)
{
    Object& parent = engine().CreateObject("parent");
    parent.transform().SetLocalPosition({1, 0, 0});
    parent.transform().SetLocalRotation(glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 0, 1)));
    parent.transform().SetLocalScale({2, 2, 2});
    Object& child = engine().CreateObject("child", &parent);
    child.transform().SetLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then translation: (1,0,0) doubles to (2,0,0), a quarter
    // turn about z makes it (0,2,0), and the parent's offset gives (1,2,0).
    ExpectNear(child.transform().Position(), {1, 2, 0});
    ExpectNear(child.transform().LossyScale(), {2, 2, 2});
    ExpectNear(child.transform().Right(), {0, 1, 0});
}

TEST_F(HierarchyTest, ReparentingKeepsTheWorldPoseOrTheLocalOneAsAsked)
{
    Object& a = engine().CreateObject("a");
    a.transform().SetLocalPosition({5, 0, 0});
    a.transform().SetLocalScale({2, 2, 2});
    Object& kept = engine().CreateObject("kept");
    kept.transform().SetLocalPosition({1, 1, 1});
    Object& moved = engine().CreateObject("moved");
    moved.transform().SetLocalPosition({1, 1, 1});

    // With true the world pose is kept, so the local one must change to make up for the parent: x
    // becomes (1 - 5) / 2 = -2. With false the local pose is kept and the world one moves: 5 + 2 *
    // 1 = 7 in x, and 2 in y and z.
    kept.SetParent(&a, true);
    moved.SetParent(&a, false);
    ExpectNear(kept.transform().Position(), {1, 1, 1});
    ExpectNear(kept.transform().LossyScale(), {1, 1, 1});
    ExpectNear(moved.transform().LocalPosition(), {1, 1, 1});
    ExpectNear(moved.transform().Position(), {7, 2, 2});
}

TEST_F(HierarchyTest, AnObjectCannotBecomeItsOwnAncestor)
{
    Object& root = engine().CreateObject("root");
    Object& child = engine().CreateObject("child", &root);
    // The call would close a loop between the two objects. It is refused with one warning, and
    // both parent links stay as they were.
    root.SetParent(&child);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &root);
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 1u);
}

TEST_F(HierarchyTest, ComponentsAreFoundOnChildrenAndParents)
{
    Object& root = engine().CreateObject("root");
    Object& middle = engine().CreateObject("middle", &root);
    Object& leaf = engine().CreateObject("leaf", &middle);
    Marker& onRoot = root.AddComponent<Marker>();
    OtherMarker& onLeaf = leaf.AddComponent<OtherMarker>();
    Marker& onMiddle = middle.AddComponent<Marker>();

    EXPECT_EQ(root.GetComponentInChildren<OtherMarker>(), &onLeaf);
    // The search goes upwards and stops at the nearest match, so the middle object's marker wins
    // over the root's.
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &onMiddle);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(), (std::vector<Marker*>{&onRoot, &onMiddle}));
    // The leaf itself is not switched off, but an inactive parent hides it from the default
    // search. Passing true includes such objects.
    middle.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<OtherMarker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<OtherMarker>(true), &onLeaf);
}

TEST_F(HierarchyTest, HandlesOfDestroyedObjectsReadAsGoneEvenWhenTheSlotIsReused)
{
    Object& first = engine().CreateObject("first");
    Handle<Object> stale(first);
    Handle<Marker> staleComponent(first.AddComponent<Marker>());
    engine().Destroy(first);
    Frames(1);
    // Made after the first object is gone, and given a Marker too, so that the new object and
    // component can take over the freed slots. The old handles must not then resolve to the
    // newcomers.
    Object& second = engine().CreateObject("second");
    second.AddComponent<Marker>();
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_EQ(staleComponent.Get(), nullptr);
    EXPECT_FALSE(stale);
    EXPECT_EQ(Handle<Object>(second)->Name(), "second");
}

TEST_F(HierarchyTest, DestroyingAParentTakesItsChildren)
{
    Object& parent = engine().CreateObject("parent");
    // A handle is needed here, since a reference to the child could not be used once the parent's
    // destruction has taken it along.
    Handle<Object> child(engine().CreateObject("child", &parent));
    engine().Destroy(parent);
    Frames(1);
    EXPECT_FALSE(child.IsAlive());
    EXPECT_EQ(engine().ObjectCount(), 0u);
}

TEST_F(HierarchyTest, SiblingIndexesFollowTheOrderOfChildrenAndOfRoots)
{
    Object& firstRoot = engine().CreateObject("first root");
    Object& parent = engine().CreateObject("parent");
    Object& a = engine().CreateObject("a", &parent);
    Object& b = engine().CreateObject("b", &parent);
    Object& c = engine().CreateObject("c", &parent);
    EXPECT_EQ(firstRoot.SiblingIndex(), 0);
    EXPECT_EQ(parent.SiblingIndex(), 1);
    EXPECT_EQ(a.SiblingIndex(), 0);
    EXPECT_EQ(c.SiblingIndex(), 2);

    // Moving a child away closes the gap; a newcomer goes last.
    a.SetParent(&firstRoot);
    EXPECT_EQ(b.SiblingIndex(), 0);
    EXPECT_EQ(c.SiblingIndex(), 1);
    EXPECT_EQ(a.SiblingIndex(), 0);
    b.SetParent(nullptr);
    // The roots are now "first root", "parent" and b, so b gets index 2, and c moves up to 0 as
    // the only child left.
    EXPECT_EQ(b.SiblingIndex(), 2) << "a root again, after the roots made before it";
    EXPECT_EQ(c.SiblingIndex(), 0);
}

TEST_F(HierarchyTest, MovingLastAmongSiblingsKeepsTheParentAndWhatIsOnTheObject)
{
    class Watcher : public Component {
    public:
        int enables = 0;
        int disables = 0;

    protected:
        void OnEnabled() override { ++enables; }
        void OnDisabled() override { ++disables; }
    };
    Object& parent = engine().CreateObject("parent");
    Object& a = engine().CreateObject("a", &parent);
    Object& b = engine().CreateObject("b", &parent);
    Object& c = engine().CreateObject("c", &parent);
    Watcher& watcher = a.AddComponent<Watcher>();
    a.SetAsLastSibling();
    EXPECT_EQ(parent.Children(), (std::vector<Object*>{&b, &c, &a}));
    EXPECT_EQ(a.Parent(), &parent);
    // The single enable comes from adding the component. Reordering must not detach the object and
    // attach it again in a way that switches its components off and on.
    EXPECT_EQ(watcher.enables, 1);
    EXPECT_EQ(watcher.disables, 0);
    a.SetAsLastSibling();  // already last
    EXPECT_EQ(parent.Children(), (std::vector<Object*>{&b, &c, &a}));
    parent.SetAsLastSibling();  // a root keeps its place
    EXPECT_EQ(parent.SiblingIndex(), 0);
}

}  // namespace
}  // namespace Zorvikon::Testing
