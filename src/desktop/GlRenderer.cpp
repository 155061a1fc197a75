/*
 * Uploads the textures that a draw list names, copies its vertices and indices into two buffers,
 * and issues one draw call for each batch. The constructor sets up state that Draw relies on and
 * doesn't set again, such as the bound buffers, the vertex layout and the blend function, so other
 * code on the same context must leave it alone. Textures are known by address and read through it
 * in later frames, so each must stay in place as long as it has an entry in m_Textures.
 */
#include "desktop/GlRenderer.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <bit>
#include <fstream>

#include "engine/device/MissingAssets.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Time.h"

namespace {

using Mode = DrawList::Mode;

// Measured in calls of Draw, which is what m_Frame counts.
constexpr int64_t kStandaloneLifetime = int64_t{5} * Time::kStepsPerSecond;

enum Attribute : GLuint { kPosition, kUv, kColor };

constexpr const char* kVertexShader = R"(
    attribute vec3 position;
    attribute vec2 uv;
    attribute vec4 color;
    varying vec2 texel;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position, 1.0);
        texel = uv;
        tint = color;
    })";

// A large atlas needs more than medium precision to name each of its texels.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 texel;
    varying vec4 tint;
    void main() {{ gl_FragColor = {}; }})";

// The three programs differ only in the expression put into the fragment shader's one placeholder;
// the doubled braces around it come out of fmt as single ones.
GLuint MakeProgram(std::string_view fragmentColor) {
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, kVertexShader);
    attach(GL_FRAGMENT_SHADER, fmt::format(kFragmentShader, fragmentColor).c_str());
    // Locations take effect at linking. Fixing them here gives all three programs the same slots,
    // so one vertex layout serves them all.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    return program;
}

/// GL takes an offset into the bound buffer in the guise of a pointer.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(Attribute attribute, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Whatever isn't a float is normalised: a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                          BufferOffset(offset));
}

template <class T>
void Fill(GLenum buffer, const std::vector<T>& values) {
    glBufferData(buffer, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STREAM_DRAW);
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetArea(void (*set)(GLint, GLint, GLsizei, GLsizei), Rect area) {
    const glm::ivec2 min = glm::round(area.min), size = glm::round(area.Size());
    set(min.x, min.y, size.x, size.y);
}

// Mask writes depth and no colour; BlendMasked tests against that depth without changing it; Blend
// and Opaque ignore it. GL writes depth only while the depth test is on, which is why Mask enables
// the test as well.
void SetMode(Mode mode) {
    const GLboolean paints = mode != Mode::Mask;
    Switch(GL_BLEND, mode == Mode::Blend || mode == Mode::BlendMasked);
    Switch(GL_DEPTH_TEST, mode == Mode::BlendMasked || mode == Mode::Mask);
    glDepthMask(!paints);
    glColorMask(paints, paints, paints, paints);
}

void CreateTexture(const Texture& texture, GLuint& name) {
    // OpenGL ES 2 can repeat a texture only if both sides are powers of two: a standalone one of
    // 256 by 128 repeats here, and one of 300 by 128 is clamped.
    const bool repeats = texture.isStandalone && std::has_single_bit(static_cast<unsigned>(texture.width)) &&
                         std::has_single_bit(static_cast<unsigned>(texture.height));
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter needs mipmaps, and without them the texture would sample as
    // black.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);

    const GLenum format = texture.format == Texture::Format::Alpha ? GL_ALPHA : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), texture.width, texture.height, 0, format,
                 GL_UNSIGNED_BYTE, nullptr);
}

}  // namespace

