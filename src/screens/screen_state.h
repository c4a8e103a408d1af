#pragma once

#include <string>

#include "state/field_types.h"

namespace mahjong {

// The screen ids, the screen in front and its overlay, the mode, the saved rules and options, the
// rank mode's, the series' and the gold's progress, the statistics counters and the version
// check. The screens write them (and whoever moves the game to another screen sets
// SCREEN_PROCESS); start-up loads the saved ones, the result flow settles the records.
struct ScreenState {
  // Screen ids (values of SCREEN_PROCESS; the overlay ids are values of SCREEN_OVER).
  int SCREEN_TITLE = -1;
  int SCREEN_MEMBER = 1;
  int SCREEN_GAME_INITIALIZE = 2;
  int SCREEN_JONG = 4;
  int SCREEN_YAKU = 5;
  int SCREEN_YAKU_PRE = 6;
  int SCREEN_SYUSI_PRE = 7;
  int SCREEN_SYUSI = 8;
  int SCREEN_SYUSI_END = 9;
  int SCREEN_JYUNI_PRE = 10;
  int SCREEN_JYUNI = 11;
  int SCREEN_JYUNI_AFTER = 12;
  int SCREEN_JYUNI_SABAIBARU_AFTER = 13;
  int SCREEN_MEMBER_HENKOU = 14;
  int SCREEN_DANKYUI0 = 15;
  int SCREEN_SYOUKAKU_KOKUCHI = 16;
  int SCREEN_DANKYUI1 = 17;
  int SCREEN_DANKYUI1_AFTER = 18;
  int SCREEN_DANKYUISYOUKAKU0 = 19;
  int SCREEN_DANKYUISYOUKAKU1 = 20;
  int SCREEN_PRE_DANKYUISYOUKAKU0 = 21;
  int SCREEN_SABAIBARUSEN_MANUAL = 22;
  int SCREEN_SABAIBARUSEN_SUCCESS = 23;
  int SCREEN_SABAIBARUSEN_FAIL = 24;
  int SCREEN_SABAIBARUSEN_NORMAL = 25;
  int SCREEN_JYUSASIUMA_0 = 26;
  int SCREEN_JYUSASIUMA_1 = 27;
  int SCREEN_SABAIBARUSEN_0 = 28;
  int SCREEN_SABAIBARUSEN_1 = 29;
  int SCREEN_JYUSASIUMASEN_SUCCESS = 30;
  int SCREEN_JYUSASIUMASEN_FAIL = 31;
  int SCREEN_JYUSASIUMASEN_SUCCESS_AFTER = 32;
  int SCREEN_JYUSASIUMASEN_JANSIN0 = 33;
  int SCREEN_JYUSASIUMASEN_JANSIN1 = 34;
  int SCREEN_RYUKYOKU = 35;
  int SCREEN_JYOUKEN = 38;
  int SCREEN_SYOUKAKU_PRE = 39;
  int SCREEN_SYOUKAKU = 40;
  int SCREEN_SYOUKAKU_ENDING = 41;
  int SCREEN_FAIL = 42;
  int SCREEN_CONFIG_SCORE = 51;
  int SCREEN_OSIRASE0 = 52;
  int SCREEN_OSIRASE1 = 53;
  int SCREEN_OSIRASE2 = 54;
  int SCREEN_OSIRASE3 = 55;
  int SCREEN_OSIRASE4 = 56;
  int SCREEN_OSIRASE5 = 57;
  int SCREEN_SCORE1 = 56;
  int SCREEN_SCORE2 = 57;
  int SCREEN_SCORE3 = 58;
  int SCREEN_REVIEW = 60;
  int SCREEN_REWARD = 61;
  int SCREEN_REWARD_MIRU = 62;
  int SCREEN_REWARD_MINAI = 63;
  int SCREEN_GOLDRECOVER = 65;
  int SCREEN_SASIUMASEN_JYOUKEN = 66;
  int SCREEN_YOUKOSO = 67;
  int SCREEN_KOUKOKU_INTER0 = 70;
  int SCREEN_KOUKOKU_INTER1 = 71;
  int SCREEN_KOUKOKU_BANNER = 72;
  // Overlays.
  int SCREEN_RIGHT_BUTTON_PUSHED = 42;
  int SCREEN_NORMAL = 45;
  int SCREEN_CONFIG_ENVIRONMENT = 47;
  int SCREEN_CONFIG_RULE = 48;
  int SCREEN_CONFIG_DIFFICULT = 49;
  int SCREEN_CONFIG_CYUDAN = 50;

  int SCREEN_PROCESS = 0, SCREEN_OVER = 0;
  int SUB_MODE = 0, d_mode = 0;
  bool cyudan_flag = false, TITLE_BUTTON_BACK_HYOUJI = false;
  bool RECORD_KIND = true;  // the records screen shows the four-player statistics
  Ints<80> rule{}, k_rule{};
  Ints<100> option{};
  Ints<121> ykun{};
  Ints<4> menber{};
  Ints<37> Nmember{}, tekisex{};
  Ints<10> n_koukokun{};
  Ints<50> LEVELPOINT{};
  Ints<5> tokun{}, jyunikun{};
  int goldn = 0, m_goldn = 0, gold_count = 0, charget = 0, levelkun = 0, Koukoku_count = 0,
      k_increment = 0, jyoken_first = 0, jyoken_clear = 0, jyoken_1 = 0, jyoken_2 = 0, jyoken_5 = 0,
      jyoken_6 = 0, clear_juni = 0, D_JUNI = 0, syoukakun = 0, HOUJYUSITA = 0, GOUKEIPOINT = 0,
      jyu_kind = 0, jyu_senme = 0, jyu_position = 0, win_count = 0, top_record = 0, gedan = 0,
      charn = 0, Bgm_jyoukyou = 0, SYUSI_KESITA = 0, jyoken_cpulevel = 0, record_cyui0 = 0,
      record_cyui1 = 0;
  bool Kyoku_kaisikun = false;
  // Version and advertising-level checks.
  std::string APP_VER = "1";
  std::string CheckURL;
  std::string latestVersion;
  std::string admob_level_text;
  int admob_level = 0;
  // The advertising-level file's address (the build setting when empty) and how long either
  // web check may take.
  std::string AdLevelURL;
  double web_check_timeout = 10.0;
  int DEVE_NOW = 1;  // 1 the game's own advertisement units, 0 the public test units
  // Editor switches: no code writes them.
  int test = 0, tocyu = 0, openmode = 0, JIDOKUN = 0;
  int jidou = 1;
  // The update notice held back while another dialog was open; the title shows it.
  bool update_notice_pending = false;
};

}  // namespace mahjong
