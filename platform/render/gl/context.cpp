/*
 * Starts SDL's video, a window and an OpenGL ES 3 context, in that order, then looks up the
 * optional extensions. Without a title it uses SDL's offscreen driver and a hidden window of one
 * pixel, which is there only to carry the context. A failure at any of the three steps throws with
 * SDL's message, and the members already built are released in reverse order.
 */
#include "platform/render/gl/context.h"

#include <stdexcept>
#include <vector>

#include <GLES2/gl2ext.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

namespace orvane::gl {

namespace {

constexpr float kAnisotropy = 8;

[[noreturn]] void FailVideo(const std::string& action) {
    throw std::runtime_error("cannot " + action + ": " + SDL_GetError());
}

template <class Function>
Function FindExtension(const char* extension, const char* function) {
    // The extension is checked first, because a driver may return an address for a function that
    // it does not support.
    return SDL_GL_ExtensionSupported(extension) ? reinterpret_cast<Function>(SDL_GL_GetProcAddress(function)) : nullptr;
}

/// GL drivers do not free their globals when they are unloaded, and are slow to load again for another context.
void KeepLoadedLibraries() {
    // Paths are copied during the walk and pinned after it, so that the loader's list is not
    // touched while it is being read. `RTLD_NOLOAD` loads nothing new, and the handles stay open
    // on purpose.
    std::vector<std::string> paths;
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &paths);
    for (const std::string& path : paths) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Context::Video::Video(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the quit event that SDL would make of an interrupt.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // The hints above count only if they are set before this call.
    const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // Reset before any throw, so that a later context with a window can still get a desktop
    // driver.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (status != 0) FailVideo("start the video system");
}

Context::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Context::Context(const std::optional<std::string>& title, int width, int height)
    : hasWindow_(title),
      video_(!title),
      window_(nullptr, &SDL_DestroyWindow),
      context_(nullptr, &SDL_GL_DeleteContext) {
    // Attributes shape the window as well as the context, so they come before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window needs no depth, since scenes are drawn in a target of their own and only the
    // finished picture and the overlay reach it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_.reset(title ? SDL_CreateWindow(title->c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                           height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE)
                        : SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (!window_) FailVideo("open a window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) FailVideo("start OpenGL ES 3");
    // Only now has creating the context brought in the driver's libraries.
    KeepLoadedLibraries();
    if (hasWindow_) SDL_GL_SetSwapInterval(1);

    software_ = std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
    if (!software_ && SDL_GL_ExtensionSupported("GL_EXT_texture_filter_anisotropic")) anisotropy_ = kAnisotropy;
    multiDraw_ = FindExtension<decltype(multiDraw_)>("GL_EXT_multi_draw_arrays", "glMultiDrawElementsEXT");
    if (const auto clipControl = FindExtension<void (*)(GLenum, GLenum)>("GL_EXT_clip_control", "glClipControlEXT")) {
        clipControl(GL_LOWER_LEFT_EXT, GL_ZERO_TO_ONE_EXT);
        unitDepth_ = true;
    }
}

void Context::Present() const {
    SDL_GL_SwapWindow(window_.get());
}

// `offsets` needs an entry for each count.
int Context::DrawRanges(std::span<const GLsizei> counts, const void* const* offsets) const {
    const auto ranges = static_cast<GLsizei>(counts.size());
    if (multiDraw_) {
        multiDraw_(GL_TRIANGLES, counts.data(), GL_UNSIGNED_INT, offsets, ranges);
        return 1;
    }
    for (int i = 0; i < ranges; ++i) glDrawElements(GL_TRIANGLES, counts[i], GL_UNSIGNED_INT, offsets[i]);
    return ranges;
}

}  // namespace orvane::gl
