// The course dressing as a player meets it: a track that is gentle to drive,
// course objects standing on the ground where the flat layout put them,
// scenery kept off the track, environments that load (or fall back) as the
// content says, and the same course every time for the same seed.
#include <gtest/gtest.h>

#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "levelplay/CheckPointsController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Presentation.h"
#include "platform/kits/Weather.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/ui/Text.h"
#include "scenes/dressing/CourseDressing.h"
#include "scenes/dressing/CourseGroundShape.h"
#include "scenes/dressing/CourseProps.h"
#include "scenes/dressing/CourseTerrain.h"
#include "scenes/dressing/DressingNames.h"
#include "scenes/dressing/EnvironmentLook.h"

namespace bc::scenes {
namespace {

// The shape of level 1: a 400 m course bending left and right.
const std::vector<Vector3> kRoute{
    {0, 1, 0}, {23.5f, 2.5f, 100}, {29.2f, 2.5f, 200}, {12.8f, 2.5f, 300}, {-13.3f, 2.5f, 400}};

// Cases run once per environment are named after it ("forest", "snow"...).
std::string EnvironmentName(const ::testing::TestParamInfo<int>& shown) { return BuiltInEnvironment(shown.param).name; }

// Measured in the ground plane; height is ignored. For the segment from (0, 0) to (23.5, 100) and
// a point at (10, 50), t is 5235 / 10552.25, about 0.5, and the distance comes out near 1.7 m.
// Consecutive points must differ in x or z, or t would be 0 / 0. A line of fewer than two points
// has no segments and gives 1e30.
float DistanceToPolyline(Vector3 p, const std::vector<Vector3>& line) {
    float best = 1e30f;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vector2 a{line[i].x, line[i].z}, b{line[i + 1].x, line[i + 1].z}, q{p.x, p.z};
        const Vector2 ab = b - a;
        // The clamp keeps the nearest point on the segment itself; without it a point beyond an
        // end would be measured to the segment's endless extension and seem closer than it is.
        const float t = std::clamp(Vector2::Dot(q - a, ab) / Vector2::Dot(ab, ab), 0.0f, 1.0f);
        best = std::min(best, Vector2::Distance(q, a + ab * t));
    }
    return best;
}

// Holds the flat course and the ground lookup that the tests below share. The parameterised suites
// derive from it too, so a change to BuildCourse reaches tests that count its cones and gates or
// rely on its heights.
class CourseDressing : public test::EngineTest {
protected:
    Scene& scene() { return engine.activeScene(); }

    // A course as the gameplay scene lays it out on flat ground: start, gates
    // with number signs and reset poses, cones with a marker child, the
    // finish with its (hidden) victory effects.
    GameObject& BuildCourse() {
        Scene::BuildScope scope(scene());
        GameObject& course = scene().CreateObject("Level 1");
        course.CreateChild("Start").transform().SetPosition(kRoute.front());
        // The first and last route points are the start and the finish, so the five points of
        // kRoute give gates 1 to 3. Tests below name those three gates directly.
        for (std::size_t i = 1; i + 1 < kRoute.size(); ++i) {
            GameObject& cp = course.CreateChild("CheckPoint" + std::to_string(i));
            cp.transform().SetPosition(kRoute[i]);
            // The gates turn by 10, 20 and 30 degrees, so a child's local offset is not its world
            // offset. Code that moves children by local coordinates alone would be caught out
            // here.
            cp.transform().SetEulerAngles({0, 10.0f * float(i), 0});
            auto& trigger = cp.AddComponent<BoxCollider>();
            trigger.size = {14, 5, 2};
            trigger.isTrigger = true;
            auto& controller = cp.AddComponent<CheckPointsController>();
            Text& number = cp.CreateChild("Number").AddComponent<Text>();
            number.text = std::to_string(i);
            controller.CpNo = &number;
            // Nested and away from its parent, where the ground is at another height.
            cp.CreateChild("RunUp").transform().SetLocalPosition({0, 1, -9});
            // A sibling of the gate, not its child, and offset along world axes whatever way the
            // gate faces. Its height is 2.5 - 1.5 = 1 m above the flat ground.
            course.CreateChild("ResetPoint" + std::to_string(i))
                .transform()
                .SetPosition(kRoute[i] + Vector3{-2, -1.5f, -9});
        }
        // Cones alternate sides while drifting right with the course: the first is at x 4.4, z 8,
        // the second at x -2.8, z 24, and the last at z 376, short of the finish at 400.
        for (int i = 0; i < 24; ++i) {
            const float z = 8.0f + 16.0f * float(i);
            GameObject& cone = course.CreateChild("Cone" + std::to_string(i + 1));
            // The tag "CheckPoint" marks the cones here; the gates carry it in their names only.
            // Tests below pick out cones by this tag, so tagging a gate would make them look for a
            // cone mesh on it.
            cone.SetTag("CheckPoint");
            cone.transform().SetPosition({(i % 2 ? -4.0f : 4.0f) + z * 0.05f, 0.4f, z});
            // The box is 0.8 m tall and centred 0.4 m up, so its bottom rests at height 0 on the
            // flat layout.
            cone.AddComponent<BoxCollider>().size = {0.4f, 0.8f, 0.4f};
            cone.CreateChild("Cross").transform().SetLocalPosition({0, 1.2f, 0});
        }
        GameObject& finish = course.CreateChild("Finish");
        finish.SetTag("Finish");
        finish.transform().SetPosition(kRoute.back());
        auto& trigger = finish.AddComponent<BoxCollider>();
        trigger.size = {16, 5, 4};
        trigger.isTrigger = true;
        // Starts inactive, so a search for what is inside it has to ask for inactive objects as
        // well.
        finish.CreateChild("VictoryEffects").SetActive(false);
        // Stands 14 m to the side and 6 m on, far enough from the finish for the ground under it
        // to differ from the ground under its parent.
        finish.CreateChild("Podium").transform().SetLocalPosition({14, 0.5f, 6});
        return course;
    }

