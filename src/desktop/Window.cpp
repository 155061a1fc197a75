/*
 * Opens an SDL window with an OpenGL ES 2 context and maps between three sizes: the window in
 * SDL's mouse units, the drawable in pixels, and the screen that the game sees. Open sets the
 * hints, starts SDL and leaves the rest to Create. Viewport then centres the screen in whatever
 * drawable there is, and both drawing and ToScreen go by it, so a click lands on what is shown
 * under it.
 */
#include "desktop/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "desktop/GlRenderer.h"
#include "engine/Owned.h"
#include "engine/draw/Sprite.h"

namespace {

/// Leaves room for the title bar and a little of the desktop.
constexpr float kPartOfDisplay = 0.92f;

/// Without a display SDL falls back on drivers that show nothing.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver chosen through the environment is accepted, even one that shows nothing.
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

bool IsPortrait(Vec2 size) {
    return size.y > size.x;
}

}  // namespace

// Members are destroyed from the last to the first: the renderer while its context exists, then
// the context, then the window.
struct Window::Handles {
    Owned<SDL_Window*, SDL_DestroyWindow> window;
    Owned<SDL_GLContext, SDL_GL_DeleteContext> context;
    std::optional<GlRenderer> renderer;
};

Window::Window(const Resources& resources) : m_Resources(resources), m_Handles(std::make_unique<Handles>()) {}

Window::~Window() {
    // The handles need SDL for their own clean-up, so they go before it shuts down.
    m_Handles.reset();
    SDL_Quit();
}

std::unique_ptr<Window> Window::Open(const Options& options, const Resources& resources, std::string& error) {
    std::unique_ptr<Window> window(new Window(resources));
    if (options.isOffscreen) {
        // Hints must be set before SDL_Init. The override priority also beats an SDL_VIDEODRIVER
        // from the environment. Without SDL's handlers an interrupt ends the process instead of
        // becoming an SDL_QUIT event.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The first finger on a touch screen arrives as the mouse; further fingers are ignored.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !(options.isOffscreen || HasDisplay())) {
        error = "there is no display to open a window on";
        return nullptr;
    }
    if (!window->Create(options)) {
        // The text is fetched before the return destroys the window and shuts SDL down.
        error = fmt::format("can't open an OpenGL ES 2 window: {}", SDL_GetError());
        return nullptr;
    }
    return window;
}

bool Window::Create(const Options& options) {
    // These numbers serve where the display can't be queried.
    SDL_Rect bounds{0, 0, 1280, 720};
    SDL_GetDisplayBounds(0, &bounds);
    const Vec2 display(bounds.w, bounds.h);
    SDL_GetDisplayUsableBounds(0, &bounds);
    m_FillsDisplay = !options.size && IsPortrait(display) && IsPortrait(options.shape);
    // A usable area of 1920 by 1040 leaves 1766 by 956 after the margin, so a shape of 640 by 1136
    // opens at about 539 by 956.
    const glm::ivec2 size = options.size.value_or(
        m_FillsDisplay ? display : FitInto(options.shape, Vec2(bounds.w, bounds.h) * kPartOfDisplay));

    // SDL reads these when it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    m_Handles->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                             SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                             SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_Handles->window) return false;
    m_Handles->context.reset(SDL_GL_CreateContext(m_Handles->window.get()));
    if (!m_Handles->context) return false;

    // The loop keeps the time itself, whatever the monitor's rate.
    SDL_GL_SetSwapInterval(0);
    m_Handles->renderer.emplace(m_Resources);
    // Taken from the drawable and not from the size asked for, since a high-density display has
    // more pixels than window units.
    m_Size = m_OpenedSize = DrawableSize();
    // The notch takes a quarter of the height at most: 284 of 1136 pixels.
    m_TopInset = std::min(options.topInset, m_Size.y / 4);
    return true;
}

void Window::SetIcon(const Sprite& icon) {
    const Texture& texture = *icon.texture;
    auto pixels = texture.isStandalone ? m_Resources.Read(texture.resource) : std::nullopt;
    // The pixels must be bare RGBA, 16384 bytes for 64 by 64. With fewer, SDL would read past
    // their end.
    if (!pixels || pixels->size() != size_t{4} * texture.width * texture.height) return;

    for (size_t pixel = 0; pixel < pixels->size(); pixel += 4) {
        auto* rgba = reinterpret_cast<uint8_t*>(pixels->data() + pixel);
        // Turns colours multiplied by alpha into the plain ones SDL expects: 64 at alpha 128
        // becomes 127. The limit catches a channel above its alpha, and clear pixels are left out
        // because they would divide by 0.
        for (int channel = 0; channel < 3 && rgba[3] > 0; ++channel)
            rgba[channel] = std::min(255, rgba[channel] * 255 / rgba[3]);
    }
    // The surface borrows the pixels, so they must outlive it. SDL makes its own copy for the
    // icon.
    const Owned<SDL_Surface*, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels->data(), texture.width, texture.height, 32, texture.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (surface) SDL_SetWindowIcon(m_Handles->window.get(), surface.get());
}

Vec2 Window::DrawableSize() const {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(m_Handles->window.get(), &size.x, &size.y);
    // At least 1 each way, as ToScreen divides by sizes that come from this.
    return glm::max(size, 1);
}

Rect Window::Viewport() const {
    const Vec2 drawable = DrawableSize();
    const Vec2 size = glm::max(FitInto(m_Size, drawable), 1.0f);
    // A screen of 500 by 1000 in a drawable of 1000 by 1000 starts at 250, 0, with a bar on either
    // side.
    const Vec2 corner = glm::floor((drawable - size) / 2.0f);
    return {corner, corner + size};
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
    glm::ivec2 window(1);
    SDL_GetWindowSize(m_Handles->window.get(), &window.x, &window.y);
    // Aims at the pixel's centre, as a part of the window, which holds whatever the display's
    // density. SDL counts y from the top and the screen from the bottom, hence the flip. With the
    // sizes above and a window of 1000 by 1000, the point 250, 0 becomes 0.5, 999.5. Points on the
    // bars come out beyond the screen's edges.
    const Vec2 part = (windowPoint + 0.5f) / Vec2(glm::max(window, 1));
    const Rect viewport = Viewport();
    return (Vec2(part.x, 1 - part.y) * DrawableSize() - viewport.min) / viewport.Size() * m_Size;
}

void Window::SetFullScreen(bool fullScreen) {
    // A window that doesn't fill the display ignores the request.
    if (m_FillsDisplay)
        SDL_SetWindowFullscreen(m_Handles->window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::Confine(std::optional<Vec2> shape) {
    // Starts from the opened size each time, so one shape after another doesn't shrink the screen
    // step by step. Without a shape the full size returns.
    m_Size = shape ? FitInto(*shape, m_OpenedSize) : m_OpenedSize;
}

void Window::SetKeepAwake(bool keepAwake) {
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Draw(const DrawList& list) {
    m_Handles->renderer->Draw(list, m_Size, Viewport());
}

void Window::Present(const DrawList& list) {
    Draw(list);
    SDL_GL_SwapWindow(m_Handles->window.get());
}
