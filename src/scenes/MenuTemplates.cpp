/*
 * Builds the menu that folds out of the lower left corner of the map, and the pair of sound
 * buttons that it has in common with windows. Objects are made here and handed to MenuManager and
 * SoundSwitches, whose methods the buttons call through Bind, so each component is added before
 * the buttons that point to it. A menu line starts as a captioned plate in m_OptionObjs and gets
 * its button afterwards; the menu's height and press areas are worked out once that list is
 * complete.
 */
#include "scenes/MenuTemplates.h"

#include "engine/widgets/Collider.h"
#include "engine/widgets/UIAnchor.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIPanel.h"
#include "scenes/Kit.h"
#include "scenes/WorldMapScreen.h"
#include "ui/MenuManager.h"
#include "ui/SoundSwitches.h"
#include "ui/widgets/ScreenFit.h"

using namespace Kit;

namespace {

constexpr float kButtonSize = 92;

/// A round button that is green or grey. Its handler plays its own sound.
SoundSwitches::Pictures Switch(SceneObject* parent, std::string name, Vec2 at, std::string_view onIcon,
                               std::string_view offIcon, Action onClick) {
    const Button button = BareButton(parent, std::move(name), at, Vec2(kButtonSize), std::move(onClick), "");
    // Both plates lie on the same spot of the face, so whoever receives the pair has to show one
    // and hide the other. The icon is a child of its plate and goes with it.
    const auto picture = [&](std::string_view plate, std::string_view icon) {
        SceneObject* object = Picture(button.face, plate, {}, Vec2(kButtonSize))->Object();
        Icon(object, icon, {0, 3}, kButtonSize * 0.6f);
        return object;
    };
    return {picture("round_green", onIcon), picture("round_grey", offIcon)};
}

// One SoundSwitches, on the music side, serves both buttons, though their parents differ.
void AddSoundSwitches(SceneObject* musicParent, SceneObject* effectsParent) {
    auto* switches = musicParent->AddComponent<SoundSwitches>();
    switches->m_Music = Switch(musicParent, "Music", {}, "icon_music_on", "icon_music_off",
                               Bind(switches, &SoundSwitches::BGSoundSetting));
    switches->m_Effects = Switch(effectsParent, "Effects", {}, "icon_sound_on", "icon_sound_off",
                                 Bind(switches, &SoundSwitches::EffectSoundSetting));
}

constexpr float kCaptionWidth = 300, kLineHeight = 68;

/// A line of the menu, as yet without its button.
SceneObject* MenuLine(MenuManager* menu, SceneObject* corner, TextId caption) {
    // The line's origin is the middle of its button, which covers the left end of the plate.
    SceneObject* line = Node(corner, "Line");
    Picture(line, "plate", {kCaptionWidth / 2, 0}, {kCaptionWidth, kLineHeight});
    Label(line, caption, {kCaptionWidth / 2 + 22, 0},
          Outlined(28, {kCaptionWidth - 80, 54}).Aligned(TextAlign::Left));
    menu->m_OptionObjs.push_back(line);
    return line;
}

}  // namespace

void BuildSoundSwitches(SceneObject* parent, Vec2 at, float spacing) {
    const auto captioned = [&](float side, TextId caption) {
        // With a spacing of 200 the holders stand 100 to either side of `at`, the buttons 20 above
        // it and the captions 48 below, since 20 - 68 = -48.
        SceneObject* holder = Node(parent, "Switch", at + Vec2(side * spacing / 2, 20));
        Label(holder, caption, {0, -68}, OnCream(25, {spacing - 10, 36}));
        return holder;
    };
    SceneObject* music = captioned(-1, TextId::Music);
    AddSoundSwitches(music, captioned(1, TextId::Effects));
}