    // Moves the world point into the grid by subtracting the terrain's position, then adds the
    // terrain's own height back. Rotation and scale are not considered, so it holds for a terrain
    // that has neither.
    static float GroundAt(const GameObject& terrain, Vector3 world) {
        const Vector3 o = terrain.transform().position();
        return o.y + terrain.GetComponent<TerrainCollider>()->heightField.SampleHeight(world.x - o.x, world.z - o.z);
    }
};

// --- the track -------------------------------------------------------------

class CourseDressingCorridor : public CourseDressing, public ::testing::WithParamInterface<int> {};

// Samples the shaped height field directly, with no scene or physics involved, and checks both
// sides of the bargain: a mild corridor 16 m wide and real relief elsewhere.
TEST_P(CourseDressingCorridor, TrackIsGentleAndSmoothWhileTheLandAroundIsHilly) {
    const EnvironmentLook look = BuiltInEnvironment(GetParam());
    const CourseGroundShape g = ShapeCourseGround(RouteLine(kRoute), look, 7);
    ASSERT_TRUE(g.field.valid());
    auto height = [&](float x, float z) { return g.field.SampleHeight(x - g.origin.x, z - g.origin.z); };
    // Slope is compared as rise per metre, so 12 degrees becomes about 0.213.
    const float maxSlope = std::tan(12 * Mathf::Deg2Rad);
    float worstSlope = 0, worstBend = 0;
    std::vector<float> centre;
    for (std::size_t i = 0; i + 1 < kRoute.size(); ++i) {
        const Vector3 a = kRoute[i], b = kRoute[i + 1];
        // The height difference between route points is dropped before normalising, so a step
        // along dir is a full metre on the ground. side is dir turned a quarter turn in the same
        // plane.
        const Vector3 dir = Vector3{b.x - a.x, 0, b.z - a.z}.Normalized(), side{dir.z, 0, -dir.x};
        // The fraction is cut off: a first leg of 102.7 m gives 102 samples, at 0 to 101 m. The
        // next leg starts at its own route point, so the gap at a join stays below 2 m.
        const int steps = int(Vector3::Distance(a, b));
        for (int s = 0; s < steps; ++s) {
            const Vector3 c = a + dir * float(s);
            centre.push_back(height(c.x, c.z));
            for (float lateral : {-8.0f, -4.0f, 0.0f, 4.0f, 8.0f}) {
                const Vector3 p = c + side * lateral;
                // The two samples are 1 m apart, so their difference already is the slope and
                // needs no division. Combining both axes gives the steepest slope in whatever
                // direction it runs: 0.1 and 0.15 make 0.18, which passes.
                const float gx = (height(p.x + 0.5f, p.z) - height(p.x - 0.5f, p.z));
                const float gz = (height(p.x, p.z + 0.5f) - height(p.x, p.z - 0.5f));
                worstSlope = std::max(worstSlope, std::sqrt(gx * gx + gz * gz));
            }
        }
    }
    EXPECT_LT(worstSlope, maxSlope) << "steepest corridor slope " << std::atan(worstSlope) * Mathf::Rad2Deg
                                    << " degrees";
    // No kinks along the track: the grade changes little from metre to metre.
    for (std::size_t i = 2; i + 2 < centre.size(); ++i)
        worstBend = std::max(worstBend, std::abs(centre[i + 2] - 2 * centre[i] + centre[i - 2]));
    // Compares the rise over the last 2 m with the rise over the next 2 m. Rising 0.2 m and then
    // 0.3 m gives 0.1, a grade going from 10 to 15 percent. The samples run on from leg to leg, so
    // bends at the gates are covered too.
    EXPECT_LT(worstBend, 0.2f) << "grade change over 4 m";
    // The start line sits where the course data expects the ground.
    EXPECT_NEAR(height(kRoute[0].x, kRoute[0].z), 0.0f, 0.05f);
    // ...and away from the track the land really rises and falls.
    EXPECT_GT(g.field.maxHeight() - g.field.minHeight(), look.heightAmplitude);
}

// The range leaves out its upper end, so the parameter runs from 0 to kEnvironmentCount - 1 and is
// a valid index for both BuiltInEnvironment and the name generator.
INSTANTIATE_TEST_SUITE_P(EveryEnvironment, CourseDressingCorridor, ::testing::Range(0, kEnvironmentCount),
                         EnvironmentName);

TEST_F(CourseDressing, SameSeedSameLandAndForestOtherSeedOtherLand) {
    const EnvironmentLook look = BuiltInEnvironment(0);
    // Builds in an engine of its own, so no run can see what another left behind. That engine is
    // gone when the lambda returns, hence the heights and positions go back as copies, not as
    // pointers into the scene.
    auto propPositions = [&](std::uint64_t seed) {
        Engine e;
        GameObject& level = e.activeScene().CreateObject("Level");
        GameObject& terrain = BuildCourseTerrain(e.activeScene(), level, kRoute, look, seed);
        std::vector<Vector3> out;
        for (const auto& p : terrain.transform().Find("Props")->gameObject().children())
            out.push_back(p->transform().position());
        return std::make_pair(terrain.GetComponent<TerrainCollider>()->heightField.heights, out);
    };
    // The comparisons that follow are exact, with no tolerance: one float differing in its last
    // bit between the two runs with seed 42 counts as a different land.
    const auto a = propPositions(42), b = propPositions(42), c = propPositions(43);
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second, b.second);
    EXPECT_NE(a.first, c.first);
    EXPECT_NE(a.second, c.second);
}

