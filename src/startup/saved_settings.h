#pragma once

#include <array>
#include <climits>

namespace mahjong::startup {

// A saved setting: its default and the values the rest of the game can use.
struct SettingRange {
  int fallback;
  int low;
  int high;
  bool contains(int v) const { return v >= low && v <= high; }
};

// "rule0" to "rule27".
inline constexpr std::array<SettingRange, 28> kRuleSettings = {{
    {1, 0, 1},         // 0 match length
    {1, 0, 1},         // 1 red fives
    {1, 0, 1},         // 2 open all-simples
    {1, 0, 1},         // 3 bust rule
    {0, 0, 1},         // 4
    {2, 0, 4},         // 5 computer strength, levels 1 to 5
    {0, 0, 1},         // 6 opponents' hands shown
    {1, 0, 3},         // 7 music track, 0 off
    {1, 0, 1},         // 8 sound effects and voices
    {0, 0, 1},         // 9 tap style
    {1, 0, 2},         // 10 speed
    {1, 0, 1},         // 11 first one-time notice
    {1, 0, 1},         // 12 second one-time notice
    {1, 0, 1},         // 13
    {1, 0, 1},         // 14
    {0, 0, 1000000},   // 15 review prompt count
    {10, 0, 1000000},  // 16
    {9, 1, 36},        // 17 unlocked characters
    {3, 0, 9999999},   // 18 gold (seven digit images)
    {0, 0, 1},         // 19 review answered
    {0, 0, 99},        // 20 series best (two digit images)
    {0, 0, 99},        // 21 series best
    {0, 0, 1000000},   // 22 series starts (the conditions show on the first three)
    {1, 0, 1},         // 23
    {0, 0, 19},        // 24 rank level (twenty levels)
    {1, 0, 1},         // 25 rank welcome still to show
    {0, 0, 1},         // 26 tile design
    {0, 0, 1},         // 27 home-bar layout
}};

inline constexpr SettingRange kCharacterSetting{1, 1, 36};       // "mycharno1"
inline constexpr SettingRange kViewSetting{3, 0, 4};             // "ukind"
inline constexpr SettingRange kAnySetting{0, INT_MIN, INT_MAX};  // "GOUKEIPOINT", "record_cyui0/1"

}  // namespace mahjong::startup