void BuildMainMenu(SceneObject* worldMap) {
    constexpr int kDepth = 5;
    constexpr Vec2 kMenuAt{56, kMapBarItemsY}, kTrophyFromMenu{kMapShortcutPitch, 0};
    constexpr float kMenuSize = 84;
    /// Between the top of the folded-out menu and the top bar.
    constexpr float kClearance = 12;
    SceneObject* root = Node(worldMap, "MainMenu");
    root->AddComponent<UIPanel>(kDepth);
    auto* menu = root->AddComponent<MenuManager>();

    SceneObject* hotTime = Anchored(root, "HotTimeCorner", UIAnchor::kBottomLeft, kMenuAt + kTrophyFromMenu);
    menu->gamecenter_btn =
        RoundButton(hotTime, "HotTime", {}, "icon_trophy", Bind(menu, &MenuManager::moveToGameCenter),
                    Tone::Gold, kMapShortcutSize)
            .object;
    Pulse(menu->gamecenter_btn);

    // Made after the trophy and before the corner, so that it is drawn over the first and under
    // the second. A press beside the open menu lands on it and closes the menu.
    menu->m_Shade = Dim(root)->Object();
    menu->m_Shade->SetName("Shade");
    menu->m_Shade->AddComponent<UIButton>(Bind(menu, &MenuManager::CloseMenu));

    SceneObject* corner = Anchored(root, "Corner", UIAnchor::kBottomLeft, kMenuAt);
    SceneObject* lines = Node(corner, "Lines");
    const auto entry = [&](const char* name, std::string_view icon, TextId caption,
                           void (MenuManager::*handler)(), Tone tone = Tone::Blue) {
        RoundButton(MenuLine(menu, lines, caption), name, {}, icon, Bind(menu, handler), tone, kButtonSize);
    };
    entry("Settings", "icon_settings", TextId::SettingsTitle, &MenuManager::OpenOptionPopup);
    // A statement of its own, because C++ leaves the order of evaluating arguments open and Music
    // has to enter m_OptionObjs before Effects.
    SceneObject* music = MenuLine(menu, lines, TextId::Music);
    AddSoundSwitches(music, MenuLine(menu, lines, TextId::Effects));
    const auto [on, off] =
        Switch(MenuLine(menu, lines, TextId::Notifications), "Notifications", {}, "icon_bell",
               "icon_bell_off", Bind(menu, &MenuManager::NotificationSetting));
    menu->m_NotificationOn = on;
    menu->m_NotificationOff = off;
    entry("Shop", "icon_shop", TextId::ShopTitle, &MenuManager::moveToShop, Tone::Gold);
    entry("GameCenter", "icon_trophy", TextId::ServicesTitle, &MenuManager::moveToGameCenter);
    entry("Share", "icon_share", TextId::Share, &MenuManager::ShareClick);
    entry("MoreGames", "icon_more_games", TextId::MoreGames, &MenuManager::moregameclick);
    entry("Quit", "icon_quit", TextId::Quit, &MenuManager::OnClickQuipButton, Tone::Red);
    // Made smaller where the screen is too short for every line between the menu button and the top bar.
    const float reach = MenuManager::kFirstHeight +
                        MenuManager::kPitch * static_cast<float>(menu->m_OptionObjs.size() - 1) +
                        std::max(kLineHeight, kButtonSize) / 2;
    // Set on "Lines" and not on the corner, so that the menu button keeps its size.
    lines->AddComponent<RoomFit>(kMenuAt.y, reach, kMapTopBarHeight + kClearance);

    // A press on a caption counts for its button.
    for (const SceneObject* line : menu->m_OptionObjs) {
        // Each line needs its button by now, as the collider is the button's. A width of 92
        // becomes 346 around 127, which reaches from -46, the button's left edge, to 300, the
        // plate's right end.
        auto* collider = line->GetComponentInChildren<Collider>();
        collider->m_Size.x += kCaptionWidth - kButtonSize / 2;
        collider->m_Centre.x = (kCaptionWidth - kButtonSize / 2) / 2;
    }
    RoundButton(corner, "Menu", {}, "icon_menu", Bind(menu, &MenuManager::moveToOption), Tone::Blue,
                kMenuSize);
}