// --- the course on the ground --------------------------------------------------

TEST_F(CourseDressing, SnapToGroundKeepsEveryObjectsHeightAboveTheGround) {
    GameObject& course = BuildCourse();
    // Holds world positions from before any lifting, keyed by the transform's address. This relies
    // on the objects being moved in place and not rebuilt. The course object itself is not in the
    // map, just what lies below it.
    std::map<const Transform*, Vector3> flat;
    std::vector<const GameObject*> stack{&course};
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        for (const auto& c : o->children()) {
            flat[&c->transform()] = c->transform().position();
            stack.push_back(c.get());
        }
    }
    // Built after the walk above, because the terrain becomes part of the course: recorded
    // earlier, it and its props would be held to a rule that is not meant for them. The route is
    // also read while the course is still flat.
    GameObject& terrain = BuildCourseTerrain(scene(), course, RouteOfCourse(course), BuiltInEnvironment(3), 11);
    SnapToGround(course, terrain.GetComponent<TerrainCollider>()->heightField, terrain.transform());

    float liftSeen = 0;
    for (const auto& [t, before] : flat) {
        const Vector3 now = t->position();
        // The ground is taken under the object itself, not under its parent. If a gate rises by
        // 3.0 m but the ground at its RunUp is 2.6 m, RunUp must end at 3.5 + 2.6 = 6.1 m, not at
        // the 6.5 m that riding along with the gate would give.
        const float ground = GroundAt(terrain, now);
        EXPECT_NEAR(now.y - ground, before.y, 1e-3f) << t->gameObject().name;
        EXPECT_NEAR(now.x, before.x, 1e-3f) << t->gameObject().name;
        EXPECT_NEAR(now.z, before.z, 1e-3f) << t->gameObject().name;
        liftSeen = std::max(liftSeen, std::abs(ground));
    }
    // The check means something only if the ground under the course is not flat.
    EXPECT_GT(liftSeen, 1.0f);
    // The terrain itself (and its props) stay where they were built.
    EXPECT_EQ(terrain.transform().position().y, 0.0f);
}

