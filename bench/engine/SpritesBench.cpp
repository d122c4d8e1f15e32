/*
 * Compares the engine's sprite drawing with plain GL calls that show the same picture, and then
 * measures the engine alone. MakeCrowd turns a fixed seed into walkers with precomputed paths;
 * Stage makes them nodes, and BareGl makes them ready meshes, one for each frame of the lap. Both
 * take their place in the lap from the engine's frame count, which keeps the two pictures in step.
 * Two further benchmarks spread the crowd over 32 textures, one drawing it and one stopping at the
 * draw list.
 */
#include <chrono>
#include <numbers>
#include <random>

#include <benchmark/benchmark.h>

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/GlName.h"
#include "engine/scene/World.h"
#include "support/Allocations.h"
#include "support/Figure.h"
#include "support/FrameRuns.h"

namespace bench {
namespace {

using namespace engine;

// BareGl's vertex shader holds half of this size as 640 and 360, so the two have to change
// together.
constexpr IVec2 kScreen{1280, 720};
constexpr int kSpriteCount = 3000;
/// Small, so that filling pixels does not hide the cost of everything else.
constexpr IVec2 kFigureSize{32, 48};
constexpr int kFiguresPerSheet = 16;
constexpr int kManyTextures = 32;
/// Everybody walks a circle in this many frames.
constexpr int kLap = 16;

// The whole lap is worked out in advance, so that the engine and BareGl read identical places from
// it.
struct Walker {
    Vec3 PlaceAt(std::uint64_t frame) const {
        const Vec2 place = path[frame % kLap];
        // Depth follows height: a walker at y -300 gets z -3 and stands in front of one at y 300
        // with z 3.
        return {place, place.y / 100};
    }

    std::array<Vec2, kLap> path;
    int look = 0;
};

// The same lookCount gives the same crowd each time, as the generator starts from a fixed seed.
// SpriteNodesAndBareGl depends on this: its two sides each call here with 16.
std::vector<Walker> MakeCrowd(int lookCount) {
    std::mt19937 random(1);
    const auto upTo = [&](float limit) { return std::uniform_real_distribution(-limit, limit)(random); };
    std::vector<Walker> crowd(kSpriteCount);
    for (Walker& walker : crowd) {
        // Keeping 20 off the edge leaves room for the circle's radius, so a walker's centre stays
        // between x -640 and 640.
        const Vec2 center{upTo(kScreen.x / 2.0F - 20), upTo(kScreen.y / 2.0F - 20)};
        float angle = upTo(std::numbers::pi_v<float>);
        for (Vec2& place : walker.path) {
            angle += 2 * std::numbers::pi_v<float> / kLap;
            place = center + 20.0F * Vec2(std::cos(angle), std::sin(angle));
        }
        walker.look = static_cast<int>(random() % lookCount);
    }
    return crowd;
}

/// A row of ovals in different colours. It reads the same upside down, and with its alpha multiplied in.
Picture MakeSheet() {
    Picture sheet({kFigureSize.x * kFiguresPerSheet, kFigureSize.y});
    for (int y = 0; y < sheet.Size().y; ++y) {
        for (int x = 0; x < sheet.Size().x; ++x) {
            // Distance from the figure's centre in figure sizes, taken at the middle of the pixel.
            // Pixel x 0 lies at -0.484, beyond 0.45, and is left out; this rim keeps linear
            // filtering from mixing in a neighbour's colours.
            const Vec2 offset = (Vec2(x % kFigureSize.x, y) + 0.5F) / Vec2(kFigureSize) - 0.5F;
            const float shade = static_cast<float>(x) / static_cast<float>(sheet.Size().x);
            if (glm::length(offset) < 0.45F) sheet.Set(x, y, Color{shade, 1 - shade, 0.5F});
        }
    }
    return sheet;
}

class Walk : public Component {
public:
    explicit Walk(const Walker& walker) : mWalker(walker) {}

private:
    void OnUpdate() override { GetNode().SetLocalPosition(mWalker.PlaceAt(Clock::FrameCount())); }

