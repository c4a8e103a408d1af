#pragma once

// The codes that travel between the host, the client and the computer players, named once.
// Every record field and controller field that carries one of these codes compares with and
// writes these names, never the bare numbers. The yaku ids, limit classes, the computer
// players' request and answer codes and the screen ids are named constants of GameController.

namespace mahjong {

// ---- Message kinds: what ClientReceive is handed ----
inline constexpr int MSG_HAND_START = 1;   // mgfirstscript
inline constexpr int MSG_TURN = 2;         // mghomsgscript: a discard or draw notice
inline constexpr int MSG_CALL_RESULT = 4;  // mgnkclmsgscript
inline constexpr int MSG_HAND_RESULT = 5;  // mgoumsgscript

// ---- What Hostreceive is handed ----
inline constexpr int HOST_DEAL_SHOWN = 2;    // the deal is shown: the turn controller goes on
inline constexpr int HOST_CLIENT_REPLY = 3;  // the client's own reply record is copied over first
inline constexpr int HOST_CALL_ANSWER = 4;   // the call resolver reads the call answer

// ---- Event codes (EP of the turn record) ----
// A discard by seat s is 2 s + 9 (11, 13, 15, 17), a discard declaring riichi one more (12,
// 14, 16, 18); before a riichi discard is processed it is announced with 10 added (22..28).
inline constexpr int EP_NONE = 0;
inline constexpr int EP_FIRST_DISCARD = 11;  // seat 1's plain discard
inline constexpr int EP_LAST_DISCARD = 18;   // seat 4's riichi discard
inline constexpr int EP_ANNOUNCEMENT = 10;   // added to a riichi discard while it is announced
inline constexpr int EP_ACKNOWLEDGE = 50;    // the client's acknowledgement of a notice
inline constexpr int EP_CONCEALED_KAN = 60;  // an own-turn concealed kan (tile in PKind)
inline constexpr int EP_ADDED_KAN = 61;      // an own-turn added kan (tile in PKind)
inline constexpr int EP_TSUMO_END = 70;      // the hand ends after a self-draw win

// The event code of a discard by `seat` (1..4).
constexpr int discardEvent(int seat, bool riichi) {
  return 2 * seat + (riichi ? 10 : 9);
}
constexpr bool isDiscardEvent(int code) {
  return code >= EP_FIRST_DISCARD && code <= EP_LAST_DISCARD;
}
// The seat 1..4 of a discard event.
constexpr int discardEventSeat(int code) {
  return (code - 9) / 2;
}
constexpr bool isRiichiDiscardEvent(int code) {
  return code % 2 == 0;
}
// A riichi discard while it is announced (22, 24, 26, 28), and its seat.
constexpr bool isAnnouncedRiichiEvent(int code) {
  return code >= discardEvent(1, true) + EP_ANNOUNCEMENT &&
         code <= discardEvent(4, true) + EP_ANNOUNCEMENT && code % 2 == 0;
}
constexpr int announcedRiichiSeat(int code) {
  return discardEventSeat(code - EP_ANNOUNCEMENT);
}
// A riichi discard by seat s under its older code 30 + s (31..34): the client still reads it
// as one, the host never sends it.
inline constexpr int EP_OLD_RIICHI = 30;
constexpr int oldRiichiEvent(int seat) {
  return EP_OLD_RIICHI + seat;
}
constexpr bool isOldRiichiEvent(int code) {
  return code >= oldRiichiEvent(1) && code <= oldRiichiEvent(4);
}

// ---- Hand-end codes (KYOKU_Kind[0] of the hand-result record) ----
inline constexpr int END_NONE = 0;  // the hand goes on
inline constexpr int END_WIN = 1;
inline constexpr int END_EXHAUSTIVE_DRAW = 2;
inline constexpr int END_FOUR_KANS = 3;
inline constexpr int END_FOUR_RIICHI = 4;
inline constexpr int END_FOUR_WINDS = 5;
inline constexpr int END_NINE_TERMINALS = 6;  // never sent by the host
inline constexpr int END_DRAWN_OTHER = 7;     // never sent by the host
inline constexpr int END_NAGASHI_MANGAN = 9;
inline constexpr int END_INVALID_WIN = 10;  // a declared win that is invalid, settled as a penalty

// An exhaustive or abortive draw the host declares itself (codes 2..5).
constexpr bool isDeclaredDraw(int end) {
  return end >= END_EXHAUSTIVE_DRAW && end <= END_FOUR_WINDS;
}
// A drawn hand as the client and the match statistics count it (nagashi mangan included).
constexpr bool isDrawnHand(int end) {
  return (end >= END_EXHAUSTIVE_DRAW && end <= END_DRAWN_OTHER) || end == END_NAGASHI_MANGAN;
}

// ---- Call codes (Nk of the call answer and the call result) and meld kinds (Furo_Kind) ----
inline constexpr int CALL_NONE = 0;
inline constexpr int CALL_CHI = 1;
inline constexpr int CALL_PON = 2;
inline constexpr int CALL_CONCEALED_KAN = 3;
inline constexpr int CALL_OPEN_KAN = 4;
inline constexpr int CALL_ADDED_KAN = 5;
inline constexpr int CALL_WIN = 6;        // ron or self-draw
inline constexpr int CALL_PASS = 7;       // no call
inline constexpr int CALL_KAN_READY = 8;  // the kan's call result has been shown
inline constexpr int CALL_KAN_GO = 9;     // every human seat is ready: the replacement draw

// ---- Call offers: the columns of NKGOON ----
inline constexpr int OFFER_CHI = 0;  // 0 none, else the chi shape (CHI_*)
inline constexpr int OFFER_PON = 1;
inline constexpr int OFFER_RON = 2;  // a win value (WIN_*)
inline constexpr int OFFER_KAN = 3;  // an open kan

// Chi shapes (ChieKind, Furo_ChieKind, RESULT_PLAYER_chikind and the chi offer).
inline constexpr int CHI_CALLED_HIGHEST = 1;  // partners two below and one below
inline constexpr int CHI_CALLED_MIDDLE = 2;   // partners one below and one above
inline constexpr int CHI_CALLED_LOWEST = 3;   // partners one above and two above
inline constexpr int CHI_SEVERAL = 4;         // an offer with more than one shape possible

// Win values: the ron offer and the draw-win value RN.
inline constexpr int WIN_NONE = 0;
inline constexpr int WIN_VALID = 1;
inline constexpr int WIN_INVALID = 2;   // the reason in NAVI_CYONBO
inline constexpr int WIN_MANGAN = 100;  // valid and worth mangan or more

// ---- Rule indexes: the entries of rule (saved as "rule" + index) and of THINK_rule ----
inline constexpr int RULE_LENGTH = 0;  // 0 east only, 1 east and south
inline constexpr int RULE_RED_FIVES = 1;
inline constexpr int RULE_OPEN_TANYAO = 2;  // all-simples on an open hand allowed
inline constexpr int RULE_BUST = 3;         // a score below zero ends the match
inline constexpr int RULE_STRENGTH = 5;     // rule: 0..4; THINK_rule and comp_rule: level 1..5
inline constexpr int RULE_SHOW_HANDS = 6;   // the opponents' hands shown
inline constexpr int RULE_MUSIC = 7;
inline constexpr int RULE_SOUND = 8;  // sound effects and voices
inline constexpr int RULE_TAP_STYLE = 9;
inline constexpr int RULE_SPEED = 10;
inline constexpr int RULE_SCORE_NOTICE = 11;         // 1: the score panel's one-time notice is due
inline constexpr int RULE_THREE_PLAYER_NOTICE = 12;  // 1: the first three-player notice is due
inline constexpr int RULE_GOOD_RESULTS = 15;         // count of good results
inline constexpr int RULE_UNLOCKED = 17;             // opponents unlocked
inline constexpr int RULE_GOLD = 18;
inline constexpr int RULE_REVIEW_ASKED = 19;  // the store review was asked for
// The challenge series: the best run (wins before a loss) at four and at three players, and
// how many times the series was started.
inline constexpr int RULE_SERIES_BEST_FOUR = 20;
inline constexpr int RULE_SERIES_BEST_THREE = 21;
inline constexpr int RULE_SERIES_STARTS = 22;
inline constexpr int RULE_RANK = 24;  // the rank-mode level
inline constexpr int RULE_CONDITION_FIRST = 25;
inline constexpr int RULE_TILE_DESIGN = 26;  // the tile backs: 0 yellow, 1 blue
inline constexpr int RULE_HOMEBAR = 27;      // the hand layout: 1 raised for a home bar

}  // namespace mahjong