// Goes through the single call that does the whole job, so it guards the order inside it: markers
// hung at flat-layout heights would miss the ground here.
TEST_F(CourseDressing, DressCourseLiftsTheCourseBeforeHangingMeshesOnIt) {
    GameObject& course = BuildCourse();
    GameObject& terrain = DressCourse(scene(), course, 10);
    int cones = 0;
    for (const auto& c : course.children()) {
        if (!c->CompareTag("CheckPoint")) continue;
        const Transform* shown = c->transform().Find("DressingCone");
        ASSERT_NE(shown, nullptr);
        // The cone's foot on the ground, not floating where the flat layout had it.
        EXPECT_NEAR(shown->position().y, GroundAt(terrain, shown->position()), 1e-3f) << c->name;
        ++cones;
    }
    // Without the count, a course whose cones lost their tag would skip the whole loop and pass.
    EXPECT_EQ(cones, 24);
    const Transform* arch = course.transform().Find("Finish/DressingFinishArch");
    ASSERT_NE(arch, nullptr);
    EXPECT_NEAR(arch->position().y, GroundAt(terrain, arch->position()), 1e-3f);
}

// The course also holds reset points, cones and nested children. The size check fails if one of
// them slips into the route, and the loop then compares the points exactly, since nothing has
// moved them yet.
TEST_F(CourseDressing, RouteOfCourseRunsStartGatesInOrderFinish) {
    GameObject& course = BuildCourse();
    const std::vector<Vector3> route = RouteOfCourse(course);
    ASSERT_EQ(route.size(), kRoute.size());
    for (std::size_t i = 0; i < route.size(); ++i) EXPECT_EQ(route[i], kRoute[i]) << i;
}

// --- scenery ----------------------------------------------------------------------

class CourseDressingProps : public CourseDressing, public ::testing::WithParamInterface<int> {};

TEST_P(CourseDressingProps, PropsStandOnTheGroundClearOfTheTrackSharingMeshes) {
    const EnvironmentLook look = BuiltInEnvironment(GetParam());
    GameObject& level = scene().CreateObject("Level");
    GameObject& terrain = BuildCourseTerrain(scene(), level, kRoute, look, 5);
    const auto& props = terrain.transform().Find("Props")->gameObject().children();
    // Bounds the number of props from both sides: too few leaves the land bare, and the upper
    // limit caps how many objects a level carries.
    EXPECT_GE(props.size(), 150u);
    EXPECT_LE(props.size(), 250u);
    std::set<const Mesh*> meshes;
    int withCollider = 0;
    for (const auto& p : props) {
        const Vector3 at = p->transform().position();
        // One axis stands for all three, which is right as long as props are scaled evenly.
        const float scale = p->transform().localScale().x;
        const Mesh* mesh = p->GetComponent<MeshFilter>()->mesh.get();
        meshes.insert(mesh);
        // The whole prop, not just its centre, keeps clear of the track,
        // however it is turned.
        const Bounds& b = mesh->bounds();
        // Takes the farther side on each axis, measured from the mesh's origin because that is the
        // point a prop turns about. A mesh need not be centred on it.
        const float x = std::max(std::abs(b.min().x), std::abs(b.max().x)),
                    z = std::max(std::abs(b.min().z), std::abs(b.max().z));
        // The radius of the circle the prop sweeps when turned. With x 1.5, z 2 and scale 1.2 it
        // is 2.5 * 1.2 = 3 m, so that prop must stand more than 15 m from the route line.
        const float footprint = std::sqrt(x * x + z * z) * scale;
        EXPECT_GT(DistanceToPolyline(at, kRoute) - footprint, 12.0f) << p->name;
        // Looser than the millimetre asked of course objects: a prop may sit up to a metre into or
        // above the ground at its centre.
        EXPECT_NEAR(at.y, GroundAt(terrain, at), 1.0f) << p->name;
        if (p->GetComponent<Collider>()) ++withCollider;
    }
    // Meshes are compared by address, so this allows at most one mesh for each entry in the look's
    // prop list, however many props are placed.
    EXPECT_LE(meshes.size(), look.props.size());
    // Trees, rocks, pillars and cacti are solid; every environment has some.
    EXPECT_GT(withCollider, 20);
}

INSTANTIATE_TEST_SUITE_P(EveryEnvironment, CourseDressingProps, ::testing::Range(0, kEnvironmentCount),
                         EnvironmentName);

