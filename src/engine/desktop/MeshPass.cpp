/*
 * Draws the scene's meshes, one draw call for each queued renderer. The public Draw paints the
 * shadow picture, queues renderers by distance and walks the queue: ProgramFor finds or builds a
 * shader variant, SetUp gives it the camera and the sun when the program changes, and the private
 * Draw sends the object's own values and its mesh. Programs and mesh copies are cached between
 * frames, and Sweep drops the copies whose mesh has gone.
 */
#include "engine/desktop/MeshPass.h"

#include "engine/graphics/Running.h"

#include <cmath>
#include <cstddef>

namespace Engine {
namespace {

// A software driver pays for every instruction of every pixel, and most of all for reading a texture, so all that can
// be is worked out per vertex. That goes for the shadows on a caster too: its triangles are small.
constexpr const char* Common = R"(
precision highp float;
uniform highp sampler2D shadows, picture;
uniform vec3 shadowColor;
VARYING vec3 color;
VARYING vec3 glint;
VARYING vec3 shadowPoint;
VARYING vec2 uv;

vec3 shadowAt(vec3 point) {
    vec4 layers = max(1.0 - abs(point.z - vec4(0.0, 1.0, 2.0, 3.0)), 0.0);
    return mix(vec3(1.0), shadowColor, dot(texture(shadows, point.xy), layers));
})";

// Normals are divided by the scale, not multiplied, so they stay at right angles to a stretched
// surface. The light factor is 0 up to a cosine of -0.35 and 1 when facing the sun. The fourth
// component of gl_Position is the view depth, by which the driver divides for perspective. The
// highlight's offset from the sun reaches length 1, where it fades out, at a difference of 1 /
// 3.2, about 0.31, and its strength falls to 0 on surfaces that do not face upwards.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 vertexColor;
uniform vec3 origin, scale, eye, toSun;
uniform vec4 rotation, toView, lens, material, textureFrame, shadowAcross, shadowDown, shadowLayer;

vec3 turn(vec4 q, vec3 v) {
    return v + 2.0 * cross(q.xyz, cross(q.xyz, v) + q.w * v);
}

void main() {
    vec4 world = vec4(origin + turn(rotation, position * scale), 1.0);
    vec3 view = turn(toView, world.xyz - eye);
    gl_Position = vec4(view.xy * lens.xy, view.z * lens.z + lens.w, view.z);

    // The light wraps around into a cool shade, so that no side of a thing goes black.
    vec3 n = normalize(turn(rotation, normal / scale));
    float sun = smoothstep(-0.35, 1.0, dot(n, toSun));
    color = vertexColor * material.rgb * mix(vec3(0.52, 0.47, 0.62), vec3(1.02), sun);

    // The highlight sits where a surface faces the sun. A true reflection would bleach whatever lies flat.
    glint = vec3((n - toSun).xz * 3.2, material.a * smoothstep(0.0, 0.5, n.y));

    uv = position.xz * textureFrame.xy + textureFrame.zw;
    shadowPoint = vec3(dot(shadowAcross, world), dot(shadowDown, world), max(dot(shadowLayer, world), 0.0));
    if (Caster)
        color *= shadowAt(shadowPoint);
})";

// The three conditions are constants from the head that ProgramFor writes, so a variant pays just
// for its own features. For a caster the shadow is already in the colour, beneath the highlight;
// for other things it is applied here, and darkens the highlight too.
constexpr const char* FragmentShader = R"(
out vec4 result;

void main() {
    vec3 lit = color;
    if (Textured)
        lit *= texture(picture, uv).rgb;
    if (Glossy) {
        float spot = max(1.0 - dot(glint.xy, glint.xy), 0.0);
        lit = mix(lit, vec3(1.0), spot * spot * glint.z);
    }
    if (!Caster)
        lit *= shadowAt(shadowPoint);
    result = vec4(lit, 1.0);
})";

void Set(const Gl::Program& program, const char* name, Vector3 xyz) {
    glUniform3f(program.Uniform(name), xyz.x, xyz.y, xyz.z);
}

