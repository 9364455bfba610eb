#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/render/gl/handles.h"

struct SDL_Window;

namespace orvane::gl {

/// SDL's video and a current OpenGL ES 3 context, with the extensions that are used where they exist.
class Context {
public:
    /// Without a title there is no window, and no need of a desktop.
    Context(const std::optional<std::string>& title, int width, int height);

    bool HasWindow() const { return hasWindow_; }
    void Present() const;

    /// True when the CPU does the drawing.
    bool IsSoftware() const { return software_; }
    /// True when clip-space depth runs from 0 to w, as our projections have it; else shaders must stretch it from -w.
    bool HasUnitDepth() const { return unitDepth_; }

    /// How many samples a slanting texture may get; 1 where more cannot be had or afforded.
    float Anisotropy() const { return anisotropy_; }

    /// Draws several runs of 32-bit indices and gives the number of calls that it took.
    int DrawRanges(std::span<const GLsizei> counts, const void* const* offsets) const;

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    bool hasWindow_;
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool software_ = false;
    bool unitDepth_ = false;
    float anisotropy_ = 1;
    void (*multiDraw_)(GLenum, const GLsizei*, GLenum, const void* const*, GLsizei) = nullptr;
};

}  // namespace orvane::gl