TEST_F(CourseDressing, TerrainIsDrawnFromTheSameGridThePhysicsUses) {
    // Named so that the scope lasts until the test ends; an unnamed temporary would be over on
    // this very line.
    const Presentation::ShownScope shown;
    GameObject& level = scene().CreateObject("Level");
    GameObject& terrain = BuildCourseTerrain(scene(), level, kRoute, BuiltInEnvironment(1), 3);
    const HeightField& field = terrain.GetComponent<TerrainCollider>()->heightField;
    const auto* renderer = terrain.GetComponent<TerrainRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->terrain().width, field.width);
    EXPECT_EQ(renderer->terrain().depth, field.depth);
    EXPECT_EQ(renderer->terrain().cellSize, field.cellSize);
    // Equal sizes would not be enough: a grid drawn with other heights would let wheels sink or
    // float, so the samples must match exactly.
    EXPECT_EQ(renderer->terrain().heights, field.heights);
    EXPECT_FALSE(renderer->chunks().empty());
    ASSERT_TRUE(renderer->material);
    EXPECT_TRUE(renderer->material->GetTexture("_MainTex"));
    // The grid covers the course with room to spare, at about 256 cells.
    EXPECT_GE(std::max(field.width, field.depth), 200);
    EXPECT_LE(std::max(field.width, field.depth), 260);
    for (const Vector3& p : kRoute) {
        const Vector3 local = p - terrain.transform().position();
        EXPECT_GT(local.x, 50.0f);
        EXPECT_GT(local.z, 50.0f);
        // Width and depth count grid points, not cells, so the land is one cell shorter than the
        // count suggests: 201 points at 2 m span 400 m.
        EXPECT_LT(local.x, float(field.width - 1) * field.cellSize - 50);
        EXPECT_LT(local.z, float(field.depth - 1) * field.cellSize - 50);
        // The wheels find the ground where it is drawn.
        RaycastHit hit;
        // Starts 200 m above the route point and reaches about as far below it, enough to meet the
        // ground whether it lies above or below the flat layout. This level has no course objects
        // for the ray to hit first.
        ASSERT_TRUE(Physics::Raycast(p + Vector3{0, 200, 0}, Vector3::down(), 400, hit));
        EXPECT_NEAR(hit.point.y, GroundAt(terrain, p), 0.02f);
    }
}

// --- course markers ----------------------------------------------------------------