void Set(const Gl::Program& program, const char* name, Vector3 xyz, float w) {
    glUniform4f(program.Uniform(name), xyz.x, xyz.y, xyz.z, w);
}

void Set(const Gl::Program& program, const char* name, const Quaternion& rotation) {
    Set(program, name, {rotation.x, rotation.y, rotation.z}, rotation.w);
}

void Set(const Gl::Program& program, const char* name, const ShadowMap::Gauge& gauge) {
    Set(program, name, gauge.slope, gauge.offset);
}

Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

} // namespace

MeshPass::MeshCopy::MeshCopy(const Mesh& mesh) {
    // Bound first, because the vertex array records the index buffer and the attributes set after
    // it.
    glBindVertexArray(layout.Id());
    Gl::Upload(GL_ARRAY_BUFFER, vertices, std::span(mesh.vertices), GL_STATIC_DRAW);
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices, std::span(mesh.indices), GL_STATIC_DRAW);
    Gl::DescribeAttribute<MeshVertex>(0, 3, GL_FLOAT, offsetof(MeshVertex, position));
    Gl::DescribeAttribute<MeshVertex>(1, 3, GL_FLOAT, offsetof(MeshVertex, normal));
    // Four bytes are described though the shader takes a vec3: the alpha is dropped, and a byte of
    // 255 reads as 1.0.
    Gl::DescribeAttribute<MeshVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
}