GlRenderer::GlRenderer(const Resources& resources)
    : m_Resources(resources),
      m_PictureProgram(MakeProgram("tint * texture2D(picture, texel)")),
      m_CoverageProgram(MakeProgram("tint * texture2D(picture, texel).a")),
      m_MaskProgram(MakeProgram("vec4(0.0)")) {
    // Both buffers stay bound from here on. The array buffer has to be bound before
    // DescribeAttribute, because GL ties each attribute to the buffer bound at that moment.
    for (const GLenum target : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER}) {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(target, buffer);
    }
    DescribeAttribute(kPosition, 3, GL_FLOAT, offsetof(DrawList::Vertex, position));
    DescribeAttribute(kUv, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
    DescribeAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));

    // A source factor of one expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // By default GL takes each row to start at a multiple of 4 bytes, which would skew a one-byte
    // format: rows of 5 would be read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void GlRenderer::Draw(const DrawList& list, Vec2 screenSize, Rect viewport) {
    ++m_Frame;
    // Before any drawing: changing a texture in mid-frame makes a software rasteriser finish all it has
    // queued.
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.texture) Bind(*batch.texture);
    }
    Fill(GL_ARRAY_BUFFER, list.vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, list.indices);

    SetArea(glViewport, viewport);
    // Clearing obeys the colour mask and the scissor, and the last batch of the previous frame may
    // have left either one set.
    SetMode(Mode::Opaque);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    // Scales clips from list pixels to viewport pixels: a 1080-wide screen in a 540-wide viewport
    // gives 0.5, so a clip edge at 100 lands 50 from the viewport's left.
    const Vec2 zoom = viewport.Size() / screenSize;
    for (const DrawList::Batch& batch : list.batches) {
        SetMode(batch.mode);
        // The depth clear obeys the depth mask, which SetMode opens only for Mask, so it has to
        // come after SetMode and takes effect on a Mask batch.
        if (batch.clearsDepth) {
            glDisable(GL_SCISSOR_TEST);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        Switch(GL_SCISSOR_TEST, batch.clip.has_value());
        if (batch.clip)
            SetArea(glScissor,
                    {viewport.min + batch.clip->min * zoom, viewport.min + batch.clip->max * zoom});

        if (batch.texture) {
            Bind(*batch.texture);
            glUseProgram(batch.texture->format == Texture::Format::Alpha ? m_CoverageProgram
                                                                         : m_PictureProgram);
        } else {
            glUseProgram(m_MaskProgram);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                       BufferOffset(batch.firstIndex * sizeof(uint16_t)));
    }
    DropUnusedTextures();
}

void GlRenderer::Bind(const Texture& texture) {
    const auto [entry, isNew] = m_Textures.try_emplace(&texture);
    Uploaded& uploaded = entry->second;
    // Taking over erases another entry, which leaves `uploaded` valid, since an unordered_map
    // keeps references to its other elements.
    if (isNew && !TakeOverUnseen(texture, uploaded.name)) CreateTexture(texture, uploaded.name);
    glBindTexture(GL_TEXTURE_2D, uploaded.name);
    // A new entry has revision 0, which the texture may have too, so isNew forces the first
    // upload.
    if (isNew || uploaded.revision != texture.revision) Upload(texture);
    uploaded.revision = texture.revision;
    uploaded.lastUse = m_Frame;
}

/// The map's grounds and the backdrops come in one size each, and filling a texture anew costs far less than
/// making one.
bool GlRenderer::TakeOverUnseen(const Texture& texture, unsigned& name) {
    const auto spare = std::ranges::find_if(m_Textures, [&](const auto& entry) {
        const auto& [other, uploaded] = entry;
        // In frame 10 a texture last bound in frame 8 qualifies and one from frame 9 doesn't.
        return other != &texture && uploaded.lastUse < m_Frame - 1 && other->isStandalone &&
               other->width == texture.width && other->height == texture.height;
    });
    if (!texture.isStandalone || spare == m_Textures.end()) return false;
    name = spare->second.name;
    m_Textures.erase(spare);
    return true;
}

void GlRenderer::Upload(const Texture& texture) const {
    const bool isAlpha = texture.format == Texture::Format::Alpha;
    const size_t rowBytes = static_cast<size_t>(texture.width) * (isAlpha ? 1 : 4);
    const auto putRows = [&](const void* rows, size_t firstRow, size_t bytes) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, static_cast<GLint>(firstRow), texture.width,
                        static_cast<GLsizei>(bytes / rowBytes), isAlpha ? GL_ALPHA : GL_RGBA,
                        GL_UNSIGNED_BYTE, rows);
    };
    if (texture.resource.empty()) return putRows(texture.pixels.data(), 0, texture.pixels.size());

    // In strips, so that a large atlas is never in memory twice.
    constexpr size_t kStripRows = 32;
    std::ifstream file(m_Resources.PathOf(texture.resource), std::ios::binary);
    std::vector<char> strip(kStripRows * rowBytes);
    for (size_t row = 0, height = texture.height; row < height; row += kStripRows) {
        const size_t bytes = std::min(kStripRows, height - row) * rowBytes;
        // A short file leaves the remaining rows as they were. Bind still records the revision, so
        // the load isn't tried again until that changes or the entry goes.
        if (!file.read(strip.data(), static_cast<std::streamsize>(bytes)))
            return MissingAssets::Report("texture", texture.resource);
        putRows(strip.data(), row, bytes);
    }
}

void GlRenderer::DropUnusedTextures() {
    std::erase_if(m_Textures, [this](const auto& entry) {
        const auto& [texture, uploaded] = entry;
        const bool isStale = m_Frame - uploaded.lastUse > kStandaloneLifetime && texture->isStandalone;
        if (isStale) glDeleteTextures(1, &uploaded.name);
        return isStale;
    });
}