TEST_F(CourseDressing, CourseObjectsGetMeshesSizedToThemWithoutColliderChanges) {
    GameObject& course = BuildCourse();
    // Both lists include inactive objects, so colliders in hidden parts of the course are compared
    // as well.
    std::vector<Collider*> before, after;
    course.GetComponentsInChildren<Collider>(before, true);
    DressCourseObjects(course);
    course.GetComponentsInChildren<Collider>(after, true);
    // The course's own colliders stay as they were; what the dressing adds
    // are the solid frames of the arches, in its own objects.
    std::vector<Collider*> own, added;
    for (Collider* c : after) {
        bool dressing = false;
        // Climbs towards the course because a collider may sit on a plain child inside a dressing
        // object. The course itself ends the climb and is not tested.
        for (const GameObject* o = &c->gameObject(); o && o != &course; o = o->parent())
            dressing = dressing || IsDressing(*o);
        (dressing ? added : own).push_back(c);
    }
    // Compares addresses and order, so a collider that was removed, replaced or moved elsewhere in
    // the tree shows up. It does not look at sizes or flags.
    EXPECT_EQ(before, own);
    EXPECT_FALSE(added.empty());
    for (const Collider* c : added) EXPECT_FALSE(c->isTrigger) << c->gameObject().name;
    // Dressing twice adds nothing.
    auto objectsIn = [](const GameObject& root) {
        // Counts all descendants and leaves out the root. An object's children are added when it
        // is taken off the stack, so none is counted twice.
        std::size_t n = 0;
        std::vector<const GameObject*> stack{&root};
        while (!stack.empty()) {
            const GameObject* o = stack.back();
            stack.pop_back();
            n += o->children().size();
            for (const auto& c : o->children()) stack.push_back(c.get());
        }
        return n;
    };
    const std::size_t dressed = objectsIn(course);
    DressCourseObjects(course);
    EXPECT_EQ(objectsIn(course), dressed);

    const Mesh* firstCone = nullptr;
    for (const auto& c : course.children()) {
        if (!c->CompareTag("CheckPoint")) continue;
        const Transform* shown = c->transform().Find("DressingCone");
        ASSERT_NE(shown, nullptr) << c->name;
        const Mesh* mesh = shown->gameObject().GetComponent<MeshFilter>()->mesh.get();
        // The first cone found sets the mesh that the rest, compared by address, have to share.
        if (!firstCone) firstCone = mesh;
        EXPECT_EQ(mesh, firstCone) << "cones share one mesh";
        // Its foot on the floor of the cone's box.
        EXPECT_NEAR(shown->position().y, c->transform().position().y - 0.4f, 1e-4f);
    }
    // Fails if the loop met no cone at all, in which case the checks inside it would have proved
    // nothing.
    ASSERT_NE(firstCone, nullptr);

    for (const char* gate : {"CheckPoint1", "CheckPoint2", "CheckPoint3"}) {
        const Transform* g = scene().Find(std::string("Level 1/") + gate)
            ? &scene().Find(std::string("Level 1/") + gate)->transform()
            : nullptr;
        ASSERT_NE(g, nullptr);
        const Transform* arch = g->Find("DressingArch");
        ASSERT_NE(arch, nullptr) << gate;
        ASSERT_NE(g->Find("DressingSign"), nullptr) << gate;
        // Extents are half sizes, so the checks double them to get the full width.
        const Bounds b = arch->gameObject().GetComponent<MeshFilter>()->mesh->bounds();
        // Posts outside the 14 m trigger, banner above its 5 m height.
        EXPECT_GT(b.extents.x * 2, 14.0f);
        EXPECT_LT(b.extents.x * 2, 16.0f);
        EXPECT_GT(b.max().y, 5.0f);
        // The trigger is 5 m tall and centred on the gate, so 2.5 m down is its floor. A gate at
        // 2.5 m has its arch at 0, as this course is still on flat ground.
        EXPECT_NEAR(arch->position().y, g->position().y - 2.5f, 1e-4f);
    }
    // Each sign shows its own number: three different meshes.
    std::set<const Mesh*> signs;
    for (const char* gate :
         {"Level 1/CheckPoint1/DressingSign", "Level 1/CheckPoint2/DressingSign", "Level 1/CheckPoint3/DressingSign"})
        signs.insert(scene().Find(gate)->GetComponent<MeshFilter>()->mesh.get());
    // A set of addresses: two gates sharing a sign mesh would leave fewer than three entries.
    EXPECT_EQ(signs.size(), 3u);

    ASSERT_NE(scene().Find("Level 1/Finish/DressingFinishArch"), nullptr);
    ASSERT_NE(scene().Find("Level 1/Finish/DressingFlag"), nullptr);
    std::vector<ParticleSystem*> bursts;
    // The effects are still hidden at this point, so inactive objects are asked for. The same
    // pointers serve for the rest of the test, through hiding, showing and some 360 frames.
    scene().Find("Level 1/Finish/VictoryEffects")->GetComponentsInChildren<ParticleSystem>(bursts, true);
    ASSERT_FALSE(bursts.empty());
    for (ParticleSystem* p : bursts) EXPECT_FALSE(p->isPlaying()) << "no confetti before the finish shows";
    // Showing the object is all that is done to start the confetti; Play is not called, so the
    // systems have to start by themselves when they become active.
    scene().Find("Level 1/Finish/VictoryEffects")->SetActive(true);
    engine.Frame(1 / 60.0f);
    for (ParticleSystem* p : bursts) {
        EXPECT_TRUE(p->isPlaying()) << p->gameObject().name << ": confetti once it does";
        // The bursts throw their paper at once, the showers within the first second.
        if (!p->loop) { EXPECT_GT(p->particleCount(), 0u) << p->gameObject().name; }
    }
    // One second of frames, after which the looping showers must have paper in the air.
    for (int i = 0; i < 60; ++i) engine.Frame(1 / 60.0f);
    for (ParticleSystem* p : bursts) {
        if (p->loop) { EXPECT_GT(p->particleCount(), 0u) << p->gameObject().name; }
    }
    // Well after the bursts have fallen, the showers still celebrate.
    for (int i = 0; i < 300; ++i) engine.Frame(1 / 60.0f);
    // Totals over all systems some six seconds after the finish was shown. Single bursts may be
    // empty by then, so no system is checked on its own.
    std::size_t stillFalling = 0;
    for (ParticleSystem* p : bursts) stillFalling += p->particleCount();
    EXPECT_GT(stillFalling, 50u);
}

TEST_F(CourseDressing, PassingACheckpointTurnsItsOwnSignGreen) {
    GameObject& course = BuildCourse();
    DressCourseObjects(course);
    GameObject& player = scene().CreateObject("Body");
    player.SetTag("Player");
    Collider& body = player.AddComponent<BoxCollider>();
    GameObject& other = scene().CreateObject("Stone");
    Collider& stone = other.AddComponent<BoxCollider>();
    // A missing sign gives the clear colour, which matches neither white nor the passed colour, so
    // the comparison fails instead of the lookup crashing.
    auto signColour = [&](int gate) {
        GameObject* sign = scene().Find("Level 1/CheckPoint" + std::to_string(gate) + "/DressingSign");
        return sign ? sign->GetComponent<MeshRenderer>()->material()->GetColor("_Color") : Color::clear();
    };
    auto checkpoint = [&](int gate) {
        return scene().Find("Level 1/CheckPoint" + std::to_string(gate))->GetComponent<CheckPointsController>();
    };
    for (int gate : {1, 2, 3}) EXPECT_EQ(signColour(gate), Color::white()) << gate;

    // The colliders are handed straight to the handler, so no physics step is needed. The stone
    // goes first, while the sign is still white; after the player has passed, a wrong change could
    // no longer be told apart.
    checkpoint(2)->OnTriggerEnter(stone);  // not the player: no change
    EXPECT_EQ(signColour(2), Color::white());
    checkpoint(2)->OnTriggerEnter(body);
    EXPECT_EQ(signColour(2), kPassedSignColour);
    EXPECT_EQ(signColour(1), Color::white()) << "each sign has its own paint";
    EXPECT_EQ(signColour(3), Color::white());
    // The arch keeps the course's shared paint.
    const GameObject* arch = scene().Find("Level 1/CheckPoint2/DressingArch");
    // Guards against painting a material that others use: the colour change has to stay on the
    // sign's renderer.
    EXPECT_EQ(arch->GetComponent<MeshRenderer>()->material()->GetColor("_Color"), Color::white());
}

