#pragma once

/// The pieces that every screen and window is built from. Places and sizes are interface units, y upward.
///
/// Within a panel, pictures are drawn in the order they are made and all labels above them, which keeps a
/// screen to a few draw calls. What must cover a label gets a sorting order of kAboveText or more.

#include <functional>
#include <string>
#include <string_view>

#include "data/TextId.h"
#include "engine/motion/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "ui/PlayAni.h"

class ButtonAniManager;
class ParticleSystem;
class UIButton;

namespace Kit {

inline constexpr int kGoalPictureOrder = 5;
inline constexpr int kTextOrder = 10;
inline constexpr int kAboveText = 20;

inline constexpr Color kInk = Color::Hex(0x5a3418);
inline constexpr Color kSoftInk = Color::Hex(0x80552e);
inline constexpr Color kGold = Color::Hex(0xffe27a);
inline constexpr Color kNight = Color::Hex(0x1c1240);
inline constexpr Color kViolet = Color::Hex(0x3a1470);
inline constexpr Color kDim = Color::Hex(0x120a2e, 0.7f);

SceneObject* Node(SceneObject* parent, std::string name, Vec2 at = Vec2(0));
/// A node pinned to a side of the screen (see UIAnchor).
SceneObject* Anchored(SceneObject* parent, std::string name, Vec2 side, Vec2 offset = Vec2(0));

// Pictures

/// From the interface atlas; at its own size unless one is given.
UISprite* Picture(SceneObject* parent, std::string_view sprite, Vec2 at = Vec2(0), Vec2 size = Vec2(0));
/// Undistorted within a square, whichever sprite it is given later.
UISprite* Icon(SceneObject* parent, std::string_view sprite, Vec2 at, float side,
               std::string atlas = "Interface");
/// A picture of a goal or a piece, from the goal atlas.
UISprite* GoalPicture(SceneObject* parent, std::string_view sprite, Vec2 at, float side);
/// Covers the whole screen and takes the presses on it.
UISprite* Dim(SceneObject* parent, Color color = kDim);
/// A band across the whole screen; returns the parent for what it shows.
SceneObject* FullWidthBand(SceneObject* parent, float height);
/// Turning rays and a glow, to stand behind a prize.
SceneObject* Halo(SceneObject* parent, Vec2 at, float diameter);
/// Makes the object swell and shrink for as long as it is shown.
void Pulse(SceneObject* object, float scale = 1.06f, float seconds = 0.6f);

/// The guide character, breathing, with her poses; `pose` is the one she appears in.
PlayAni* Guide(SceneObject* parent, Vec2 at, PlayAni::AniPlay pose, float scale = 1);
/// One burst of sparkles, for Play to set off.
ParticleSystem* Sparkles(SceneObject* parent, Vec2 at, float reach, int count = 12);
/// Confetti that falls over the whole screen each time it is shown.
void Confetti(SceneObject* parent);

// Text

struct Look {
    TextStyle style;
    Color color;

    Look Wrapped() const;
    Look Aligned(TextAlign align) const;
    Look Colored(Color other) const { return {style, other}; }
};

/// Dark text for the cream of a window.
Look OnCream(float size, Vec2 box);
/// White, outlined text for pictures, plates and buttons.
Look Outlined(float size, Vec2 box, Color outline = kNight);

/// Follows the language's font. Its text is for code to set, or the same in every language.
UILabel* Label(SceneObject* parent, std::string text, Vec2 at, const Look& look);
/// Shows a row of the localisation table, in the language of the moment it is shown.
UILabel* Label(SceneObject* parent, TextId text, Vec2 at, const Look& look);
/// A dark pill with an icon at its left end; the label is returned, and its parent is the whole counter.
UILabel* Counter(SceneObject* parent, std::string_view icon, Vec2 at, float width);
/// The round badge with the moves left. The number's label is returned; its parent is free to be pulsed.
UILabel* MovesBadge(SceneObject* parent, Vec2 at, std::string moves);

// Buttons

/// Green goes on, red closes, blue does the rest.
enum class Tone { Green, Blue, Red, Grey, Gold };

struct Button {
    SceneObject* object;
    /// What squashes; the parent for anything more that the button shows.
    SceneObject* face;
    UIButton* button;
    UISprite* plate = nullptr;
    UISprite* icon = nullptr;
    UILabel* label = nullptr;
};

struct ButtonOptions {
    Tone tone = Tone::Green;
    Vec2 size{300, 96};
    /// Shown left of the text.
    std::string_view icon;
    /// None leaves the text to code.
    TextId text = TextId::None;
    /// Played on a click; empty where the handler plays its own.
    std::string_view sound = "button_click";
};

/// Takes presses and squashes, but shows nothing until its face is given pictures.
Button BareButton(SceneObject* parent, std::string name, Vec2 at, Vec2 size, Action onClick,
                  std::string_view sound = "button_click");
Button TextButton(SceneObject* parent, std::string name, Vec2 at, Action onClick,
                  const ButtonOptions& options = {});
Button RoundButton(SceneObject* parent, std::string name, Vec2 at, std::string_view icon, Action onClick,
                   Tone tone = Tone::Blue, float diameter = 96);
/// Takes a tap anywhere on the screen that no other control of the same panel takes.
SceneObject* TapAnywhere(SceneObject* parent, Action onTap);
/// Gives a button the motions that ButtonAniManager chooses among: it pops in, and a `special` one then
/// beckons.
ButtonAniManager* Animate(const Button& button, bool special);

/// `Bind(window, &PauseWindow::resumeClick)`: a handler for a control of the same template.
template <class Target, class Method, class... Args>
Action Bind(Target* target, Method method, Args... args) {
    return [=] { std::invoke(method, target, args...); };
}

// Windows

/// The IAniWindow component that slides a window out.
enum class Exit { Banner, Child, Parent };

struct WindowOptions {
    /// Of the cream panel. Its content keeps 40 from the sides and the bottom, and 80 from the top.
    Vec2 size{560, 560};
    /// None leaves the title to code.
    TextId title = TextId::None;
    /// Adds the red button named "Exit" at the upper right corner.
    Action onExit;
    Exit exit = Exit::Child;
    /// Moves the window up, clear of the bottom banner.
    bool leavesRoomForBanner = false;
};

struct Window {
    /// The parent for the content, with its origin in the middle of the panel.
    SceneObject* body;
    UILabel* title;
    SceneObject* exitButton;
};

/// Makes `root` a window: a panel with a ribbon title that springs in and slides out.
Window WindowFrame(SceneObject& root, const WindowOptions& options);

/// The motion of WindowFrame alone, for a window of another shape; returns what moves. `onClosed` replaces
/// the call of the exit component's end event.
SceneObject* WindowMotion(SceneObject& root, Exit exit, Action onClosed = {});

}  // namespace Kit
