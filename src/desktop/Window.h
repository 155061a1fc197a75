#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/device/Device.h"

struct Sprite;

/// The SDL window that stands for the phone's screen. The screen keeps the size it opened with; where a
/// window manager forces another, the picture is fitted into that. A process has one at a time.
class Window final : public Display {
public:
    struct Options {
        std::string title;
        /// Width and height as the program is composed. The window takes this shape and fits the display; a
        /// portrait one fills a portrait display.
        Vec2 shape{640, 1136};
        /// Overrides all that.
        std::optional<Vec2> size;
        /// Pretends to have a notch of this many pixels.
        float topInset = 0;
        /// Draws into memory, and needs no display.
        bool isOffscreen = false;
    };

    /// Null, and one line saying why, when there is no display or no OpenGL ES.
    static std::unique_ptr<Window> Open(const Options& options, const Resources& resources,
                                        std::string& error);
    ~Window() override;

    void SetIcon(const Sprite& icon);
    /// The screen point under a point as SDL's mouse events give it.
    Vec2 ToScreen(Vec2 windowPoint) const;
    /// Present without showing the result.
    void Draw(const DrawList& list);

    Vec2 Size() const override { return m_Size; }
    Rect SafeArea() const override { return {Vec2(0), m_Size - Vec2(0, m_TopInset)}; }
    void SetFullScreen(bool fullScreen) override;
    void Confine(std::optional<Vec2> shape) override;
    void SetKeepAwake(bool keepAwake) override;
    void Present(const DrawList& list) override;

private:
    struct Handles;
    explicit Window(const Resources& resources);

    bool Create(const Options& options);
    Vec2 DrawableSize() const;
    Rect Viewport() const;

    const Resources& m_Resources;
    std::unique_ptr<Handles> m_Handles;
    Vec2 m_OpenedSize{0};
    Vec2 m_Size{0};
    float m_TopInset = 0;
    bool m_FillsDisplay = false;
};
