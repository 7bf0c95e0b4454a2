/*
 * Builds draw lists from small scenes and inspects the meshes in them. Show loads a scene with a
 * camera that looks at the origin, View rebuilds the frame and returns its first world view, and
 * the tests then compare volumes, bounds, triangle counts or the number of draws. Show has to come
 * first, since the view needs a camera.
 */
#include <fmt/format.h>

#include <numbers>

#include "engine/platform/display.h"
#include "engine/render/frame_list.h"
#include "engine/render/solid.h"
#include "engine/render/terrain.h"
#include "support/engine_test.h"

namespace quarn {
namespace {

class GeometryTest : public EngineTest {
protected:
    void Show(const std::string& objects) {
        LoadScene(R"(<object name="Eye" position="0 5 40" lookAt="0 0 0"><Camera/></object>)" + objects);
    }

    // Every call builds the frame again, so it takes in changes made since the last one. Copy what
    // has to outlast the next call, because the reference leads into the frame that is rebuilt.
    const ViewList& View() {
        frame.Build();
        return frame.worldViews.at(0);
    }

    // Takes the first opaque draw, and at() throws if there is none.
    const Mesh& OnlyMesh() { return *View().opaque.at(0).mesh; }

    FrameList frame;
};

/// Right only for a closed surface whose triangles all face outwards.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    // The shift moves the mesh off the origin. It does not change the volume of a closed surface,
    // but with a missing or flipped triangle the sum would depend on it.
    const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position + Vec3(3, 2, 1); };
    // Adds the signed volume of the tetrahedron between the origin and each triangle. Triangles
    // that face away from the origin add and the others subtract, which leaves the space inside.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST_F(GeometryTest, EverySolidIsClosedFacesOutwardsAndHasItsSize) {
    constexpr float pi = std::numbers::pi_v<float>;
    // The volumes follow from the sizes. The capsule is a cylinder of 2 pi plus a sphere of 4 pi /
    // 3, the cube tapered to a point keeps a third of its 8, and mirror doubles the unit cube to
    // 2.
    const std::pair<const char*, float> volumes[] = {
        {R"(size="1 2 3")", 6},
        {R"(size="2" round=".2")", 7.7f},
        {R"(size="2" taper="0")", 8.0f / 3},
        {R"(size="2" bend="1 .5")", 8},
        {R"(size="1" offset="2 0 0" rotation="10 20 30" mirror="true")", 2},
        {R"(shape="wedge" size="2")", 4},
        {R"(shape="sphere" size="2")", 4 * pi / 3},
        {R"(shape="dome" size="2 1 2" faceted="true")", 2 * pi / 3},
        {R"(shape="capsule" size="2 4 2")", 10 * pi / 3},
        {R"(shape="cylinder" size="2")", 2 * pi},
        {R"(shape="cylinder" size="2" round=".1" rough=".01")", 2 * pi},
        {R"(shape="cone" size="2 3 2")", pi},
        {R"(shape="ring" size="5 1 5")", 4 * pi * 0.65f},
    };
    for (auto [fields, volume] : volumes) {
        Show(fmt::format("<object><Solid {}/></object>", fields));
        // The 5 percent allow for round shapes made of flat triangles and for rounded edges.
        EXPECT_NEAR(VolumeOf(OnlyMesh()), volume, volume * 0.05f) << fields;
    }
}

TEST_F(GeometryTest, EqualModelsShareAMeshUntilOneChanges) {
    Show(
        R"(<object name="A"><Solid/><Solid shape="cone"/></object><object position="2 0 0"><Solid/><Solid shape="cone"/></object>)");
    const auto draws = View().opaque;
    // Four solids make two draws, because the solids of one object are merged into one mesh.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].mesh, draws[1].mesh);

    // With an alpha of 0.5 the solid belongs to the see-through draws, once Rebake has taken in
    // the new color.
    Get<Solid>("A").color = {1, 0, 0, 0.5f};
    Get<Solid>("A").Rebake();
    EXPECT_EQ(View().seeThrough.size(), 1u);
}