// --- environments ----------------------------------------------------------------------

TEST_F(CourseDressing, LevelsPlayInFourEnvironmentsOfThreeLevels) {
    const int expected[12] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
    for (int level = 0; level < 12; ++level) EXPECT_EQ(EnvironmentForLevel(level), expected[level]) << level;
    // Asked before the two calls below, because those are expected to log. Levels 0 to 11 must
    // pass without a message.
    EXPECT_EQ(Log::CountAt(LogLevel::Info), 0u);
    // An index outside the table is pulled to the nearest end, so -1 plays as the first
    // environment and 12 as the last. Either call leaves one message naming the function.
    EXPECT_EQ(EnvironmentForLevel(-1), 0);
    EXPECT_EQ(EnvironmentForLevel(12), 3);
    EXPECT_EQ(Log::CountContaining("EnvironmentForLevel"), 2u);
}

TEST_F(CourseDressing, ShippedEnvironmentFilesLoadCleanlyAndLookDistinct) {
    std::vector<EnvironmentLook> looks;
    for (int e = 0; e < kEnvironmentCount; ++e) looks.push_back(LoadEnvironment(e));
    // A file that is missing or malformed gives a warning and falls back to built-in values, so a
    // count of zero shows that the colours checked below come from the files.
    EXPECT_EQ(Log::CountAt(LogLevel::Warning), 0u);
    // Summer green, snow white, dirt brown, canyon red-orange ground.
    const Color& forest = looks[0].terrainLow;
    const Color& snow = looks[1].terrainLow;
    const Color& dirt = looks[2].terrainLow;
    const Color& canyon = looks[3].terrainLow;
    EXPECT_GT(forest.g, forest.r);
    // The darkest channel must still be bright, which rules out a strong tint as well as a dull
    // ground.
    EXPECT_GT(std::min({snow.r, snow.g, snow.b}), 0.75f);
    EXPECT_GT(dirt.r, dirt.b);
    EXPECT_LT(std::max({dirt.r, dirt.g, dirt.b}), 0.5f);
    EXPECT_GT(canyon.r, canyon.g + 0.2f);
    EXPECT_EQ(looks[1].weather, WeatherKind::Snow);
}

// One unusable file and the number of warnings it should cause. A null text and an empty one
// differ: null writes no file, while empty text would create one with nothing in it.
struct BadFileCase {
    const char* name;
    const char* text;  // null: no file at all
    int warnings;
};

class CourseDressingBadFile : public CourseDressing, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(CourseDressingBadFile, FallsBackWithOneClearWarning) {
    const BadFileCase& c = GetParam();
    const std::string path = ::testing::TempDir() + "/env_" + c.name + ".json";
    // Clears a file left by an earlier run; the case named "missing" depends on there being none.
    // The case name in the path keeps the cases from overwriting one another.
    std::remove(path.c_str());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader opens it.
    if (c.text) std::ofstream(path) << c.text;
    const EnvironmentLook fallback = BuiltInEnvironment(1);
    const EnvironmentLook look = LoadEnvironmentFile(path, fallback);
    EXPECT_EQ(Log::CountAt(LogLevel::Warning), std::size_t(c.warnings));
    // Equal to the total above, so each warning has to name the file it is about.
    EXPECT_EQ(Log::CountContaining(path), std::size_t(c.warnings));
    EXPECT_EQ(look.skyTint, fallback.skyTint);
    EXPECT_EQ(look.terrainLow, fallback.terrainLow);
    // In the case where the one listed kind is unknown, the fallback's prop list has to survive;
    // an empty list would leave the land bare.
    EXPECT_EQ(look.props.size(), fallback.props.size());
    std::remove(path.c_str());
}

