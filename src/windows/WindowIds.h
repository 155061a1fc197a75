/*
 * Keeps the windows in one macro list, from which both the enum and the switch in WindowName are
 * generated, so the two cannot drift apart. A new window takes one new row. The values are written
 * out, so a row can be added or removed without shifting the others; 21 and 27, for example, are
 * not taken.
 */
#pragma once

#include <string_view>

#define KELVARI_WINDOW_IDS(X)      \
    X(none, 0)                     \
    X(daily_reward_window, 2)      \
    X(game_center_window, 3)       \
    X(game_continue_window, 4)     \
    X(game_info_window, 5)         \
    X(game_over_window, 6)         \
    X(game_quit_window, 7)         \
    X(game_result_window, 8)       \
    X(item_buy_window, 9)          \
    X(language_window, 10)         \
    X(mission_window, 11)          \
    X(notice_window, 12)           \
    X(big_notice_window, 13)       \
    X(one_button_window, 14)       \
    X(option_window, 15)           \
    X(pause_window, 16)            \
    X(privacy_policy_window, 17)   \
    X(rate_window, 18)             \
    X(shar_window, 19)             \
    X(shop_window, 20)             \
    X(special_gift_window, 22)     \
    X(terms_of_service_window, 23) \
    X(two_button_window, 24)       \
    X(two_button_window2, 25)      \
    X(game_end_window, 26)         \
    X(bank_effect_window, 28)      \
    X(collect_star_popup, 29)      \
    X(end, 30)

/// Every window. A member's name is also the name of its template, under "ui/".
enum class WindowIds {
#define KELVARI_MEMBER(name, value) name = (value),
    KELVARI_WINDOW_IDS(KELVARI_MEMBER)
#undef KELVARI_MEMBER
};

constexpr std::string_view WindowName(WindowIds id) {
    switch (id) {
// The # turns the enumerator into text, so shop_window returns "shop_window".
#define KELVARI_CASE(name, value) \
    case WindowIds::name: return #name;
        KELVARI_WINDOW_IDS(KELVARI_CASE)
#undef KELVARI_CASE
    }
    // Reached by a value that has no row, such as 21 cast to the enum.
    return {};
}