MeshPass::MeshPass() {
    // A sampler object overrides the texture's own settings while it is bound, so textures shared
    // with other passes keep theirs.
    glSamplerParameteri(withoutMipmaps_.Id(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(withoutMipmaps_.Id(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(withoutMipmaps_.Id(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void MeshPass::Draw(const Camera& camera, Vector2 screenSize, TextureCache& textures) {
    const Sunlight* sun = Running<Sunlight>::Latest().Get();
    shadows_.Paint(sun);
    glActiveTexture(GL_TEXTURE1);
    // The shadow picture stays on unit 1 for the whole pass. Unit 0 is made active again so that
    // later binds of material textures do not replace it.
    textures.Bind(shadows_.Picture());
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, withoutMipmaps_.Id());

    // Near things first, and the scenery last: a pixel that is hidden already is not shaded.
    queue_.clear();
    for (const Ref<MeshRenderer>& renderer : Running<MeshRenderer>::All()) {
        if (!renderer->GetModel())
            continue;
        const float distance = Distance(renderer->WorldBounds().Center(), camera.Owner().Position());
        // A position that is NaN would break the ordering that sorting relies on, so such a
        // renderer is left out.
        if (std::isfinite(distance))
            queue_.emplace_back(distance + (renderer->CastsShadow() ? 0 : Camera::FarDistance), renderer.Get());
    }
    std::ranges::sort(queue_);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    const Gl::Program* current = nullptr;
    for (const auto& [order, renderer] : queue_) {
        const std::shared_ptr<Texture>& texture = renderer->GetMaterial().texture;
        const Gl::Program& program = ProgramFor(*renderer);
        // True when the program differs from the one before, and always for the first. Comparing
        // addresses works because map entries do not move when others are added.
        if (std::exchange(current, &program) != &program)
            SetUp(program, camera, screenSize, sun);
        if (texture)
            textures.Bind(texture);
        Draw(*renderer, program);
    }
    // Unbinds the vertex array, so later index buffer binds cannot alter a mesh's, and the
    // sampler, so textures drawn later on unit 0 use their own filtering again.
    glBindVertexArray(0);
    glBindSampler(0, 0);
}

const Gl::Program& MeshPass::ProgramFor(const MeshRenderer& renderer) {
    const Material& material = renderer.GetMaterial();
    // The order must match the names listed below, since both are matched by position.
    const std::array features{renderer.CastsShadow(), material.texture != nullptr, material.gloss > 0};
    if (const auto built = programs_.find(features); built != programs_.end())
        return built->second;

    // The version must be the very first line of a GLSL ES 3.00 source, so the constants and the
    // VARYING macro follow it. Common begins with a line break, which ends the macro.
    std::string head = "#version 300 es\n";
    for (std::size_t i = 0; const std::string name : {"Caster", "Textured", "Glossy"})
        head += "const bool " + name + (features.at(i++) ? " = true;\n" : " = false;\n");
    const std::string vertex = head + "#define VARYING out" + Common + VertexShader;
    const std::string fragment = head + "#define VARYING in" + Common + FragmentShader;
    return programs_.try_emplace(features, vertex.c_str(), fragment.c_str()).first->second;
}

void MeshPass::SetUp(const Gl::Program& program, const Camera& camera, Vector2 screenSize, const Sunlight* sun) const {
    constexpr float Near = Camera::NearDistance;
    constexpr float Far = Camera::FarDistance;
    const float focus = 2 * camera.FocalLength();
    program.Use();
    Set(program, "eye", camera.Owner().Position());
    Set(program, "toView", camera.Owner().Rotation().Inverse());
    // The last two values map depth to -1 at Near and 1 at Far. With 1 and 10 they are 11/9 and
    // -20/9: depth 1 gives -9/9, divided by 1 is -1; depth 10 gives 90/9, divided by 10 is 1.
    Set(program, "lens", {focus / screenSize.x, focus / screenSize.y, (Far + Near) / (Far - Near)},
        2 * Far * Near / (Near - Far));
    // Negated, because the sun's direction is the way the light travels and the shader wants the
    // way towards it.
    Set(program, "toSun", -(sun ? sun->direction : Sunlight::DefaultDirection).Normalized());
    Set(program, "shadowColor", Rgb(sun ? sun->shadowColor : Color()));
    Set(program, "shadowAcross", shadows_.Across());
    Set(program, "shadowDown", shadows_.Down());
    // The other sampler, picture, is not set, as uniforms start at 0 and that is its unit.
    glUniform1i(program.Uniform("shadows"), 1);
}

void MeshPass::Draw(const MeshRenderer& renderer, const Gl::Program& program) {
    const SceneObject& object = renderer.Owner();
    const Material& material = renderer.GetMaterial();
    const Vector3 scale = object.WorldScale();
    Set(program, "origin", object.Position());
    Set(program, "rotation", object.Rotation());
    Set(program, "scale", scale);
    Set(program, "material", Rgb(material.color), material.gloss);
    // The gauge yields a layer number that weights the four channels of the shadow picture: 1
    // reads the second alone, 1.5 takes half of the second and half of the third.
    Set(program, "shadowLayer", shadows_.LayerFor(renderer));
    if (material.texture) {
        const Bounds& bounds = renderer.GetModel()->GetBounds();
        const Vector3 size = bounds.Size();
        // Stretches the picture once over the model's x and z extent. With x from -2 to 2, u is x
        // / 4 + 0.5, so it runs from 0 to 1; v runs from 0 at the largest z to 1 at the smallest.
        Set(program, "textureFrame", {1 / size.x, -1 / size.z, -bounds.min.x / size.x}, bounds.max.z / size.z);
    }

    const std::shared_ptr<const Mesh>& mesh = renderer.GetModel()->GetMesh();
    // The mesh is uploaded only if it has no copy yet; later changes to its contents would not
    // reach the driver.
    glBindVertexArray(copies_.try_emplace(mesh, *mesh).first->second.layout.Id());
    // An odd number of negative scales mirrors the mesh and reverses its winding, so the front
    // must be reversed too or culling would remove the visible side.
    glFrontFace(scale.x * scale.y * scale.z < 0 ? GL_CCW : GL_CW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh->indices.size()), GL_UNSIGNED_INT, nullptr);
}

// The weak keys do not keep a mesh alive, and they compare by owner, so a new mesh at an old
// address is not taken for the old one.
void MeshPass::Sweep() {
    std::erase_if(copies_, [](const auto& copy) { return copy.first.expired(); });
}

} // namespace Engine