// An unreadable file costs one warning, while a readable one is judged value by value: the tint
// that is no colour, the number given for a ground colour and the unknown prop kind add up to
// three.
INSTANTIATE_TEST_SUITE_P(
    Cases, CourseDressingBadFile,
    ::testing::Values(
        BadFileCase{"missing", nullptr, 1}, BadFileCase{"notJson", "{ sky: ", 1},
        BadFileCase{"notAnObject", "[1, 2]", 1},
        BadFileCase{"badValues",
                    R"({"sky": {"tint": "blue"}, "terrain": {"low": 3}, "props": {"kinds": [{"kind": "palm"}]}})", 3}),
    [](const ::testing::TestParamInfo<BadFileCase>& shown) { return std::string(shown.param.name); });

TEST_F(CourseDressing, GoodKeysAreReadBesideBadOnes) {
    const std::string path = ::testing::TempDir() + "/env_mixed.json";
    std::ofstream(path) << R"({"fog": {"density": 0.02, "color": "#102030"}, "sun": {"direction": [0, 1, 0]},
                              "props": {"count": 50, "kinds": [{"kind": "cactus", "weight": 2}]}})";
    const EnvironmentLook fallback = BuiltInEnvironment(0);
    const EnvironmentLook look = LoadEnvironmentFile(path, fallback);
    EXPECT_FLOAT_EQ(look.fogDensity, 0.02f);
    // "#102030" reads as the byte pairs 10, 20 and 30 in hexadecimal. The text has no alpha, which
    // is filled in as 255.
    EXPECT_EQ(look.fogColor.ToBytes(), (Color32{0x10, 0x20, 0x30, 255}));
    EXPECT_EQ(look.propCount, 50);
    // The kinds in the file replace the fallback's list and are not appended to it.
    ASSERT_EQ(look.props.size(), 1u);
    EXPECT_EQ(look.props[0].kind, PropKind::Cactus);
    // A sun shining upwards is refused.
    EXPECT_EQ(look.sunDirection, fallback.sunDirection);
    // The quotes are part of the search, so the message has to give the full dotted key, and it
    // may appear just once.
    EXPECT_EQ(Log::CountContaining("\"sun.direction\""), 1u);
    std::remove(path.c_str());
}

TEST_F(CourseDressing, ApplyEnvironmentSetsSkyFogSunAndWeather) {
    const Presentation::ShownScope shown;  // the weather is drawn
    // Has to exist before the look is applied, since the snow ahead of the driver is hung on the
    // camera carrying this tag.
    GameObject& camera = scene().CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>();
    const EnvironmentLook snow = BuiltInEnvironment(1);
    ApplyEnvironment(snow, scene());
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogColor, snow.fogColor);
    EXPECT_EQ(RenderSettings::ambientLight, snow.ambientColor);
    ASSERT_TRUE(RenderSettings::skybox);
    EXPECT_EQ(RenderSettings::skybox->GetColor("_Tint"), snow.skyTint);
    GameObject* sunObject = scene().Find("Sun");
    ASSERT_NE(sunObject, nullptr);
    const Light* sun = sunObject->GetComponent<Light>();
    EXPECT_EQ(sun->type, LightType::Directional);
    EXPECT_FLOAT_EQ(sun->intensity, snow.sunIntensity);
    // The sun's direction is the way its light travels, so the object's forward axis must point
    // along it. Half a degree is left for rounding in the rotation.
    EXPECT_LT(Vector3::Angle(sunObject->transform().forward(), snow.sunDirection), 0.5f);
    const Weather* weather = scene().FindObjectOfType<Weather>();
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(weather->kind(), WeatherKind::Snow);
    // Snow also falls just ahead of the gameplay camera, where the driver looks.
    const Transform* ahead = camera.transform().Find("SnowAhead");
    ASSERT_NE(ahead, nullptr);
    EXPECT_GT(ahead->localPosition().z, 5.0f);
    const ParticleSystem* flakes = ahead->gameObject().GetComponent<ParticleSystem>();
    ASSERT_NE(flakes, nullptr);
    EXPECT_GT(flakes->emissionRate, 0.0f);

    // A second look in the same scene reuses the sun and replaces the weather.
    const EnvironmentLook forest = BuiltInEnvironment(0);
    // Called again without clearing the scene, so the snow look's sun, weather and camera child
    // are all still there to be dealt with.
    ApplyEnvironment(forest, scene());
    // The old weather has until the end of this frame to disappear; the checks come after it.
    engine.Frame(1 / 60.0f);
    std::vector<Light*> lights;
    scene().FindObjectsOfType<Light>(lights, true);
    // Inactive lights count too, so a second sun that was merely switched off would still fail.
    EXPECT_EQ(lights.size(), 1u);
    EXPECT_FLOAT_EQ(lights[0]->intensity, forest.sunIntensity);
    EXPECT_EQ(scene().FindObjectOfType<Weather>(true), nullptr);
    EXPECT_EQ(camera.transform().Find("SnowAhead"), nullptr);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, forest.fogDensity);
}

}  // namespace
}  // namespace bc::scenes