    // A copy, as the crowd that Stage walks through is a temporary and ends with the loop.
    Walker mWalker;
};

/// The crowd as nodes, its looks spread over that many textures.
struct Stage {
    explicit Stage(int sheetCount) {
        std::vector<std::shared_ptr<Sprite>> looks;
        for (int i = 0; i < sheetCount; ++i) {
            const auto sheet = std::make_shared<Texture>("sheet", MakeSheet());
            for (int column = 0; column < kFiguresPerSheet; ++column) {
                const Rect region =
                    Rect::FromCorners(kFigureSize * IVec2(column, 0), kFigureSize * IVec2(column + 1, 1));
                // Looks lie sheet after sheet, so look 35 means column 3 of sheet 2. One pixel to
                // the unit matches the scale of BareGl's quads.
                looks.push_back(
                    std::make_shared<Sprite>("look", sheet, Sprite::Shape{.region = region, .pixelsPerUnit = 1}));
            }
        }
        for (const Walker& walker : MakeCrowd(sheetCount * kFiguresPerSheet)) {
            Node& node = world.CurrentScene().AddRoot("walker");
            node.AddComponent<SpriteRenderer>().SetSprite(looks[walker.look]);
            node.AddComponent<Walk>(walker);
        }
        camera.SetSize(kScreen.y / 2.0F);
    }

    World world;
    Screen screen{kScreen};
    // Its initialiser uses world, so world has to stand above it.
    Camera& camera = world.CurrentScene().AddRoot("camera").AddComponent<Camera>();
};

/// The least that GL needs to show the same crowd: every frame's quads are worked out and sorted beforehand.
class BareGl {
public:
    BareGl() {
        // The number of meshes made so far is the frame being worked out, so sorting and placing
        // read it before the new mesh is pushed.
        for (std::vector<Walker> crowd = MakeCrowd(kFiguresPerSheet); mFrames.size() < kLap;) {
            // Back to front, since blending paints in order and BareGl sets up no depth test.
            std::ranges::sort(crowd, std::greater(),
                              [&](const Walker& walker) { return walker.PlaceAt(mFrames.size()).z; });
            Mesh mesh;
            for (const Walker& walker : crowd) {
                const Vec2 place = walker.PlaceAt(mFrames.size());
                const Vec2 half = Vec2(kFigureSize) / 2.0F;
                const Rect uv{static_cast<float>(walker.look) / kFiguresPerSheet, 0, 1.0F / kFiguresPerSheet, 1};
                mesh.AddQuad(Rect::FromCorners(place - half, place + half), kWhite, uv);
            }
            mFrames.push_back(std::move(mesh));
        }
        MakeProgram();
        UploadSheet();
        MakeBuffers();
    }

    // Binds its own objects and sets its blending anew each time, because the engine draws in
    // between. Of the mesh it uploads the vertices; the indices stay in their buffer.
    void Draw(std::uint64_t frame) const {
        const Mesh& mesh = mFrames[frame % kLap];
        glUseProgram(mProgram);
        glBindTexture(GL_TEXTURE_2D, mSheet);
        glBindVertexArray(mVertexArray);
        // The vertex array does not remember this binding, and glBufferData below writes to
        // whatever is bound here.
        glBindBuffer(GL_ARRAY_BUFFER, mVertices);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
    }

private:
    void MakeProgram() {
        AddShader(GL_VERTEX_SHADER, R"(#version 300 es
            layout(location = 0) in vec2 position;
            layout(location = 1) in vec4 vertexColor;
            layout(location = 2) in vec2 vertexUv;
            out vec4 color;
            out vec2 uv;
            void main() {
                color = vertexColor;
                uv = vertexUv;
                gl_Position = vec4(position / vec2(640, 360), 0, 1);
            })");
        AddShader(GL_FRAGMENT_SHADER, R"(#version 300 es
            precision highp float;
            uniform sampler2D sheet;
            in vec4 color;
            in vec2 uv;
            out vec4 result;
            void main() { result = texture(sheet, uv) * color; })");
        glLinkProgram(mProgram);
    }

    // GL keeps a shader alive while it is attached to a program, so the local name may go before
    // the link.
    void AddShader(GLenum stage, const char* source) {
        const GlName shader = GlName::Shader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(mProgram, shader);
    }

    void UploadSheet() {
        const Picture sheet = MakeSheet();
        glBindTexture(GL_TEXTURE_2D, mSheet);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sheet.Size().x, sheet.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     sheet.Pixels().data());
        // The default filter reads smaller levels, which are not uploaded; without this line the
        // texture would count as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    void MakeBuffers() {
        // The first frame's indices serve all 16, as each frame holds the same number of quads and
        // differs in their corners. So the meshes must exist before this runs.
        const std::span indices = mFrames.front().indices;
        // Bound first, because the vertex array records the index buffer that is bound after it.
        glBindVertexArray(mVertexArray);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, mVertices);

