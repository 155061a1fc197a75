/*
 * Supplies the building blocks from which screens and windows are put together as trees of scene
 * nodes. Small helpers create a node with one component, and larger ones such as TextButton,
 * MovesBadge and WindowFrame are composed from them, so a change to Node, Picture or Label reaches
 * nearly everything. Helpers hand back the node or component that a caller is likely to adjust
 * further. Animated pieces describe their states up front in an Animator, with parameters and end
 * events driving the changes. WindowMotion expects the window's own component to be on the root
 * already.
 */
#include "scenes/Kit.h"

#include "engine/draw/ParticleSystem.h"
#include "engine/motion/Tweener.h"
#include "engine/widgets/Collider.h"
#include "engine/widgets/UIAnchor.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "frame/SoundPlayer.h"
#include "ui/widgets/ButtonAniManager.h"
#include "ui/widgets/Localization.h"
#include "ui/widgets/ScreenFit.h"
#include "windows/AniWindow.h"

namespace Kit {
namespace {

// Lower bound for each side of a button's collider, whatever the size of its picture.
constexpr float kMinTouchSize = 80;

// The name is the ending of the button_ and round_ sprite names, and the outline is for the text
// on such a button.
struct ToneLook {
    std::string_view name;
    Color outline;
};

// The tone's numeric value is the index, so the table must keep the order of the Tone enumerators
// and have an entry for each. There is no range check.
ToneLook LookOf(Tone tone) {
    constexpr ToneLook kLooks[] = {{"green", Color::Hex(0x1c5a12)},
                                   {"blue", Color::Hex(0x123f86)},
                                   {"red", Color::Hex(0x7d1230)},
                                   {"grey", Color::Hex(0x3d4160)},
                                   {"gold", Color::Hex(0x7a3d08)}};
    return kLooks[static_cast<int>(tone)];
}

/// Adds the exit component and returns the call of its end event.
Action AddExit(SceneObject& root, Exit exit) {
    switch (exit) {
        case Exit::Banner: return Bind(root.AddComponent<Banner>(), &Banner::Popup_pop);
        case Exit::Child: return Bind(root.AddComponent<Child>(), &Child::Popup_pop);
        case Exit::Parent: return Bind(root.AddComponent<Parent>(), &Parent::Popup_pop_WorldMap);
    }
    // Reached by an Exit value without a case: no component is added and the end event is empty.
    return {};
}

}  // namespace

SceneObject* Node(SceneObject* parent, std::string name, Vec2 at) {
    return parent->CreateChild(std::move(name), {at, 0});
}

// The node is created at the origin, and its place is left to UIAnchor, which receives the side
// and the offset.
SceneObject* Anchored(SceneObject* parent, std::string name, Vec2 side, Vec2 offset) {
    SceneObject* node = Node(parent, std::move(name));
    node->AddComponent<UIAnchor>(side, offset);
    return node;
}

UISprite* Picture(SceneObject* parent, std::string_view sprite, Vec2 at, Vec2 size) {
    auto* picture = Node(parent, std::string(sprite), at)->AddComponent<UISprite>("Interface", sprite);
    // Only a size of zero on both axes keeps the sprite's own size. A size such as {0, height} is
    // applied as it stands, which FullWidthBand relies on.
    if (size != Vec2(0)) picture->m_Size = size;
    return picture;
}

// The side is a square box, and m_KeepAspect keeps a sprite that is not square from being
// distorted in it.
UISprite* Icon(SceneObject* parent, std::string_view sprite, Vec2 at, float side, std::string atlas) {
    auto* icon = Node(parent, std::string(sprite), at)->AddComponent<UISprite>(std::move(atlas), sprite);
    icon->m_Size = Vec2(side);
    icon->m_KeepAspect = true;
    return icon;
}

UISprite* GoalPicture(SceneObject* parent, std::string_view sprite, Vec2 at, float side) {
    UISprite* picture = Icon(parent, sprite, at, side, "Goal");
    picture->m_SortingOrder = kGoalPictureOrder;
    return picture;
}

// The collider gives the sheet a touch area, which TapAnywhere needs for the button it adds.
UISprite* Dim(SceneObject* parent, Color color) {
    UISprite* dim = Picture(parent, "white");
    dim->m_Color = color;
    dim->Object()->AddComponent<Collider>();
    dim->Object()->AddComponent<UIStretch>()->m_Margin = Vec2(8);
    return dim;
}

SceneObject* FullWidthBand(SceneObject* parent, float height) {
    SceneObject* band = Picture(parent, "banner", {}, {0, height})->Object();
    // Stretches along x only, so the width of 0 given above is filled in while the height stays.
    band->AddComponent<UIStretch>(true, false)->m_Margin = Vec2(24);
    return band;
}

// Only the rays turn. The glow is their sibling and the returned node stays unrotated, so a caller
// can scale or move the whole halo without touching the tween.
SceneObject* Halo(SceneObject* parent, Vec2 at, float diameter) {
    constexpr float kTurnTime = 14;
    SceneObject* halo = Node(parent, "Halo", at);
    UISprite* rays = Picture(halo, "rays", {}, Vec2(diameter));
    rays->m_Color = Color::Hex(0xffc94d, 0.9f);
    auto* turn = rays->Object()->AddComponent<TweenRotation>();
    turn->m_To = -360;
    turn->m_Duration = kTurnTime;
    turn->m_Style = Tweener::Style::Loop;
    // Constant speed hides the seam where the loop starts over, as -360 degrees looks the same as
    // 0.
    turn->m_Ease = Ease::Linear;
    Picture(halo, "glow", {}, Vec2(diameter * 0.75f))->m_Color = Color::Hex(0xfff6cf);
    return halo;
}

// Both ends are relative to the scale at the time of the call, so set the object's scale first. At
// a scale of 0.5, a factor of 1.1 gives 0.5 to 0.55.
void Pulse(SceneObject* object, float scale, float seconds) {
    auto* pulse = object->AddComponent<TweenScale>();
    pulse->m_From = object->LocalScale();
    pulse->m_To = object->LocalScale() * scale;
    pulse->m_Duration = seconds;
}

PlayAni* Guide(SceneObject* parent, Vec2 at, PlayAni::AniPlay pose, float scale) {
    constexpr float kHalfHeight = 120;
    SceneObject* guide = Node(parent, "Guide", at);
    guide->SetLocalScale(scale);
    // The feet node sits 120 below the centre and the picture 120 above the feet, so the two
    // cancel out. Stretching the feet node then squashes the character against the ground instead
    // of around its middle.
    SceneObject* feet = Node(guide, "Feet", {0, -kHalfHeight});
    UISprite* picture = Picture(feet, "character", {0, kHalfHeight});

    auto* poses = guide->AddComponent<PlayAni>();
    poses->m_Play = pose;
    poses->animator = guide->AddComponent<Animator>();
    // Each pose is one looping breath that ends on the values it began with. The hop is added to
    // the resting height: 18 lifts the feet from -120 to -102 halfway through.
    const auto addPose = [&](const char* name, const char* sprite, float length,
                             float hop) -> AnimationState& {
        const float middle = length / 2;
        return poses->animator->AddState(name, length)
            .Frames(picture, {FindSprite("Interface", sprite)})
            .Stretch(feet, {{0, {1.02f, 0.98f}},
                            {middle, {0.99f, 1.02f}, Ease::InOutSine},
                            {length, {1.02f, 0.98f}, Ease::InOutSine}})
            .Position(feet, {{0, {0, -kHalfHeight}},
                             {middle, {0, hop - kHalfHeight}, Ease::OutQuad},
                             {length, {0, -kHalfHeight}, Ease::InQuad}})
            .Loop();
    };
    // Idle is the hub: the other poses have a way back to it but none to each other, so going from
    // Smile to Cry passes through Idle once "Smile" is false and "Cry" is true.
    addPose("Idle", "character", 2.4f, 0)
        .When("Smile", true, "Smile")
        .When("Cry", true, "Cry")
        .When("Win", true, "Win");
    addPose("Smile", "character_smile", 1.4f, 0).When("Smile", false, "Idle");
    addPose("Cry", "character_cry", 0.7f, 0).When("Cry", false, "Idle");
    addPose("Win", "character_win", 0.6f, 18).When("Win", false, "Idle");
    return poses;
}

// Particle sizes, start radius and speeds all scale with `reach`. Speed also carries the drag as a
// factor, so that speed divided by drag stays between 0.45 and 0.85 of the reach: a reach of 60
// gives speeds of 135 to 255. BuildDemo starts the burst by binding Play to a clip event.
ParticleSystem* Sparkles(SceneObject* parent, Vec2 at, float reach, int count) {
    constexpr float kDrag = 5;
    auto* sparkles = Node(parent, "Sparkles", at)
                         ->AddComponent<ParticleSystem>(ParticleSettings{
                             .sprites = {FindSprite("Interface", "sparkle")},
                             .count = count,
                             .lifetime = {0.4f, 0.7f},
                             .radius = reach * 0.2f,
                             .speed = {reach * kDrag * 0.45f, reach * kDrag * 0.85f},
                             .drag = kDrag,
                             .size = {reach * 0.25f, reach * 0.5f},
                             .sizeOverLife = {{0, 0.5f}, {0.2f, 1}, {1, 0}},
                             .spin = {-180, 180},
                             .color = kGold,
                         });
    sparkles->m_SortingOrder = kAboveText;
    return sparkles;
}

void Confetti(SceneObject* parent) {
    // A system takes one colour here, so there is one per colour, each with a count of 18. The
    // angles spread 25 degrees to either side of straight down, and the pieces stay opaque for 85%
    // of their life before fading.
    for (const uint32_t color : {0xff5a7au, 0xffd939u, 0x6dff8fu, 0x4ecbffu, 0xc77bffu}) {
        auto* confetti = Node(parent, "Confetti", {0, 740})
                             ->AddComponent<ParticleSystem>(ParticleSettings{
                                 .sprites = {FindSprite("Interface", "confetti")},
                                 .count = 18,
                                 .duration = 1.2f,
                                 .playOnEnable = true,
                                 .lifetime = {2, 2.6f},
                                 .box = {800, 60},
                                 .angle = {-115, -65},
                                 .speed = {260, 620},
                                 .gravity = {0, -120},
                                 .size = {11, 18},
                                 .rotation = {0, 360},
                                 .spin = {-420, 420},
                                 .color = Color::Hex(color),
                                 .alphaOverLife = {{0.85f, 1}, {1, 0}},
                             });
        confetti->m_SortingOrder = kAboveText;
    }
}

// Works on a copy, so a shared Look is never altered and calls can be chained.
Look Look::Wrapped() const {
    Look look = *this;
    look.style.wrap = true;
    return look;
}

Look Look::Aligned(TextAlign align) const {
    Look look = *this;
    look.style.align = align;
    return look;
}

Look OnCream(float size, Vec2 box) {
    return {{.size = size, .box = box}, kInk};
}

// Outline and shadow grow with the text: size 40 gets an outline of 3.5 and a shadow of 2.4.
Look Outlined(float size, Vec2 box, Color outline) {
    return {{.size = size,
             .box = box,
             .outlineWidth = 1.5f + size * 0.05f,
             .outlineColor = outline,
             .shadow = size * 0.06f},
            kWhite};
}

UILabel* Label(SceneObject* parent, std::string text, Vec2 at, const Look& look) {
    SceneObject* node = Node(parent, "Label", at);
    auto* label = node->AddComponent<UILabel>(std::move(text), look.style);
    label->m_Color = look.color;
    label->m_SortingOrder = kTextOrder;
    node->AddComponent<FontManager>();
    return label;
}

UILabel* Label(SceneObject* parent, TextId text, Vec2 at, const Look& look) {
    // The explicit std::string selects the overload above. With TextId::None no TextLocalization
    // is added, and the label stays empty for the caller to fill.
    UILabel* label = Label(parent, std::string(), at, look);
    if (text != TextId::None) label->Object()->AddComponent<TextLocalization>(text);
    return label;
}

// The icon is taller than the pill and sticks out 13 units on the left. The label is moved right
// and narrowed by 70 to clear it: at a width of 160 the icon ends at -31 and the text box starts
// at -27. The width has to be well above 70.
UILabel* Counter(SceneObject* parent, std::string_view icon, Vec2 at, float width) {
    constexpr float kHeight = 52;
    SceneObject* counter = Node(parent, "Counter", at);
    Picture(counter, "pill", {}, {width, kHeight});
    Icon(counter, icon, {18 - width / 2, 1}, 62);
    return Label(counter, "", {18, 0}, Outlined(30, {width - 70, kHeight}));
}

UILabel* MovesBadge(SceneObject* parent, Vec2 at, std::string moves) {
    SceneObject* badge = Picture(parent, "moves_badge", at, Vec2(156))->Object();
    Label(badge, TextId::Moves, {0, -48}, Outlined(20, {92, 28}, kViolet));
    Look look = Outlined(60, {96, 76}, kViolet).Colored(Color::Hex(0x5b2bc4));
    // Replaces the values Outlined derived from size 60, which would be an outline of 4.5 and a
    // shadow of 3.6.
    look.style.outlineWidth = 1.5f;
    look.style.shadow = 0;
    // The number has a node of its own, so it can be scaled through the label's parent while the
    // badge stays still.
    return Label(Node(badge, "Pulse", {0, 8}), std::move(moves), {}, look);
}

Button BareButton(SceneObject* parent, std::string name, Vec2 at, Vec2 size, Action onClick,
                  std::string_view sound) {
    SceneObject* object = Node(parent, std::move(name), at);
    // Each axis is raised separately: a button of 56 by 120 gets a touch area of 80 by 120.
    object->AddComponent<Collider>(glm::max(size, Vec2(kMinTouchSize)));
    // Before the button, whose handler may deactivate the object.
    if (!sound.empty()) object->AddComponent<SoundPlayer>(std::string(sound));
    auto* button = object->AddComponent<UIButton>(std::move(onClick));
    // Visible parts belong under this node, while collider and handler stay on the outer object.
    // TextButton and RoundButton put their pictures and labels here.
    button->m_Face = Node(object, "Face");
    return {object, button->m_Face, button};
}

Button TextButton(SceneObject* parent, std::string name, Vec2 at, Action onClick,
                  const ButtonOptions& options) {
    constexpr float kMargin = 24, kIconSide = 54, kLift = 5;
    const ToneLook tone = LookOf(options.tone);
    Button button = BareButton(parent, std::move(name), at, options.size, std::move(onClick), options.sound);
    button.plate = Picture(button.face, "button_" + std::string(tone.name), {}, options.size);

    // Width taken from the text by an icon. The label's box loses all of it and its centre moves
    // right by half, which keeps the right margin unchanged. For a width of 320 the box goes from
    // 272 to 218 and its centre to 27.
    float iconRoom = 0;
    if (!options.icon.empty()) {
        iconRoom = kIconSide;
        button.icon = Icon(button.face, options.icon, {kMargin + (kIconSide - options.size.x) / 2 - 4, kLift},
                           kIconSide);
    }
    const Vec2 box(options.size.x - 2 * kMargin - iconRoom, options.size.y - 26);
    // Text size follows the button's height up to a cap of 40: a height of 104 gives 39.52, and
    // anything above about 105 gives 40.
    button.label = Label(button.face, options.text, {iconRoom / 2, kLift},
                         Outlined(std::min(options.size.y * 0.38f, 40.0f), box, tone.outline).Wrapped());
    return button;
}

Button RoundButton(SceneObject* parent, std::string name, Vec2 at, std::string_view icon, Action onClick,
                   Tone tone, float diameter) {
    Button button = BareButton(parent, std::move(name), at, Vec2(diameter), std::move(onClick));
    button.plate = Picture(button.face, "round_" + std::string(LookOf(tone).name), {}, Vec2(diameter));
    button.icon = Icon(button.face, icon, {0, diameter / 32}, diameter * 0.6f);
    return button;
}

SceneObject* TapAnywhere(SceneObject* parent, Action onTap) {
    UISprite* catcher = Dim(parent, kClear);
    // Keeps the catcher below pictures with an order of 0 or more.
    catcher->m_SortingOrder = -1;
    catcher->Object()->SetName("TapAnywhere");
    catcher->Object()->AddComponent<UIButton>(std::move(onTap));
    return catcher->Object();
}

// Display and press return to the idle state chosen here, and both idle states leave for
// Button_Pop when BUTTON_POP is true. Button_Pop names no next state; it ends by calling
// EndButtonPop. Each end event is placed at its state's full length, so change the two numbers
// together.
ButtonAniManager* Animate(const Button& button, bool special) {
    SceneObject* object = button.object;
    auto* animator = object->AddComponent<Animator>();
    auto* manager = object->AddComponent<ButtonAniManager>(special);
    manager->button_diplay = true;

    const std::string idle = special ? "Button_Special" : "Button";
    animator->AddState("Button", 1).Scale(object, {{0, 1}}).When("BUTTON_POP", true, "Button_Pop");
    // The first key at 0.5 leaves half a second of rest in every 1.4 second round.
    animator->AddState("Button_Special", 1.4f)
        .Stretch(object, {{0.5f, {1, 1}},
                          {0.7f, {1.07f, 0.95f}, Ease::InOutSine},
                          {0.9f, {0.98f, 1.05f}, Ease::InOutSine},
                          {1.1f, {1.02f, 0.99f}, Ease::InOutSine},
                          {1.4f, {1, 1}, Ease::InOutSine}})
        .When("BUTTON_POP", true, "Button_Pop")
        .Loop();
    animator->AddState("Button_Display", 0.25f)
        .Scale(object, {{0, 0.4f}, {0.25f, 1, Ease::OutBack}})
        .At(0.25f, Bind(manager, &ButtonAniManager::ButtonDisplayEnd))
        .Then(idle);
    animator->AddState("Button_press", 0.15f)
        .Scale(object, {{0, 0.9f}, {0.15f, 1, Ease::OutBack}})
        .At(0.15f, Bind(manager, &ButtonAniManager::SetPressAniEnd))
        .Then(idle);
    animator->AddState("Button_Pop", 0.3f)
        .Scale(object, {{0, 1}, {0.12f, 1.25f, Ease::OutQuad}, {0.3f, 1, Ease::InQuad}})
        .At(0.3f, Bind(manager, &ButtonAniManager::EndButtonPop));
    return manager;
}

// Builds the open and close states on the root and returns the node that content must be placed
// under. The root needs its IAniWindow component beforehand, since its Parameter() is read without
// a null check and names the switch that starts closing.
SceneObject* WindowMotion(SceneObject& root, Exit exit, Action onClosed) {
    constexpr float kOpenTime = 0.32f, kCloseTime = 0.24f, kSlide = 520;
    auto* panel = root.AddComponent<UIPanel>();
    SceneObject* moving = Node(&root, "Motion");
    const Action endEvent = AddExit(root, exit);
    const std::string parameter(root.GetComponent<IAniWindow>()->Parameter());

    auto* animator = root.AddComponent<Animator>();
    // Lets windows open and close while game time is slowed or stopped.
    animator->m_IgnoreTimeScale = true;
    // A banner unfolds vertically at full width, while other windows grow evenly from 0.7.
    const Vec2 startScale = exit == Exit::Banner ? Vec2(1, 0.2f) : Vec2(0.7f);
    animator->AddState(std::string(IAniWindow::kOpenState), kOpenTime)
        .Position(moving, {{0, {0, 0}}})
        .Stretch(moving, {{0, startScale}, {kOpenTime, Vec2(1), Ease::OutBack}})
        .Alpha(panel, {{0, 0}, {kOpenTime / 3, 1}})
        .When(parameter, true, "Close");
    animator->AddState("Close", kCloseTime)
        .Position(moving,
                  {{0, {0, 0}}, {kCloseTime, {0, exit == Exit::Child ? kSlide : -kSlide}, Ease::InBack}})
        .Scale(moving, {{0, 1}})
        .Alpha(panel, {{kCloseTime * 0.6f, 1}, {kCloseTime, 0}})
        .At(kCloseTime, onClosed ? std::move(onClosed) : endEvent);
    return moving;
}

Window WindowFrame(SceneObject& root, const WindowOptions& options) {
    constexpr float kRibbonHeight = 110;
    // Motion is moved by the animation and Lift by the banner controller. Separate nodes keep one
    // from overwriting the other's position.
    SceneObject* lift = Node(WindowMotion(root, options.exit), "Lift");
    if (options.leavesRoomForBanner) {
        // Passes the free height on one side of a centred window.
        lift->AddComponent<AdsMediumHightController>((UIRoot::kReferenceHeight - options.size.y) / 2);
    }

    Window window{.body = Node(lift, "Body")};
    // Half the size is the top right corner, as the body's origin is its centre. For 590 by 820
    // that is (295, 410), which puts the exit button at (271, 388).
    const Vec2 corner = options.size / 2.0f;
    Picture(window.body, "panel", {}, options.size);
    Picture(window.body, "ribbon", {0, corner.y - 6}, {options.size.x - 70, kRibbonHeight});
    window.title = Label(window.body, options.title, {0, corner.y + 4},
                         Outlined(40, {options.size.x - 220, 62}, kViolet));
    // Without an onExit action there is no close button, and exitButton keeps its initial value.
    if (options.onExit) {
        window.exitButton = RoundButton(window.body, "Exit", corner - Vec2(24, 22), "icon_close",
                                        options.onExit, Tone::Red, 80)
                                .object;
    }
    return window;
}

}  // namespace Kit
