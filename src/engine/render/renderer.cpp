/*
 * Draws a frame plan with OpenGL ES 3.0 and reads or saves the picture. Render uploads the
 * instances of the shadow pass and the camera passes in one buffer, fills the shadow map, draws
 * the passes and the overlay into an offscreen target, resolves that into a texture and copies it
 * to the framebuffer bound on entry. Impl holds the GL objects and caches GPU copies of meshes and
 * textures, which age out by frame number. The methods leave GL state behind for one another, so
 * their order matters, and the context must stay current from Create to destruction.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/exponential.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <initializer_list>
#include <string>

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"

namespace engine {

namespace {

// Textures and meshes unused for this many frames are released.
constexpr std::uint64_t kUnusedFramesBeforeRelease = 300;
// Width and height in pixels of the generated disc that stands in for a particle texture.
constexpr int kSoftDiscSize = 64;
// Both go to glPolygonOffset while the shadow map is drawn: the factor grows with a triangle's
// slope as the light sees it, the units add a constant step. Too little gives striped
// self-shadowing, too much detaches shadows from what casts them.
constexpr float kShadowBiasFactor = 1.6f;
constexpr float kShadowBiasUnits = 3.0f;
constexpr int kShadowTaps = 12;  // the lit shader's disc holds this many

// The lit vertex stage in two forms that end alike: instanced meshes carry their model per instance; the joined
// stream arrives in world space already.
constexpr const char* kLitVertexCommon = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uNormalOffset;
out vec3 vWorld;
flat out vec3 vNormal;
out vec4 vColour;  // in linear light
out vec4 vLightClip;
void Emit(vec3 world, vec3 normal, vec4 colour) {
    vWorld = world;
    vNormal = normalize(normal);
    // Mesh colours are even over each triangle, so taking them out of gamma here, once a vertex, gives what each
    // fragment would.
    vColour = vec4(pow(colour.rgb, vec3(2.2)), colour.a);
    // Looking the shadow up a little off the surface keeps sloped faces from shadowing themselves.
    vLightClip = uLightViewProjection * vec4(world + vNormal * uNormalOffset, 1.0);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Follows kLitVertexCommon, which carries the #version line and Emit. The model matrix arrives as
// four columns, since one attribute holds at most a vec4. The inverse transpose keeps normals
// perpendicular to their faces under uneven scale: with a scale of (2, 1, 1), the normal (1, 1, 0)
// becomes (0.5, 1, 0) before Emit normalizes it. The tint multiplies the mesh colour while both
// are still in gamma, ahead of the power in Emit.
constexpr const char* kLitVertexInstanced = R"(
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iTint;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    Emit((model * vec4(aPosition, 1.0)).xyz, transpose(inverse(mat3(model))) * aNormal, aColour * iTint);
}
)";

// Sharing Emit with the instanced form gives a mesh the same shading whichever way the plan sends
// it. No tint is applied here, so a tint has to be in the vertex colours already.
constexpr const char* kLitVertexJoined = R"(
void main() {
    Emit(aPosition, aNormal, aColour);
}
)";

// Works in linear light and returns to gamma on the last line. Lightness blends the lit share of
// the taps by the shadow strength: 6 of 12 taps lit at strength 0.75 gives 1 - 0.5 * 0.75 = 0.625.
// Points beside the shadow map or beyond its far end count as lit. Ambient runs from half on a
// face looking down to full on one looking up. Emission fades from the shaded colour to the plain
// one. Fog from 20 to 60 has a share of 0.25 at distance 30; the 0.001 floor avoids dividing by
// zero when start equals end.
constexpr const char* kLitFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
flat in vec3 vNormal;
in vec4 vColour;
in vec4 vLightClip;
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform vec3 uCameraPosition;
uniform vec3 uFog;
uniform vec3 uFogColour;  // in linear light
uniform float uEmission;
uniform float uLit;
out vec4 fragColour;

uniform int uShadowTaps;

// The first four taps lie far apart, on two crossing diameters of the disc.
const vec2 kDisc[12] = vec2[](vec2(0.962, -0.195), vec2(-0.840, -0.074), vec2(0.519, 0.767),
    vec2(-0.322, -0.933), vec2(-0.326, -0.406), vec2(-0.696, 0.457), vec2(-0.203, 0.621), vec2(0.473, -0.480),
    vec2(0.185, -0.893), vec2(0.507, 0.064), vec2(0.896, 0.412), vec2(-0.792, -0.598));
const int kFirstTaps = 4;

// How much of the light reaches the point, over a disc of taps round it. Where the first taps find the point
// wholly lit or wholly shadowed it lies clear of any shadow's edge and the rest would find the same, so the look-up
// ends there; a face turned from the light needs none. The tap count is a uniform so that the loop stays a loop
// that a block of fragments leaves together, which is what saves the work.
float Lightness(float facing) {
    vec3 p = vLightClip.xyz / vLightClip.w * 0.5 + 0.5;
    bool inside = p.x > 0.0 && p.x < 1.0 && p.y > 0.0 && p.y < 1.0 && p.z < 1.0;
    int taps = uShadowStrength > 0.0 && facing > 0.0 && inside ? uShadowTaps : 0;
    float sum = 0.0;
    int taken = 0;
    for (; taken < taps; ++taken) {
        if (taken == kFirstTaps && (sum < 0.001 || sum > float(kFirstTaps) - 0.001)) break;
        sum += texture(uShadowMap, vec3(p.xy + kDisc[taken] * uShadowTexel * 2.2, p.z - 0.0008));
    }
    return taken == 0 ? 1.0 : mix(1.0, sum / float(taken), uShadowStrength);
}

void main() {
    vec3 base = vColour.rgb;
    vec3 n = normalize(vNormal);
    vec3 colour = base;
    if (uLit > 0.5) {
        float facing = dot(n, uToLight);
        float direct = max(facing, 0.0) * Lightness(facing);
        vec3 sky = uAmbient * (0.75 + 0.25 * n.y);
        colour = base * (sky + uLightColour * direct);
        colour = mix(colour, base, uEmission);
    }
    if (uFog.z > 0.5) {
        float f = clamp((distance(vWorld, uCameraPosition) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
        colour = mix(colour, uFogColour, f);
    }
    fragColour = vec4(pow(colour, vec3(1.0 / 2.2)), vColour.a);
}
)";

// Locations 3 to 6 match the instanced lit shader, so the vertex array and instance pointers set
// up for a mesh serve both programs. The tint at location 7 is simply not read.
constexpr const char* kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
}
)";

// Takes world positions alone, tightly packed, as shadowJoinedVao lays them out.
constexpr const char* kDepthVertexJoined = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * vec4(aPosition, 1.0);
}
)";

// There is nothing to write: depth comes from rasterisation and the shadow framebuffer has no
// colour attachment. ES still needs a fragment shader to link a program.
constexpr const char* kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Serves flat world geometry and the overlay alike. The overlay supplies two position components,
// and GL fills the missing z with 0.
constexpr const char* kFlatVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// With uAlphaOnly set, the texture gives the shape and the vertex colour the ink: a texel of alpha
// 0.5 under an opaque red vertex colour yields red at alpha 0.5, whatever the texel's own colour.
constexpr const char* kFlatFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
uniform float uAlphaOnly;
out vec4 fragColour;
void main() {
    vec4 t = texture(uTexture, vUv);
    if (uAlphaOnly > 0.5) t = vec4(1.0, 1.0, 1.0, t.a);
    fragColour = t * vColour;
}
)";

// A shader from its source, given in parts that are joined in order.
GLuint CompileShader(GLenum kind, std::initializer_list<const char*> parts) {
    // GL reads the parts as one text, so a #version line has to open the first part.
    const GLuint shader = glCreateShader(kind);
    const std::vector<const char*> sources(parts);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.data(), nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    // A failed compilation raises nothing by itself, so the status has to be asked for. The caller
    // gets 0 as the sign of failure, which is not a valid shader name.
    if (!ok) {
        std::array<char, 2048> text{};
        glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
        Log::Error("Shader does not compile [{0}]", std::string(text.data()));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Returns 0 with the reason logged when a stage or the link fails; Init turns a zero into a failed
// start.
GLuint LinkProgram(std::initializer_list<const char*> vertex, const char* fragment) {
    const GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex);
    const GLuint fs = CompileShader(GL_FRAGMENT_SHADER, {fragment});
    if (vs == 0 || fs == 0) return 0;
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader merely marks it. GL frees it together with the program, so later
    // code has the program alone to delete.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::array<char, 2048> text{};
        glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
        Log::Error("Shader program does not link [{0}]", std::string(text.data()));
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Uniform locations belong to one linked program, so the instanced and the joined program each
// hold their own set. The locations have no value until Locate runs, which needs a linked id. A
// uniform that the linker dropped gets -1, which the glUniform calls ignore.
struct LitProgram {
    GLuint id = 0;
    GLint viewProjection, lightViewProjection, normalOffset, toLight, lightColour, ambient, shadowStrength, shadowMap,
        shadowTexel, shadowTaps, cameraPosition, fog, fogColour, emission, lit;
    void Locate() {
        viewProjection = glGetUniformLocation(id, "uViewProjection");
        lightViewProjection = glGetUniformLocation(id, "uLightViewProjection");
        normalOffset = glGetUniformLocation(id, "uNormalOffset");
        toLight = glGetUniformLocation(id, "uToLight");
        lightColour = glGetUniformLocation(id, "uLightColour");
        ambient = glGetUniformLocation(id, "uAmbient");
        shadowStrength = glGetUniformLocation(id, "uShadowStrength");
        shadowMap = glGetUniformLocation(id, "uShadowMap");
        shadowTexel = glGetUniformLocation(id, "uShadowTexel");
        shadowTaps = glGetUniformLocation(id, "uShadowTaps");
        cameraPosition = glGetUniformLocation(id, "uCameraPosition");
        fog = glGetUniformLocation(id, "uFog");
        fogColour = glGetUniformLocation(id, "uFogColour");
        emission = glGetUniformLocation(id, "uEmission");
        lit = glGetUniformLocation(id, "uLit");
    }
};

// Shared by DrawFlat, DrawDebugLines and DrawOverlay. Uniforms keep their values between draws, so
// each of the three sets the matrix and alphaOnly afresh.
struct FlatProgram {
    GLuint id = 0;
    GLint viewProjection, texture, alphaOnly;
    void Locate() {
        viewProjection = glGetUniformLocation(id, "uViewProjection");
        texture = glGetUniformLocation(id, "uTexture");
        alphaOnly = glGetUniformLocation(id, "uAlphaOnly");
    }
};

// The uploaded copy of one mesh. MeshFor compares owner, vertexCount and data with the live mesh
// to decide whether the copy still holds, so vertices must not be edited in place once a mesh has
// been drawn.
struct GpuMesh {
    std::weak_ptr<const Mesh> owner;
    GLuint vao = 0, vbo = 0;
    GLsizei vertexCount = 0;
    const void* data = nullptr;
    std::uint64_t lastUsed = 0;
};

// The uploaded copy of one image. Whoever changes pixels in place has to raise the image's
// version, as ReadFrame does, for TextureFor to upload them again.
struct GpuTexture {
    std::weak_ptr<const Image> owner;
    GLuint id = 0;
    std::uint64_t version = 0;
    int width = 0, height = 0;
    const void* data = nullptr;
    std::uint64_t lastUsed = 0;
};

// Uploads RGBA bytes without mipmaps; the filters must therefore avoid the mipmap modes, which
// would leave the texture incomplete. Wrapping repeats along u, so a texture can run on past 1
// along a line, and clamps along v. The new texture stays bound to the active unit, which is why
// the drawing code selects unit 0 before asking for one.
GLuint MakeTexture(int width, int height, const std::uint8_t* pixels, bool smooth) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

// Points the bound vertex array's first three attributes at mesh vertices in the bound array buffer.
void MeshLayout() {
    // The pointers capture the array buffer bound at this moment, so the vertex buffer has to be
    // bound before the call. The position is read at offset 0 and must stay the first member of
    // MeshVertex.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, colour)));
}

void SetBlend(BlendMode blend) {
    if (blend == BlendMode::Additive) {
        // Light adds up by source alpha while the target's alpha stays as it was: 0.4 at alpha 0.5
        // over 0.3 gives 0.2 + 0.3 = 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // The same source blended normally gives 0.2 + 0.15 = 0.35. Alpha has its own factors so
        // that coverage builds up: 0.5 over 0.5 gives 0.75, where the colour factors would give
        // 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

}  // namespace

// What the renderer owns on the GPU, plus the state of the current frame. A name of 0 means not
// created, which GL's delete calls for buffers, textures and the like accept, so Release also
// works after an Init that stopped halfway.
struct Renderer::Impl {
    RendererOptions options;
    int samples = 0;
    LitProgram lit;
    LitProgram litJoined;
    GLuint depthProgram = 0, depthJoinedProgram = 0;
    GLint depthLightViewProjection = -1, depthJoinedLightViewProjection = -1;
    FlatProgram flat;

    // Drawn from the light by DrawShadows, then sampled by the lit programs on texture unit 1.
    GLuint shadowTexture = 0, shadowFramebuffer = 0;
    // The passes and the overlay draw here. Renderbuffers cannot be sampled as textures, so each
    // frame is resolved into resolveColour afterwards.
    GLuint sceneFramebuffer = 0, sceneColour = 0, sceneDepth = 0;
    GLuint resolveFramebuffer = 0, resolveColour = 0;
    // Size of the storage behind both targets; zero before the first frame and after a failed
    // resize.
    glm::ivec2 targetSize{0};
    // Set once a frame has been drawn to its end; ReadFrame refuses before that.
    bool framed = false;
    bool faultReported = false;

    // Refilled once per frame from allInstances; the batches find their part of it by element
    // index.
    GLuint instanceBuffer = 0;
    // Shared by DrawFlat and DrawDebugLines, each of which uploads its own contents before
    // drawing.
    GLuint flatVao = 0, flatVertices = 0, flatIndices = 0;
    GLuint overlayVao = 0, overlayVertices = 0, overlayIndices = 0;
    GLuint joinedVao = 0, joinedVertices = 0;
    GLuint shadowJoinedVao = 0, shadowJoinedVertices = 0;
    GLuint whiteTexture = 0, discTexture = 0;

    // Keyed by address. An entry can outlive the mesh or image it was made from, so the keys serve
    // for lookup and must not be dereferenced.
    OrderedMap<const Mesh*, GpuMesh> meshes;
    OrderedMap<const Image*, GpuTexture> textures;
    // Counts Render calls; the age of a cached copy is this number minus its lastUsed.
    std::uint64_t frame = 0;
    FramePlan plan;
    FrameStats stats;
    // A member rather than a local, so its capacity is kept from frame to frame.
    std::vector<InstanceData> allInstances;

    bool Init();
    void Release();
    bool EnsureTargets(glm::ivec2 size);
    const GpuMesh& MeshFor(const MeshRef& mesh);
    GLuint TextureFor(const ImageRef& image, FlatTexture source);
    void BindInstances(std::size_t firstInstance);
    void DrawInstanced(const MeshBatch& batch, std::size_t instanceBase);
    void DrawShadows(const FramePlan& plan, std::size_t instanceBase);
    void DrawPass(const FramePlan& plan, const CameraPass& pass, std::size_t instanceBase);
    void UseLit(const LitProgram& program, const FramePlan& plan, const CameraPass& pass);
    void SetShading(const LitProgram& program, const FramePlan& plan, const Material* material);
    void DrawJoined(const FramePlan& plan, const CameraPass& pass, std::size_t first, std::size_t end);
    void DrawFlat(const CameraPass& pass);
    void DrawDebugLines(const CameraPass& pass);
    void DrawOverlay(const FramePlan& plan);
    void ReleaseUnused();
};

// Creates what does not depend on the frame's size; EnsureTargets makes the rest on first use. A
// false return can leave objects behind, which Create clears through Release.
bool Renderer::Impl::Init() {
    lit.id = LinkProgram({kLitVertexCommon, kLitVertexInstanced}, kLitFragment);
    litJoined.id = LinkProgram({kLitVertexCommon, kLitVertexJoined}, kLitFragment);
    depthProgram = LinkProgram({kDepthVertex}, kDepthFragment);
    depthJoinedProgram = LinkProgram({kDepthVertexJoined}, kDepthFragment);
    flat.id = LinkProgram({kFlatVertex}, kFlatFragment);
    // Tested after the five links, so one failed start logs the trouble of each program and not
    // just the first.
    if (lit.id == 0 || litJoined.id == 0 || depthProgram == 0 || depthJoinedProgram == 0 || flat.id == 0) return false;
    lit.Locate();
    litJoined.Locate();
    flat.Locate();
    depthLightViewProjection = glGetUniformLocation(depthProgram, "uLightViewProjection");
    depthJoinedLightViewProjection = glGetUniformLocation(depthJoinedProgram, "uLightViewProjection");

    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for more samples than the driver offers would make the storage calls fail, so 16 with
    // a maximum of 8 becomes 8. Zero means no multisampling.
    samples = std::clamp(options.samples, 0, static_cast<int>(maxSamples));

    glGenTextures(1, &shadowTexture);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, options.shadowMapSize, options.shadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // With depth comparison on, linear filtering usually blends the outcomes of neighbouring
    // comparisons, so a single tap can already return a value between lit and shadowed.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The shader's sampler2DShadow needs comparison mode. LEQUAL returns 1, meaning lit, where the
    // point is no farther from the light than the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    // A depth-only target: writing and reading colour are switched off for this framebuffer alone,
    // as both settings belong to the framebuffer that is bound.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Shadow map target is incomplete [{0}]", options.shadowMapSize);
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    glGenBuffers(1, &instanceBuffer);
    // Sets up indexed flat geometry. A vertex array remembers its index buffer and attribute
    // pointers but not the array buffer binding, which is why the draw methods bind the vertex
    // buffer again before uploading to it.
    auto flatLayout = [](GLuint& vao, GLuint& vbo, GLuint& ibo, GLint positionSize, GLsizei stride, std::size_t uvAt,
                         std::size_t colourAt) {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, positionSize, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(uvAt));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(colourAt));
        // Unbound so that a later index buffer binding cannot slip into this vertex array.
        glBindVertexArray(0);
    };
    flatLayout(flatVao, flatVertices, flatIndices, 3, sizeof(FlatVertex), offsetof(FlatVertex, uv),
               offsetof(FlatVertex, colour));
    flatLayout(overlayVao, overlayVertices, overlayIndices, 2, sizeof(UiVertex), offsetof(UiVertex, uv),
               offsetof(UiVertex, colour));
    glGenVertexArrays(1, &joinedVao);
    glGenBuffers(1, &joinedVertices);
    glBindVertexArray(joinedVao);
    glBindBuffer(GL_ARRAY_BUFFER, joinedVertices);
    MeshLayout();
    glGenVertexArrays(1, &shadowJoinedVao);
    glGenBuffers(1, &shadowJoinedVertices);
    glBindVertexArray(shadowJoinedVao);
    glBindBuffer(GL_ARRAY_BUFFER, shadowJoinedVertices);
    // The depth pass needs positions alone, so 12 bytes a vertex are streamed instead of the 40 of
    // a MeshVertex.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    glBindVertexArray(0);

    // Multiplying by white changes nothing, so untextured things go through the same flat shader
    // as textured ones.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    whiteTexture = MakeTexture(1, 1, white, false);
    std::vector<std::uint8_t> disc(static_cast<std::size_t>(kSoftDiscSize) * kSoftDiscSize * 4);
    for (int y = 0; y < kSoftDiscSize; ++y) {
        for (int x = 0; x < kSoftDiscSize; ++x) {
            // Pixel centres map to -1..1, and alpha falls with the square of the closeness to the
            // middle. At x = 48, y = 32, dx is 0.516 and dy 0.016, so the distance is 0.516, fall
            // is 0.484 and alpha is 0.484 * 0.484 * 255, about 60. The corners lie farther out
            // than 1 and clamp to zero.
            const float dx = (static_cast<float>(x) + 0.5f) / kSoftDiscSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSoftDiscSize * 2.0f - 1.0f;
            const float fall = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            std::uint8_t* p = &disc[(static_cast<std::size_t>(y) * kSoftDiscSize + static_cast<std::size_t>(x)) * 4];
            // White throughout, with the shape in alpha alone, so that smoothing between texels
            // brings in no dark rim.
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(fall * fall * 255.0f));
        }
    }
    discTexture = MakeTexture(kSoftDiscSize, kSoftDiscSize, disc.data(), true);
    return true;
}

// Frees what Init, EnsureTargets and the caches made, with the context still current. The names
// are not set back to zero, so nothing may draw with this object, or release it again, afterwards.
void Renderer::Impl::Release() {
    for (auto& [mesh, gpu] : meshes) {
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(1, &gpu.vbo);
    }
    for (auto& [image, gpu] : textures)
        glDeleteTextures(1, &gpu.id);
    meshes.clear();
    textures.clear();
    const GLuint programs[] = {lit.id, litJoined.id, depthProgram, depthJoinedProgram, flat.id};
    for (GLuint p : programs) {
        if (p != 0) glDeleteProgram(p);
    }
    const GLuint buffers[] = {instanceBuffer, flatVertices,   flatIndices,         overlayVertices,
                              overlayIndices, joinedVertices, shadowJoinedVertices};
    glDeleteBuffers(7, buffers);
    const GLuint arrays[] = {flatVao, overlayVao, joinedVao, shadowJoinedVao};
    glDeleteVertexArrays(4, arrays);
    const GLuint texturesToFree[] = {shadowTexture, resolveColour, whiteTexture, discTexture};
    glDeleteTextures(4, texturesToFree);
    const GLuint framebuffers[] = {shadowFramebuffer, sceneFramebuffer, resolveFramebuffer};
    glDeleteFramebuffers(3, framebuffers);
    const GLuint renderbuffers[] = {sceneColour, sceneDepth};
    glDeleteRenderbuffers(2, renderbuffers);
}

// Makes the scene and resolve targets match the frame's size, returning at once when they already
// do. The GL names are made on the first call; a later size gives new storage to the same names.
bool Renderer::Impl::EnsureTargets(glm::ivec2 size) {
    // Storage of no size would leave the framebuffers incomplete, so a window without area still
    // gets 1x1.
    size = glm::max(size, glm::ivec2(1));
    if (size == targetSize && sceneFramebuffer != 0) return true;
    targetSize = size;
    if (sceneFramebuffer == 0) {
        glGenFramebuffers(1, &sceneFramebuffer);
        glGenRenderbuffers(1, &sceneColour);
        glGenRenderbuffers(1, &sceneDepth);
        glGenFramebuffers(1, &resolveFramebuffer);
        glGenTextures(1, &resolveColour);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, sceneColour);
    // The format has to match resolveColour's, because ES 3.0 resolves multisampled colour between
    // identical formats. The depth storage below takes the same sample count, or the framebuffer
    // would be incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
    const bool sceneOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    glBindTexture(GL_TEXTURE_2D, resolveColour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveColour, 0);
    const bool resolveOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!sceneOk || !resolveOk) {
        Log::Error("Frame target is incomplete [{0}x{1}]", size.x, size.y);
        // Zero makes the next call try again instead of taking the early return, and keeps
        // ReadFrame from reading a broken target.
        targetSize = glm::ivec2(0);
        return false;
    }
    return true;
}

// GPU copies are found by address; the weak owner tells a live mesh from a later one at the same address.
const GpuMesh& Renderer::Impl::MeshFor(const MeshRef& ref) {
    // The reference must not be null, since it is dereferenced at once.
    const Mesh& mesh = *ref;
    GpuMesh& gpu = meshes[&mesh];
    // Marked ahead of the early return, so that mere use keeps the copy from ageing out in
    // ReleaseUnused.
    gpu.lastUsed = frame;
    const auto count = static_cast<GLsizei>(mesh.vertices.size());
    // A fresh entry has vao 0. For the others a new upload follows when the owner, the vertex
    // count or the storage address differs, and it goes into the same vertex array and buffer.
    if (gpu.vao != 0 && gpu.owner.lock() == ref && gpu.vertexCount == count && gpu.data == mesh.vertices.data())
        return gpu;
    gpu.owner = ref;
    if (gpu.vao == 0) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
    }
    gpu.vertexCount = count;
    gpu.data = mesh.vertices.data();
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    MeshLayout();
    // The model's columns and the tint advance once per instance rather than per vertex. Their
    // pointers are not set here, so BindInstances has to run before a draw with this vertex array.
    for (GLuint a = 3; a <= 7; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    return gpu;
}

GLuint Renderer::Impl::TextureFor(const ImageRef& image, FlatTexture source) {
    // Tested first, since the disc needs no image and the null test below would turn it into plain
    // white.
    if (source == FlatTexture::SoftDisc) return discTexture;
    // Too few bytes count as no picture, since the upload would read past their end: a 4x4 image
    // needs 64. The null test stands first because the others dereference the image.
    if (image == nullptr || image->Empty() ||
        image->pixels.size() < static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4u)
        return whiteTexture;
    GpuTexture& gpu = textures[image.get()];
    gpu.lastUsed = frame;
    if (gpu.id != 0 && gpu.owner.lock() == image && gpu.version == image->version && gpu.width == image->width &&
        gpu.height == image->height && gpu.data == image->pixels.data())
        return gpu.id;
    // A changed image gets a new texture name, so an id from an earlier call must not be kept
    // across frames.
    if (gpu.id != 0) glDeleteTextures(1, &gpu.id);
    gpu.id = MakeTexture(image->width, image->height, image->pixels.data(), true);
    gpu.owner = image;
    gpu.version = image->version;
    gpu.width = image->width;
    gpu.height = image->height;
    gpu.data = image->pixels.data();
    return gpu.id;
}

// Points the bound mesh's instance attributes at a run of the frame's instance buffer (ES 3.0 has no base
// instance, so each batch re-points them).
void Renderer::Impl::BindInstances(std::size_t firstInstance) {
    // glVertexAttribPointer captures the buffer bound now, so this binding has to come before the
    // pointers.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const std::size_t base = firstInstance * sizeof(InstanceData);
    for (GLuint column = 0; column < 4; ++column) {
        // Column 2 starts 32 bytes into the instance. The columns are counted from the instance's
        // first byte, so the matrix must stay the first member of InstanceData.
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<const void*>(base + column * sizeof(glm::vec4)));
    }
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<const void*>(base + offsetof(InstanceData, tint)));
}

void Renderer::Impl::DrawInstanced(const MeshBatch& batch, std::size_t instanceBase) {
    // MeshFor leaves no vertex array bound after an upload, so it has to come before the bind
    // below.
    const GpuMesh& gpu = MeshFor(batch.mesh);
    glBindVertexArray(gpu.vao);
    // instanceBase is where the pass starts in the shared buffer: with base 5 and firstInstance 2,
    // the batch reads from element 7.
    BindInstances(instanceBase + batch.firstInstance);
    glDrawArraysInstanced(GL_TRIANGLES, 0, gpu.vertexCount, static_cast<GLsizei>(batch.instanceCount));
    ++stats.drawCalls;
    // A mesh of 36 vertices drawn 10 times counts as 12 * 10 = 120 triangles.
    stats.triangles += static_cast<std::size_t>(gpu.vertexCount / 3) * batch.instanceCount;
}

void Renderer::Impl::DrawShadows(const FramePlan& framePlan, std::size_t instanceBase) {
    const ShadowPlan& shadow = framePlan.shadow;
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, options.shadowMapSize, options.shadowMapSize);
    // A scissor left on would limit the clear below, and a depth mask left off would suppress it.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Leaves after the clear, so with shadows off the map holds the far depth rather than an older
    // frame's casters.
    if (!shadow.enabled) return;
    glEnable(GL_DEPTH_TEST);
    // Both sides of a face cast, so thin or open meshes block the light whichever way they wind.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kShadowBiasFactor, kShadowBiasUnits);
    glUseProgram(depthProgram);
    glUniformMatrix4fv(depthLightViewProjection, 1, GL_FALSE, glm::value_ptr(shadow.lightViewProjection));
    for (const auto& batch : shadow.casters) {
        DrawInstanced(batch, instanceBase);
    }
    // Casters that are in world space already go out in one draw with no instance data.
    if (!shadow.joinedPositions.empty()) {
        glUseProgram(depthJoinedProgram);
        glUniformMatrix4fv(depthJoinedLightViewProjection, 1, GL_FALSE, glm::value_ptr(shadow.lightViewProjection));
        glBindVertexArray(shadowJoinedVao);
        glBindBuffer(GL_ARRAY_BUFFER, shadowJoinedVertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shadow.joinedPositions.size() * sizeof(glm::vec3)),
                     shadow.joinedPositions.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(shadow.joinedPositions.size()));
        ++stats.drawCalls;
        stats.triangles += shadow.joinedPositions.size() / 3;
    }
    // Left on, the offset would shift the depth of the camera passes as well.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::Impl::DrawPass(const FramePlan& framePlan, const CameraPass& pass, std::size_t instanceBase) {
    const PixelRect rect = pass.projection.PixelViewport();
    const auto x = static_cast<GLint>(std::lround(rect.x)), y = static_cast<GLint>(std::lround(rect.y));
    const auto w = static_cast<GLsizei>(std::lround(rect.width)), h = static_cast<GLsizei>(std::lround(rect.height));
    // A camera without area neither draws nor clears, and negative sizes would raise a GL error.
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor, so the scissor is what keeps one
    // camera's clear off another's part of the screen.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // DepthOnly keeps the picture of earlier cameras but lets none of it hide what this one draws.
    // ClearFlags::Nothing passes both branches, so the new meshes are tested against the depth
    // already there.
    if (pass.camera.clear == ClearFlags::SolidColour) {
        const glm::vec4 c = pass.camera.background;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (pass.camera.clear == ClearFlags::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    // LEQUAL lets a surface at the same depth as an earlier one draw over it.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the camera looks along +z: outward faces wind clockwise on screen

    // Uploaded once for the pass; the runs that DrawJoined draws are ranges within this buffer.
    if (!pass.joinedVertices.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, joinedVertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass.joinedVertices.size() * sizeof(MeshVertex)),
                     pass.joinedVertices.data(), GL_STREAM_DRAW);
    }
    // Joined runs are drawn where the plan puts them among the instanced batches.
    std::size_t joinedAt = 0;
    // Draws the joined runs due ahead of the given batch and tells whether there were some.
    // joinedAt just moves forward, so pass.joined has to be sorted by `before`. With values 0, 0
    // and 3, batch 0 is preceded by the first two runs, batches 1 and 2 by none, and batch 3 by
    // the third.
    auto drawJoinedBefore = [&](std::size_t batch) {
        const std::size_t first = joinedAt;
        while (joinedAt < pass.joined.size() && pass.joined[joinedAt].before <= batch)
            ++joinedAt;
        if (joinedAt != first) DrawJoined(framePlan, pass, first, joinedAt);
        return joinedAt != first;
    };
    bool instancing = false;
    for (std::size_t i = 0; i < pass.opaque.size(); ++i) {
        // DrawJoined switches to the other program, so the instanced one has to be selected and
        // filled again before the next batch. Without a joined run in between, that setup is
        // skipped.
        if (drawJoinedBefore(i)) instancing = false;
        if (!instancing) {
            UseLit(lit, framePlan, pass);
            instancing = true;
        }
        const MeshBatch& batch = pass.opaque[i];
        const Material* m = batch.material;
        SetShading(lit, framePlan, m);
        // A batch without a material counts as opaque. See-through meshes in this list still write
        // depth, so what shows through them depends on the plan's order.
        const bool seeThrough = m != nullptr && m->blend != BlendMode::Opaque;
        if (seeThrough) {
            glEnable(GL_BLEND);
            SetBlend(m->blend);
        } else {
            glDisable(GL_BLEND);
        }
        DrawInstanced(batch, instanceBase);
    }
    // Catches the runs placed after the last batch. When the pass has no instanced batch, this is
    // the one call that draws joined runs.
    drawJoinedBefore(pass.opaque.size());
    glDisable(GL_BLEND);
    // Flat things follow the meshes because they are tested against the meshes' depth; debug lines
    // come last and lie on top of both.
    DrawFlat(pass);
    DrawDebugLines(pass);
}

// Selects a lit program and gives it what stays the same over a pass: the camera, the light, shadows and fog.
void Renderer::Impl::UseLit(const LitProgram& program, const FramePlan& framePlan, const CameraPass& pass) {
    // The glUniform calls act on the program in use, so this has to come first.
    glUseProgram(program.id);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(pass.projection.ViewProjection()));
    glUniformMatrix4fv(program.lightViewProjection, 1, GL_FALSE, glm::value_ptr(framePlan.shadow.lightViewProjection));
    // Unit 1 belongs to the shadow map and unit 0 to pictures, so binding a picture later does not
    // displace the map. The active unit stays 1 afterwards, which is why the flat draws select
    // unit 0 themselves.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glUniform1i(program.shadowMap, 1);
    const float texel = 1.0f / static_cast<float>(options.shadowMapSize);
    glUniform2f(program.shadowTexel, texel, texel);
    glUniform1i(program.shadowTaps, kShadowTaps);
    // The offset scales with worldSize over the map's resolution: a worldSize of 40 on a 2048 map
    // gives 40 / 2048 * 2.5, about 0.049 world units.
    glUniform1f(program.normalOffset, framePlan.shadow.worldSize / static_cast<float>(options.shadowMapSize) * 2.5f);
    glUniform3fv(program.cameraPosition, 1, glm::value_ptr(pass.camera.position));
    const LightRecord& light = framePlan.light;
    // The shader wants the way to the light, hence the minus. A direction too short to normalise
    // counts as light from straight above rather than giving NaN.
    const glm::vec3 toLight =
        glm::length(light.direction) > 1e-6f ? -glm::normalize(light.direction) : glm::vec3(0.0f, 1.0f, 0.0f);
    glUniform3fv(program.toLight, 1, glm::value_ptr(toLight));
    const glm::vec3 lightColour = light.colour * light.intensity;
    glUniform3fv(program.lightColour, 1, glm::value_ptr(lightColour));
    glUniform3fv(program.ambient, 1, glm::value_ptr(light.ambient));
    const FogRecord& fog = framePlan.fog;
    glUniform3f(program.fog, fog.start, fog.end, fog.enabled ? 1.0f : 0.0f);
    // Taken into linear light, where the shader mixes it with the surface: 0.5 becomes about
    // 0.218. Negative parts are cut to 0 first because pow is undefined for them.
    const glm::vec3 linearFog = glm::pow(glm::max(fog.colour, glm::vec3(0.0f)), glm::vec3(2.2f));
    glUniform3fv(program.fogColour, 1, glm::value_ptr(linearFog));
}

void Renderer::Impl::SetShading(const LitProgram& program, const FramePlan& framePlan, const Material* m) {
    // Strength 0 makes the shader skip its taps, so a surface that takes no shadows costs no
    // look-ups either. A missing material means lit, shadowed and without emission. The values go
    // to the program in use, so UseLit must have run with the same one.
    const bool receives = framePlan.shadow.enabled && (m == nullptr || m->receiveShadows);
    glUniform1f(program.shadowStrength, receives ? framePlan.light.shadowStrength : 0.0f);
    glUniform1f(program.emission, m ? m->emission : 0.0f);
    glUniform1f(program.lit, m == nullptr || m->lit ? 1.0f : 0.0f);
}

// Runs of the pass's joined stream (already uploaded): world-space opaque meshes, one draw per shading state.
void Renderer::Impl::DrawJoined(const FramePlan& framePlan, const CameraPass& pass, std::size_t first,
                                std::size_t end) {
    UseLit(litJoined, framePlan, pass);
    // A see-through batch drawn before this run may have left blending on.
    glDisable(GL_BLEND);
    glBindVertexArray(joinedVao);
    for (std::size_t i = first; i < end; ++i) {
        const JoinedBatch& batch = pass.joined[i];
        SetShading(litJoined, framePlan, batch.material);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex), static_cast<GLsizei>(batch.vertexCount));
        ++stats.drawCalls;
        stats.triangles += batch.vertexCount / 3;
    }
}

void Renderer::Impl::DrawFlat(const CameraPass& pass) {
    if (pass.transparent.empty()) return;
    glUseProgram(flat.id);
    glUniformMatrix4fv(flat.viewProjection, 1, GL_FALSE, glm::value_ptr(pass.projection.ViewProjection()));
    glUniform1i(flat.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    // The index buffer binding is part of the vertex array, so this bind must precede the index
    // upload below; otherwise the indices would go to whatever the previous array holds.
    glBindVertexArray(flatVao);
    glBindBuffer(GL_ARRAY_BUFFER, flatVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass.flatVertices.size() * sizeof(FlatVertex)),
                 pass.flatVertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass.flatIndices.size() * sizeof(std::uint32_t)),
                 pass.flatIndices.data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // Both faces show, so a quad seen from behind does not vanish.
    glDisable(GL_CULL_FACE);
    // Depth is tested but not written: a see-through thing must not cut away what is blended after
    // it. How they cover one another therefore rests on the order of the plan's batches.
    glDepthMask(GL_FALSE);
    for (const auto& batch : pass.transparent) {
        if (batch.overScene) {
            glDisable(GL_DEPTH_TEST);
        } else {
            glEnable(GL_DEPTH_TEST);
        }
        SetBlend(batch.blend);
        glBindTexture(GL_TEXTURE_2D, TextureFor(batch.image, batch.source));
        glUniform1f(flat.alphaOnly, batch.alphaOnly ? 1.0f : 0.0f);
        // The last argument is a byte offset into the index buffer, so firstIndex 6 starts at byte
        // 24.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<std::size_t>(batch.firstIndex) * sizeof(std::uint32_t)));
        ++stats.drawCalls;
        stats.triangles += batch.indexCount / 3;
    }
    glEnable(GL_DEPTH_TEST);
    // The mask has to be on again, as it governs depth clears and the depth writes of meshes too.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::Impl::DrawDebugLines(const CameraPass& pass) {
    if (pass.debugLines.empty()) return;
    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const auto& line : pass.debugLines) {
        // Lines share no vertices, so the indices simply count up: the second line uses 2 and 3.
        indices.push_back(static_cast<std::uint32_t>(vertices.size()));
        vertices.push_back({line.from, {0.0f, 0.0f}, line.colour});
        indices.push_back(static_cast<std::uint32_t>(vertices.size()));
        vertices.push_back({line.to, {0.0f, 0.0f}, line.colour});
    }
    glUseProgram(flat.id);
    glUniformMatrix4fv(flat.viewProjection, 1, GL_FALSE, glm::value_ptr(pass.projection.ViewProjection()));
    glUniform1f(flat.alphaOnly, 0.0f);
    glActiveTexture(GL_TEXTURE0);
    // White with alphaOnly at 0 leaves the line's own colour unchanged by the texture.
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glBindVertexArray(flatVao);
    glBindBuffer(GL_ARRAY_BUFFER, flatVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(FlatVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
    // Lines show even where a mesh stands in front. Blending is off at this point, so their alpha
    // does not thin them.
    glDisable(GL_DEPTH_TEST);
    glDrawElements(GL_LINES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glEnable(GL_DEPTH_TEST);
    ++stats.drawCalls;
}

void Renderer::Impl::DrawOverlay(const FramePlan& framePlan) {
    const OverlayPlan& overlay = framePlan.overlay;
    if (overlay.batches.empty()) return;
    // At least one unit each way, because the scale and the projection divide by it.
    const glm::vec2 canvas = glm::max(overlay.canvasSize, glm::vec2(1.0f));
    const glm::vec2 scale = glm::vec2(targetSize) / canvas;
    // The last camera may have left a viewport that covers just part of the target.
    glViewport(0, 0, targetSize.x, targetSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    SetBlend(BlendMode::Alpha);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(flat.id);
    // Bottom is canvas.y and top is 0, which turns y downwards: canvas point (0, 0) lands in the
    // top left corner.
    const glm::mat4 projection = glm::ortho(0.0f, canvas.x, canvas.y, 0.0f, -1.0f, 1.0f);
    glUniformMatrix4fv(flat.viewProjection, 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(flat.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlay.vertices.size() * sizeof(UiVertex)),
                 overlay.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlay.indices.size() * sizeof(std::uint32_t)),
                 overlay.indices.data(), GL_STREAM_DRAW);
    for (const auto& batch : overlay.batches) {
        // Clip rectangles are in canvas units, y down; the scissor wants pixels from the bottom.
        const float left = std::max(batch.clip.x, 0.0f), top = std::max(batch.clip.y, 0.0f);
        const float right = std::min(batch.clip.x + batch.clip.width, canvas.x);
        const float bottom = std::min(batch.clip.y + batch.clip.height, canvas.y);
        // A clip with no area left on the canvas shows nothing, and a negative size would be a GL
        // error.
        if (right <= left || bottom <= top) continue;
        // With a 1920x1080 canvas on a 960x540 target the scale is 0.5. A clip from y = 100, 200
        // high, has its bottom at 300, so the scissor starts at (1080 - 300) * 0.5 = 390 and is
        // 100 pixels high.
        glScissor(static_cast<GLint>(std::floor(left * scale.x)),
                  static_cast<GLint>(std::floor((canvas.y - bottom) * scale.y)),
                  static_cast<GLsizei>(std::ceil((right - left) * scale.x)),
                  static_cast<GLsizei>(std::ceil((bottom - top) * scale.y)));
        glBindTexture(GL_TEXTURE_2D, TextureFor(batch.image, FlatTexture::Image));
        glUniform1f(flat.alphaOnly, batch.alphaOnly ? 1.0f : 0.0f);
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<std::size_t>(batch.firstIndex) * sizeof(std::uint32_t)));
        ++stats.drawCalls;
        stats.triangles += batch.indexCount / 3;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void Renderer::Impl::ReleaseUnused() {
    // Looks once in 60 frames. A mesh last used in frame 10 has an age of 290 at frame 300 and
    // stays; at frame 360 its age is 350 and it goes. One that is still alive is uploaded again
    // when next drawn.
    if (frame % 60 != 0) return;
    // Collected first and erased afterwards, so the map does not change while it is being walked.
    std::vector<const Mesh*> staleMeshes;
    for (const auto& [mesh, gpu] : meshes) {
        if (frame - gpu.lastUsed > kUnusedFramesBeforeRelease) staleMeshes.push_back(mesh);
    }
    for (const Mesh* mesh : staleMeshes) {
        GpuMesh& gpu = meshes[mesh];
        // The GL objects go before the entry, since erasing it loses their names.
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(1, &gpu.vbo);
        meshes.erase(mesh);
    }
    std::vector<const Image*> staleImages;
    for (const auto& [image, gpu] : textures) {
        if (frame - gpu.lastUsed > kUnusedFramesBeforeRelease) staleImages.push_back(image);
    }
    for (const Image* image : staleImages) {
        glDeleteTextures(1, &textures[image].id);
        textures.erase(image);
    }
}

std::unique_ptr<Renderer> Renderer::Create(const RendererOptions& options) {
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    // A request of 100 becomes 256 and one of 10000 becomes 8192. The stored value is what the
    // storage, the shadow viewport and the texel size are computed from, and the last of these
    // divides by it.
    impl->options.shadowMapSize = std::clamp(options.shadowMapSize, 256, 8192);
    if (!impl->Init()) {
        // No Renderer exists yet whose destructor would do this, and Impl does not free its GL
        // objects by itself.
        impl->Release();
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Renderer::~Renderer() {
    // Makes GL calls, so the renderer has to be destroyed before the context is.
    impl_->Release();
}

void Renderer::Render(const RenderScene& scene, glm::ivec2 drawableSize) {
    // Plans for at least one pixel each way, so a window without area does not lead to a
    // zero-sized screen.
    BuildFramePlan(scene, glm::vec2(glm::max(drawableSize, glm::ivec2(1))), impl_->plan);
    Render(impl_->plan);
}

void Renderer::Render(const FramePlan& plan) {
    Impl& r = *impl_;
    // Raised before drawing, so the lastUsed marks made in this frame carry its number.
    ++r.frame;
    r.stats = {};
    // Asked for before this method binds framebuffers of its own. The window's framebuffer is not
    // number 0 on some platforms, such as iOS, so the number cannot be assumed.
    GLint windowFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &windowFramebuffer);
    const glm::ivec2 size(static_cast<int>(std::lround(plan.screenSize.x)),
                          static_cast<int>(std::lround(plan.screenSize.y)));
    if (!r.EnsureTargets(size)) return;

    // One upload of every instance of the frame: the shadow casters first, then each pass's.
    r.allInstances.clear();
    // With 5 casters and passes of 10 and 4 instances, the casters start at 0 and the passes at 5
    // and 15, and the buffer holds 19.
    r.allInstances.insert(r.allInstances.end(), plan.shadow.instances.begin(), plan.shadow.instances.end());
    std::vector<std::size_t> passBase;
    for (const auto& pass : plan.passes) {
        passBase.push_back(r.allInstances.size());
        r.allInstances.insert(r.allInstances.end(), pass.instances.begin(), pass.instances.end());
    }
    r.stats.instances = r.allInstances.size();
    glBindBuffer(GL_ARRAY_BUFFER, r.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(r.allInstances.size() * sizeof(InstanceData)),
                 r.allInstances.data(), GL_STREAM_DRAW);

    // Comes before the passes because they sample the map it fills.
    r.DrawShadows(plan, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, r.sceneFramebuffer);
    glViewport(0, 0, r.targetSize.x, r.targetSize.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // Gives black where no camera draws, and a defined start for cameras that clear nothing.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (std::size_t i = 0; i < plan.passes.size(); ++i)
        r.DrawPass(plan, plan.passes[i], passBase[i]);
    r.DrawOverlay(plan);
    glBindVertexArray(0);

    // Resolve the samples, then show the frame in the context's own framebuffer.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, r.sceneFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, r.resolveFramebuffer);
    // ES 3.0 wants equal rectangles when the source is multisampled, so this copy is one to one.
    // The resolved texture also stays behind for ReadFrame.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, r.resolveFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(windowFramebuffer));
    // Copied from the resolved texture rather than from the samples, since the window's colour
    // format may differ from the target's.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(windowFramebuffer));
    r.framed = true;
    // Runs after the draws, when what this frame used has been marked already.
    r.ReleaseUnused();
    // A driver error means a wrong picture, not a crash: say so once, with the code.
    if (const GLenum fault = glGetError(); fault != GL_NO_ERROR && !r.faultReported) {
        r.faultReported = true;
        Log::Error("The GL driver reported error [{0}] while drawing a frame", static_cast<int>(fault));
    }
}

bool Renderer::ReadFrame(Image& out) const {
    const Impl& r = *impl_;
    // A failed resize sets targetSize to zero, so this refuses then too, even if earlier frames
    // were drawn.
    if (!r.framed || r.targetSize.x <= 0 || r.targetSize.y <= 0) return false;
    // Kept so that the caller's framebuffer can be bound again after the read.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, r.resolveFramebuffer);
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(r.targetSize.x) * r.targetSize.y * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, r.targetSize.x, r.targetSize.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // GL reads bottom row first; pictures keep the top row first.
    out.width = r.targetSize.x;
    out.height = r.targetSize.y;
    out.pixels.resize(rows.size());
    const std::size_t stride = static_cast<std::size_t>(out.width) * 4;
    for (int y = 0; y < out.height; ++y) {
        // In a picture 3 rows high, row 0 is copied from GL's row 2, row 1 from row 1 and row 2
        // from row 0.
        std::memcpy(&out.pixels[static_cast<std::size_t>(y) * stride],
                    &rows[static_cast<std::size_t>(out.height - 1 - y) * stride], stride);
    }
    // Tells TextureFor that a copy uploaded from this image earlier is out of date.
    ++out.version;
    return true;
}

bool SavePng(const Image& image, const std::string& path) {
    // Too few bytes are refused as well, because SDL would read past their end.
    if (image.Empty() || image.pixels.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
        Log::Error("Cannot save an empty picture to [{0}]", path);
        return false;
    }
    // The surface borrows the pixels instead of copying them, so the image must stay unchanged
    // until SDL_FreeSurface, which leaves them alone. The const_cast is there because SDL takes a
    // plain pointer. Rows have no padding, hence a pitch of width * 4.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Error("Cannot save picture to [{0}]: {1}", path, std::string(SDL_GetError()));
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("Cannot save picture to [{0}]: {1}", path, std::string(IMG_GetError()));
    SDL_FreeSurface(surface);
    return saved;
}

// Counts for the latest Render call, which resets them at its start; shadow, camera and overlay
// draws go into the same totals.
const FrameStats& Renderer::Stats() const {
    return impl_->stats;
}
// The plan that the scene overload of Render builds into and then draws.
const FramePlan& Renderer::LastPlan() const {
    return impl_->plan;
}
// The count after clamping to the driver's maximum, which can be lower than what was asked for.
int Renderer::Samples() const {
    return impl_->samples;
}

}  // namespace engine