TEST_F(GeometryTest, AFusedTreeIsOneDrawThatFollowsItsActiveParts) {
    Show(R"(<object><Fused/><Solid/><object name="Top" position="0 4 0" scale="2"><Solid/></object></object>)");
    EXPECT_EQ(View().opaque.size(), 1u);
    // Top is a unit cube doubled in size at height 4, so it reaches 4 + 1 = 5. Without it, the
    // lower cube ends at 0.5.
    EXPECT_FLOAT_EQ(OnlyMesh().bounds.Max().y, 5);
    Find("Top").SetActive(false);
    EXPECT_FLOAT_EQ(OnlyMesh().bounds.Max().y, 0.5f);
}

TEST_F(GeometryTest, LeavesOutWhatTheCameraCannotSee) {
    // The first three are left out: one behind the camera, one off to the side and one scaled to
    // nothing. The last has its centre out of view as well, but it is 100 wide and reaches back to
    // x = 10, so culling has to go by extent and not by centre.
    Show(R"(<object position="0 0 50"><Solid/></object>
            <object position="60 0 0"><Solid/></object>
            <object scale="0"><Solid/></object>
            <object layer="3"><Solid/></object>
            <object position="60 0 0" scale="100 1 1"><Solid/></object>)");
    EXPECT_EQ(View().opaque.size(), 2u);
    // The mask has bit 0 alone, so the solid on layer 3 drops out and the wide one stays.
    Get<Camera>("Eye").layers = 1;
    EXPECT_EQ(View().opaque.size(), 1u);
}

TEST_F(GeometryTest, EachQualityLevelDrawsMoreThanTheOneBelow) {
    Show(R"(<object><Solid shape="sphere"/></object>)");
    // Starting from 0 means that the lowest level has to draw something too.
    std::size_t below = 0;
    for (int level : {1, 2, 3}) {
        Display::Current().SetQualityLevel(level);
        EXPECT_GT(View().TriangleCount(), below) << level;
        below = View().TriangleCount();
    }
}

TEST_F(GeometryTest, TerrainsJoinAlongXAndPropsStandOnUnpaintedGround) {
    Show(R"(<object name="Land">
              <Terrain from="0 -10" to="20 10" bumpHeight="2">
                <features><road from="-20 0" to="40 0" radius="8" color="#806040"/></features>
              </Terrain>
              <object name="Posts">
                <Scatter from="2 -8" to="18 8" count="20" scale="1"/>
                <object active="false"><Solid size=".001"/></object>
              </object>
            </object>)");
    const Terrain& terrain = Get<Terrain>("Land");
    const auto draws = View().opaque;
    ASSERT_EQ(draws.size(), 2u);
    // The order of the draws is left open, so the meshes are told apart by width: the posts lie
    // between x = 2 and 18, and the land is 20 wide. The results refer into draws, which therefore
    // has to stay alive.
    const auto [posts, land] = std::minmax(
        draws[0].mesh, draws[1].mesh, [](const auto& a, const auto& b) { return a->bounds.size.x < b->bounds.size.x; });

    // A vertex beyond the left edge needs a twin 20 further along x at the same height, so that a
    // terrain placed next to this one joins without a step.
    for (const MeshVertex& edge : land->vertices)
        if (edge.position.x < 0) {
            ASSERT_THAT(land->vertices, testing::Contains(testing::Truly([&](const MeshVertex& other) {
                            return glm::distance(other.position, edge.position + Vec3(20, 0, 0)) < 0.001f;
                        })));
        }
    // Each of the 20 props is a box of 12 triangles, so 36 indices.
    EXPECT_EQ(posts->indices.size(), 20u * 36);
    for (const MeshVertex& vertex : posts->vertices) {
        ASSERT_NEAR(vertex.position.y, terrain.HeightAt({vertex.position.x, vertex.position.z}), 0.01f);
        // The road runs along z = 0, so props must keep away from it on both sides. They are just
        // 0.001 in size, so each vertex is as good as the prop's position.
        ASSERT_GT(std::abs(vertex.position.z), 3.5f);
    }
}

}  // namespace
}  // namespace quarn
