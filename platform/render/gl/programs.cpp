/*
 * Builds the shader programs from the GLSL sources and keeps them by kind and quality. Use links a
 * missing program, makes it current and remembers it; SetMaterial writes to that one and so needs
 * a Use before it. The view travels in a uniform buffer that the programs share, so it outlasts a
 * change of program, while the material values belong to a single program.
 */
#include "platform/render/gl/programs.h"

#include <span>
#include <stdexcept>
#include <string>

#include "platform/render/gl/shaders.h"

namespace orvane::gl {

namespace {

struct ProgramSource {
    const char* vertex;
    const char* fragment;
    const char* defines = "";
};

// Several kinds share a source and differ in their defines. LIT brings in the outputs that
// lighting needs, TEXTURED the image coordinates, and CUTOUT the discarding of pixels.
ProgramSource SourceOf(ProgramKind kind) {
    switch (kind) {
        case ProgramKind::Surface: return {kMeshVertex, kSurfaceFragment, "#define LIT\n"};
        case ProgramKind::TexturedSurface: return {kMeshVertex, kSurfaceFragment, "#define LIT\n#define TEXTURED\n"};
        case ProgramKind::CutoutSurface:
            return {kMeshVertex, kSurfaceFragment, "#define LIT\n#define TEXTURED\n#define CUTOUT\n"};
        case ProgramKind::Depth: return {kMeshVertex, kDepthFragment};
        case ProgramKind::CutoutDepth: return {kMeshVertex, kDepthFragment, "#define TEXTURED\n"};
        case ProgramKind::DepthAsColor: return {kMeshVertex, kDepthAsColorFragment};
        case ProgramKind::Sky: return {kScreenVertex, kSkyFragment};
        case ProgramKind::Flat: return {kFlatVertex, kFlatFragment};
        case ProgramKind::Occlusion: return {kScreenVertex, kOcclusionFragment};
        case ProgramKind::Finish: return {kScreenVertex, kFinishFragment};
    }
    return {};
}

/// What the compiler has to say about the shader.
std::string AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // The shader is only marked here and lives on until the program it is attached to is deleted.
    // A failed compilation surfaces as a failed link, with this log in the message.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

Programs::~Programs() {
    // An entry whose link failed still has id 0, which glDeleteProgram ignores.
    for (const auto& [key, program] : programs_) glDeleteProgram(program.id);
}

Programs::Program Programs::Link(ProgramKind kind) const {
    const ProgramSource source = SourceOf(kind);
    // The version has to be the very first line, and the defines must precede kCommon, which tests
    // UNIT_DEPTH.
    const std::string prelude = std::string("#version 300 es\n") + (unitDepth_ ? "#define UNIT_DEPTH\n" : "") +
                                (quality_ == Quality::Fine ? "#define FINE\n" : "") + source.defines + kCommon;
    const GLuint id = glCreateProgram();
    std::string log = AttachShader(id, GL_VERTEX_SHADER, prelude + source.vertex);
    log += AttachShader(id, GL_FRAGMENT_SHADER, prelude + source.fragment);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 2048> linkLog{};
        glGetProgramInfoLog(id, linkLog.size(), nullptr, linkLog.data());
        glDeleteProgram(id);
        throw std::runtime_error("cannot build a shader: " + log + linkLog.data());
    }
    // glUniform1i acts on the program in use. Samplers that a program lacks have location -1,
    // which GL ignores, and uTexture is left at its initial unit 0, kMainUnit.
    glUseProgram(id);
    glUniform1i(glGetUniformLocation(id, "uShadows"), kShadowUnit);
    glUniform1i(glGetUniformLocation(id, "uSkyline"), kSkylineUnit);
    glUniform1i(glGetUniformLocation(id, "uOcclusion"), kOcclusionUnit);
    return {id, glGetUniformLocation(id, "uMaterial")};
}

void Programs::Use(ProgramKind kind) {
    // A map's entries stay where they are as others are added, so current_ can point at one. If
    // Link throws, the entry keeps id 0 and the next Use tries again.
    Program& program = programs_[{kind, quality_}];
    if (program.id == 0) program = Link(kind);
    if (std::exchange(current_, &program) != &program) glUseProgram(program.id);
}

void Programs::SetMaterial(const std::array<Vec4, 4>& values) const {
    glUniform4fv(current_->material, static_cast<GLsizei>(values.size()), &values[0].x);
}

void Programs::SetView(const ViewUniforms& view) const {
    Upload(GL_UNIFORM_BUFFER, view_, std::span(&view, 1), GL_STREAM_DRAW);
    // Uniform blocks start out at binding 0, so the programs find `View` here without further
    // set-up.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, view_.Id());
}

}  // namespace orvane::gl