        const auto point = [](GLuint attribute, GLint count, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                                  reinterpret_cast<void*>(offset));
        };
        point(0, 2, GL_FLOAT, offsetof(Vertex, position));
        point(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        point(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    }

    std::vector<Mesh> mFrames;
    GlName mProgram = GlName::Program();
    GlName mSheet = GlName::Texture();
    GlName mVertexArray = GlName::VertexArray();
    GlName mVertices = GlName::Buffer();
    GlName mIndices = GlName::Buffer();
};

std::vector<Color32> ShownPixels() {
    std::vector<Color32> pixels(kScreen.x * kScreen.y);
    glReadPixels(0, 0, kScreen.x, kScreen.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

/// Rounding may differ, and so may the order of two figures at the very same depth.
bool LookAlike(const std::vector<Color32>& a, const std::vector<Color32>& b) {
    std::size_t different = 0;
    // Compares red, which MakeSheet varies across the sheet, and lets through a difference of up
    // to 4 in 255.
    for (std::size_t i = 0; i < a.size(); ++i) different += std::abs(a[i].r - b[i].r) > 4;
    // Of 921,600 pixels at most 920 may differ.
    return different < a.size() / 1000;
}

// GL calls may return before their work is done. Waiting for the end puts that work into this
// measurement and leaves none of it for the other side's.
template <class Action>
double SecondsToFinish(Action draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The two sides take turns frame by frame: a software renderer uses every core, so its speed swings with the
/// machine's load faster than whole runs could be interleaved.
void SpriteNodesAndBareGl(benchmark::State& state) {
    Stage stage(1);
    const Window window("bench", Window::Mode::Offscreen);
    // Made after the window, since its members create GL objects, which need a context.
    const BareGl gl;
    const auto drawNodes = [&] { stage.world.RunFrame(); };
    // Reads the frame count that the engine's frame has left behind, so the engine has to draw
    // first.
    const auto drawBare = [&] { gl.Draw(Clock::FrameCount()); };

    drawNodes();
    const auto expected = ShownPixels();
    drawBare();
    if (!LookAlike(ShownPixels(), expected)) return state.SkipWithError("The two sides draw different pictures");

    std::vector<double> nodes;
    std::vector<double> bare;
    for ([[maybe_unused]] auto iteration : state) {
        nodes.push_back(SecondsToFinish(drawNodes));
        bare.push_back(SecondsToFinish(drawBare));
    }
    state.counters["nodes_ms"] = Median(nodes) * 1000;
    state.counters["bare_ms"] = Median(bare) * 1000;
    state.counters["sprites_vs_bare_gl"] = Median(nodes) / Median(bare);
}
// Four whole laps, so that each place on the path counts equally often.
BENCHMARK(SpriteNodesAndBareGl)->Iterations(4 * kLap)->Unit(benchmark::kMillisecond);

/// Hardly any two neighbours share a draw call.
void SpriteNodesOfManyTextures(benchmark::State& state) {
    Stage stage(kManyTextures);
    const Window window("bench", Window::Mode::Offscreen);
    stage.world.RunFrame();
    for ([[maybe_unused]] auto iteration : state) {
        stage.world.RunFrame();
        glFinish();
    }
}
BENCHMARK(SpriteNodesOfManyTextures)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Our own share of a frame: moving, culling, sorting and batching.
void SpriteNodesWithoutGl(benchmark::State& state) {
    Stage stage(kManyTextures);
    DrawList list;
    const auto runFrame = [&] {
        stage.world.RunFrame();
        stage.camera.Collect(list);
    };
    // A lap ahead of the count lets each arrangement of the crowd occur once, so that growing
    // buffers are not counted.
    for (int frame = 0; frame < kLap; ++frame) runFrame();

    std::uint64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::uint64_t before = AllocationCount();
        runFrame();
        allocations += AllocationCount() - before;
    }
    // A total over all iterations, not a share for each.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(SpriteNodesWithoutGl)->Unit(benchmark::kMillisecond);

const Figure kSpritesVsBareGl = Figure::Counter("sprites_vs_bare_gl", "SpriteNodesAndBareGl");

}  // namespace
}  // namespace bench
