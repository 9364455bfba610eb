/// GL objects that delete themselves. The context must outlive them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include <GLES3/gl3.h>

namespace orvane::gl {

template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &id_); }
    ~Handle() { Delete(1, &id_); }
    Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }

    GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// GL takes a position in a buffer as a pointer.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

template <class Items>
void Upload(GLenum target, const Buffer& buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

/// Feeds an attribute from the bound array buffer of `Vertex`. Integers become fractions.
template <class Vertex>
void SetAttribute(GLuint location, int components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

inline void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

/// For the bound 2D texture.
inline void SetSampling(GLint shrinking, GLint growing, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, growing);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// Blends colour, by alpha or by adding, and leaves the target's alpha alone.
inline void SetBlending(bool additive) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

}  // namespace orvane::gl
