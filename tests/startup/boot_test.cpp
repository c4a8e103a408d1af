// The headless boot on the authored scene: everything the start-up binds is found, in the
// fields the game reads, with the state the start-up leaves.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "platform/scene/scene_loader.h"
#include "support/boot_fixture.h"

namespace mahjong::testing {
namespace {

using platform::GameObject;

// Gives a null pointer a printable name, so an entry that was never bound shows up as a mismatch
// against "(empty)" instead of crashing the test on a null dereference. The field, table and row
// checks below go through it for that reason.
std::string nameOf(const GameObject* o) {
  return o != nullptr ? o->name() : std::string("(empty)");
}

TEST_F(BootFixture, ReachesTheTitleWithNothingMissing) {
  EXPECT_TRUE(booted.boot.ok());
  // Turns each problem the boot recorded into a failure of its own. The ok() check above only says
  // that something went wrong; this loop says what, and as neither stops the test, the later
  // checks still run.
  for (const auto& problem : booted.boot.problems) ADD_FAILURE() << problem;
  EXPECT_EQ(booted.app().frameRate, 60);
  // The search compares whole log lines, so a line that merely contains this text doesn't count.
  const auto& log = engine.log.lines();
  EXPECT_NE(std::find(log.begin(), log.end(), "start-up: title"), log.end());
}

// Single objects: the field and the scene name it holds.
TEST_F(BootFixture, SingleFieldsHoldTheirObjects) {
  const GameController& g = game;
  // Pairs a pointer read from the game with the scene name its object should carry. Field and
  // scene names often differ (jyoken_frame holds "jyouken_frame2"), so the expected name is
  // spelled out. A name can't tell apart two objects that share it, as with tehai_dammy and
  // tehai_dammy_blue; where identity matters, pointers are compared in the shared-objects test
  // further down.
  const std::pair<GameObject*, const char*> fields[] = {
      {g.rule_back, "rule_back"},
      {g.button_vertical_tojiru, "button_vertical_tojiru"},
      {g.nyumon, "nyumon"},
      {g.rule_online, "rule_online"},
      {g.rule_yaku, "rule_yaku"},
      {g.jyoken_frame, "jyouken_frame2"},
      {g.syoukakujyoken, "syoukakujyouken"},
      {g.genzai, "genzai"},
      {g.kyoun10_0, "kyoun10_0"},
      {g.kyoun_dan, "kyoun_dan"},
      {g.document_youkoso0, "30_31"},
      {g.document_youkoso1, "37_0"},
      {g.document_youkoso2, "30_2"},
      {g.document_youkoso3, "30_1"},
      {g.document_youkoso4, "30_3"},
      {g.document_fail, "39_0"},
      {g.document_jyudan, "39_3"},
      {g.tori1, "tori1"},
      {g.tori1_r, "tori1_r"},
      {g.tori0, "tori0"},
      {g.tori0_r, "tori0_r"},
      {g.button_kakunin_hikyun_complete, "button_kakunin_hikyun_complete"},
      {g.firework_object, "firework"},
      {g.title_back, "title_back"},
      {g.title_ryu, "title_ryu"},
      {g.title_tojiru, "title_tojiru"},
      {g.title_vemolt, "title_vemolt"},
      {g.title_button_back, "title_button_back"},
      {g.member_frame0, "member_frame0"},
      {g.syoukaku_back, "syoukaku_back"},
      {g.syoukaku_moji_omedetou0, "syoukaku_moji_omedetou0"},
      {g.syoukaku_moji_omedetou1, "syoukaku_moji_omedetou1"},
      {g.kyu, "kyu"},
      {g.dan, "dan"},
      {g.sound_object, "AudioSource"},
      {g.cancel_back, "cancel_back"},
      {g.chitext_back, "chitext_back"},
      {g.cume0, "camera0"},
      {g.homebar[2], "homebar1_0"},
      {g.leftwaku, "left_waku"},
      {g.leftwaku_in, "left_waku_in"},
      {g.right_button[1], "right_button1"},
      {g.juni_frame_yusyou, "juni_frame_yusyou"},
      {g.oukan, "oukan"},
      {g.juni_result, "juni_result"},
      {g.kfan, "kfan"},
      {g.kfu, "kfu"},
      {g.dtensu, "dtensu"},
      {g.ryukyoku_back, "ryukyoku_back"},
      {g.ryukyoku_moji, "ryukyoku_moji"},
      {g.yaku_back, "yaku_back0"},
      {g.yaku_back1, "yaku_back1"},
      {g.yaku_back_yusyou, "yaku_back_yusyou"},
      {g.cyudan_back, "cyudan_back"},
      {g.button_syoukaku_tojiru, "button_syoukaku_tojiru"},
      {g.button_firework_tojiru, "button_firework_tojiru"},
      {g.button_torikesi, "button_torikesi"},
      {g.button_decide, "button_decide"},
      {g.button_yes, "button_yes"},
      {g.button_no, "button_no"},
      {g.button_record_yes, "button_syoukyo_yes"},
      {g.button_record_no, "button_syoukyo_no"},
      {g.button_ryoukai, "button_ryoukai"},
      {g.button_syoukyo, "button_syoukyo"},
      {g.button_kyun_syoukyo_yes, "button_kyun_syoukyo_yes"},
      {g.button_kyun_syoukyo_no, "button_kyun_syoukyo_no"},
      {g.button_kyun_syoukyo, "30_7"},
      {g.button_config_tojiru, "button_tojiru"},
      {g.button_ok, "button_ok"},
      {g.button_kakunin, "button_kakunin"},
      {g.button_kakunin_dialog, "button_kakunin_dialog"},
      {g.button_jyoken_kakunin, "button_jyoken_kakunin"},
      {g.button_siteopen, "button_siteopen"},
      {g.button_kousinsinai, "button_kousinsinai"},
      {g.button_review_yes, "button_review_yes"},
      {g.button_review_no, "button_review_no"},
      {g.r_back, "r_back"},
      {g.osirase_back, "osirase_back"},
      {g.record_back, "record_back"},
      {g.record_object[3], "record_object_hide"},
      {g.button_miru, "miru"},
      {g.button_minai, "minai"},
      {g.gold_moji, "gold_moji"},
      {g.gold_towa, "gold_towa"},
      {g.jyu.syouri, "25_0"},
      {g.jyu.win, "25_1"},
      {g.jyu.frame, "26_0"},
      {g.jyu.framy_back, "16_10"},
      {g.jyu.frame2, "26_1"},
      {g.jyu.jyouken, "26_2"},
      {g.jyu.taikyokukekka, "26_3"},
      {g.jyu.lose, "26_4"},
      {g.jyu.haiboku, "26_5"},
      {g.jyu.konkainokiroku, "26_17"},
      {g.jyu.syou, "26_18"},
      {g.jyu.saikou, "26_18_1"},
      {g.jyu.sinkiroku, "26_19"},
      {g.jyu.saikoukiroku, "26_20"},
      {g.jyu.yonma, "26_21"},
      {g.jyu.sanma, "26_22"},
      {g.jyu.senme, "26_6"},
      {g.button_tuginotaisen, "16_9"},
      {g.jyu.jansin0, "27_0"},
      {g.jyu.jansin1, "27_1"},
      {g.jyu.jansin2, "27_2"},
      {g.decorate[0], "20_21"},
      {g.decorate[3], "20_15"},
      {g.JyanTakuObject, "JyanTaku"},
      {g.gfirstObject, "gfirst"},
      {g.POhomsgObject, "POhomsg"},
      {g.tnsp_dammy, "tnsp_dammy"},
      {g.center_tonkyoku, "center_tonkyoku"},
      {g.nokori_dammy, "nokori_dammy"},
      {g.zan, "zan"},
      {g.tensu_dammy, "tensu_dammy"},
      {g.table_object, "table"},
      {g.center_object, "center"},
      {g.center_plate_object, "center_plate"},
      {g.center_light_object, "center_light"},
      {g.reachbou_object[1], "reachbou"},
      {g.pai_dammy, "pai_dammy"},
      {g.tehai_dammy, "tehai_dammy"},
      {g.tehai_dammy_blue, "tehai_dammy"},
      {g.CameraPivotObject, "CameraPivot"},
      {g.mainCamera, "Main Camera"},
  };
  // The comparison is between a std::string and a C string, so it goes by content, and a failure
  // prints both names. One wrong field doesn't hide the ones after it.
  for (const auto& [field, name] : fields) EXPECT_EQ(nameOf(field), name);
  EXPECT_NE(g.camerapivot, nullptr);
  // The camera fields aren't scene objects and have no name to look up, so they are checked by
  // pointer: cam must be the very camera that belongs to the object in mainCamera.
  EXPECT_EQ(g.cam, g.mainCamera->camera());
  EXPECT_EQ(g.webViewObject, &engine.webView());
}

// Tables: each entry in its range holds an object of the expected name, the entries outside
// stay empty.
struct TableCase {
  // Goes into the failure trace. It is needed because the checks run in a shared loop, where the
  // source position alone wouldn't tell which table failed.
  const char* label;
  // Reads entry k of one table. Going through a function lets tables of different types and sizes
  // share one list of cases.
  std::function<GameObject*(const GameController&, int)> entry;
  // Both ends are inclusive. A table filled in separate stretches gets one case for each: compname
  // is checked over 0 to 36 and again over 101 to 106.
  int first, last;                       // the filled range
  // Receives the same k as entry, so any shift between index and scene number belongs in here. For
  // hikyun, entry 0 must be "30_11" and entry 19 "30_30".
  std::function<std::string(int)> name;  // the scene name of entry k
  // Each is a single index, not a range, and -1 means there is nothing to check on that side. Zero
  // is therefore a real index: title_button gives 0 and 13, so the slots just outside its range 1
  // to 12 must both be null.
  int emptyBelow = -1, emptyAbove = -1;  // entries that must stay empty, when in range
};

// Joins a prefix and a decimal number without padding, so num("30_", 8) is "30_8" and not "30_08".
std::string num(const std::string& prefix, int k) {
  return prefix + std::to_string(k);
}

TEST_F(BootFixture, TablesHoldTheirNumberedObjects) {
  // A new table needs an accessor, its inclusive range and a name rule; the two empty slots are
  // optional. The index must exist in the table, as the accessors use plain indexing. Where clones
  // all carry their template's name, as with premium or tnsp, the name rule ignores k, and the
  // check proves only that each slot holds an object of that kind, not that the objects differ.
  const TableCase cases[] = {
      {"jyoken", [](auto& g, int k) { return g.jyoken[k]; }, 0, 18,
       [](int k) { return num("jyouken", k + 1); }, -1, 19},
      {"cpulevel", [](auto& g, int k) { return g.cpulevel_jyoken[k]; }, 1, 5,
       [](int k) { return num("cpulevel", k); }},
      {"kyoun", [](auto& g, int k) { return g.kyoun[k]; }, 0, 19,
       [](int k) { return num("kyoun", k); }},
      {"hikyun", [](auto& g, int k) { return g.hikyun[k]; }, 0, 19,
       [](int k) { return num("30_", k + 11); }, -1, 20},
      {"button_sinki", [](auto& g, int k) { return g.button_sinki[k]; }, 0, 1,
       [](int k) { return num("30_", k + 8); }},
      {"title_button", [](auto& g, int k) { return g.title_button[k]; }, 1, 12,
       [](int k) { return num("title_button", k); }, 0, 13},
      {"compname", [](auto& g, int k) { return g.compname[k]; }, 0, 36,
       [](int k) { return "n (" + std::to_string(k) + ")"; }, -1, 37},
      {"compname series", [](auto& g, int k) { return g.compname[k]; }, 101, 106,
       [](int k) { return "n (" + std::to_string(k) + ")"; }, 100, 107},
      {"taikyoku_kaisi", [](auto& g, int k) { return g.taikyoku_kaisi[k]; }, 1, 4,
       [](int k) { return num("taikyoku_kaisi", k); }},
      {"kaisi_frame_waku", [](auto& g, int k) { return g.kaisi_frame_waku[k]; }, 0, 4,
       [](int) { return std::string("kaisi_frame_waku"); }},
      {"document_taikyoku", [](auto& g, int k) { return g.document_taikyoku[k]; }, 0, 4,
       [](int k) { return "d_t (" + std::to_string(k) + ")"; }},
      {"model", [](auto& g, int k) { return g.model[k]; }, 1, 36,
       [](int k) { return "f (" + std::to_string(k) + ")"; }, 0, 37},
      {"model series", [](auto& g, int k) { return g.model[k]; }, 101, 106,
       [](int k) { return num("jyu", k - 100); }},
      {"model_back0", [](auto& g, int k) { return g.model_back0[k]; }, 0, 36,
       [](int) { return std::string("model_back0"); }},
      {"member_cg", [](auto& g, int k) { return g.member_cg[k]; }, 0, 8,
       [](int k) { return "member (" + std::to_string(k) + ")"; }},
      {"member_num", [](auto& g, int k) { return g.member_num[k]; }, 1, 3,
       [](int k) { return "member (" + std::to_string(k + 5) + ")"; }, 0},
      {"kyun", [](auto& g, int k) { return g.kyun[k]; }, 1, 19,
       [](int k) { return num("kyun", k); }},
      {"score_object", [](auto& g, int k) { return g.score_object[k]; }, 1, 29,
       [](int k) { return num("text_score", k); }},
      {"yohaku", [](auto& g, int k) { return g.yohaku[k]; }, 0, 8,
       [](int k) { return num("yohaku", k); }},
      {"chitext", [](auto& g, int k) { return g.chitext[k]; }, 1, 6,
       [](int k) { return "chitext (" + std::to_string(k) + ")"; }},
      {"d_paise", [](auto& g, int k) { return g.d_paise[k]; }, 0, 10,
       [](int) { return std::string("u_paise"); }},
      {"furo_paise1", [](auto& g, int k) { return g.furo_paise1[k]; }, 0, 8,
       [](int) { return std::string("paise_kan1"); }},
      {"kyoku_frame_back", [](auto& g, int k) { return g.kyoku_frame_back[k]; }, 1, 4,
       [](int k) { return "kyoku_frame" + std::to_string(k) + "_back"; }},
      {"juni_cg", [](auto& g, int k) { return g.juni_cg[k]; }, 1, 4,
       [](int k) { return num("jyuni_", k - 1); }},
      {"yaku", [](auto& g, int k) { return g.yaku[k]; }, 1, 56,
       [](int k) { return num("yku_", k - 1); }, 0, 57},
      {"mangan_hyouji", [](auto& g, int k) { return g.mangan_hyouji[k]; }, 0, 6,
       [](int k) { return num("mangan_", k); }},
      {"button_config", [](auto& g, int k) { return g.button_config[k]; }, 0, 4,
       [](int k) { return num("button_config", k); }},
      {"rconfig", [](auto& g, int k) { return g.rconfig[k]; }, 0, 11,
       [](int k) { return num("r_", k); }},
      {"rconfig5_button", [](auto& g, int k) { return g.rconfig5_button[k]; }, 0, 9,
       [](int k) { return num("r_b_5", k); }},
      {"rconfig2_button", [](auto& g, int k) { return g.rconfig2_button[k]; }, 0, 3,
       [](int k) { return num("r_b_1", k); }},
      {"kaisi_tonkyoku", [](auto& g, int k) { return g.kaisi_tonkyoku[k]; }, 1, 8,
       [](int k) { return num("tonkyoku", k); }},
      {"osirase_moji", [](auto& g, int k) { return g.osirase_moji[k]; }, 0, 8,
       [](int k) { return num("osirase_moji", k); }, -1, 9},
      {"record_option", [](auto& g, int k) { return g.record_option[k]; }, 0, 6,
       [](int k) { return num("record_object3_", k); }},
      {"docun", [](auto& g, int k) { return g.docun[k]; }, 1, 7,
       [](int k) { return num("docun", k); }, 0, 8},
      {"premium", [](auto& g, int k) { return g.premium[k]; }, 0, 18,
       [](int) { return std::string("premium"); }},
      {"gold_n", [](auto& g, int k) { return g.gold_n[k]; }, 0, 6,
       [](int k) { return num("gold_", k); }},
      {"tnsp", [](auto& g, int k) { return g.tnsp[k]; }, 0, 4,
       [](int) { return std::string("tnsp"); }},
      {"nokori", [](auto& g, int k) { return g.nokori[k]; }, 0, 2,
       [](int) { return std::string("nokori"); }},
      {"reachbou", [](auto& g, int k) { return g.reachbou_object[k]; }, 1, 4,
       [](int) { return std::string("reachbou"); }, 0},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.label);
    // The index is streamed into the message, so together with the label from the trace a failure
    // points to one slot.
    for (int k = c.first; k <= c.last; ++k) EXPECT_EQ(nameOf(c.entry(game, k)), c.name(k)) << k;
    // The guard keeps the default -1 from being used as an index.
    if (c.emptyBelow >= 0) {
      EXPECT_EQ(c.entry(game, c.emptyBelow), nullptr);
    }
    if (c.emptyAbove >= 0) {
      EXPECT_EQ(c.entry(game, c.emptyAbove), nullptr);
    }
  }
}

// The tile-image tables by display code and copy, and the digit tables by row and digit.
TEST_F(BootFixture, RowTablesHoldEveryEntry) {
  struct Rows {
    const char* label;
    // Points to the first row of a table, taken with data(), which lets tables with different
    // numbers of rows share one type. The pointer carries no bound, so lastRow has to be a row the
    // table really has.
    const std::vector<GameObject*>* rows;
    std::size_t count;
    // Inclusive ranges again. Tile tables use codes 1 to 37 and copies 1 to 4, leaving index 0 of
    // both unused, while digit tables use columns from 0 because the column is the digit itself.
    int firstRow, lastRow, firstCol, lastCol;
    std::function<std::string(int, int)> name;
  };
  // Builds a name rule for tables whose copies share one scene name: the code counts, the copy is
  // ignored. With offset -1, code 20 of kyoku_tehai must be "kyoku_tehai_19" in all four copies.
  // The prefix and offset are captured by value, as the returned function outlives this call.
  auto code = [](const std::string& prefix, int offset) {
    return [prefix, offset](int t, int) { return prefix + std::to_string(t + offset); };
  };
  // Some digit tables start at row 1 because their row 0 holds objects of another name or none:
  // dfan_n and dfu_n have "fan_u" digits there, and kiroku_n has nulls. Both cases are checked
  // separately below. Digit names can be shifted too: digit 3 of senme_n is "26_10", as its digits
  // begin at 26_7.
  const Rows tables[] = {
      {"tehaikun", game.tehaikun.data(), 38, 1, 37, 1, 4,
       [](int t, int c) { return "tehaikun" + std::to_string(t) + "_" + std::to_string(c); }},
      {"kyoku_tehai", game.kyoku_tehai.data(), 38, 1, 37, 1, 4, code("kyoku_tehai_", -1)},
      {"d_tehai1", game.d_tehai1.data(), 38, 1, 37, 1, 4, code("u_tehai_", -1)},
      {"d_tehai2", game.d_tehai2.data(), 38, 1, 37, 1, 4, code("u_tehai_", -1)},
      {"furo_tehai", game.furo_tehai.data(), 39, 1, 37, 1, 4, code("furo_tehai_", -1)},
      {"kyoku_furo_tehai", game.kyoku_furo_tehai.data(), 39, 1, 37, 1, 4,
       code("kyoku_furo_tehai_", -1)},
      {"dorahyouji_pai", game.dorahyouji_pai.data(), 38, 1, 37, 1, 4,
       [](int t, int) { return "dorahyouji (" + std::to_string(t) + ")"; }},
      {"furo_tehai_right", game.furo_tehai_right.data(), 38, 1, 37, 1, 4,
       code("furo_tehai_right_", -1)},
      {"kyoku_furo_tehai_right", game.kyoku_furo_tehai_right.data(), 38, 1, 37, 1, 4,
       code("kyoku_furo_tehai_right_", -1)},
      {"tenbou_n", game.tenbou_n.data(), 5, 0, 4, 0, 9,
       [](int, int k) { return "tenbou_n (" + std::to_string(k) + ")"; }},
      {"fan_n", game.fan_n.data(), 16, 0, 15, 0, 9, [](int, int k) { return num("fan_n", k); }},
      {"dfan_n", game.dfan_n.data(), 4, 1, 3, 0, 9, [](int, int k) { return num("fan_n", k); }},
      {"dfu_n", game.dfu_n.data(), 4, 1, 3, 0, 9, [](int, int k) { return num("fan_n", k); }},
      {"dtensu_n", game.dtensu_n.data(), 7, 0, 6, 0, 9,
       [](int, int k) { return num("dtensu_n", k); }},
      {"tokuten4", game.tokuten4.data(), 7, 0, 6, 0, 11,
       [](int, int k) { return num("ktensu_n", k); }},
      {"uma1", game.uma1.data(), 6, 0, 5, 0, 11, [](int, int k) { return num("ktensu_n", k); }},
      {"kensyou2", game.kensyou2.data(), 6, 0, 5, 0, 11,
       [](int, int k) { return num("ktensu_n", k); }},
      {"senme_n", game.senme_n.data(), 3, 0, 2, 0, 9, [](int, int d) { return num("26_", d + 7); }},
      {"kiroku_n", game.kiroku_n.data(), 3, 1, 2, 0, 9,
       [](int, int d) { return num("26_", d + 7); }},
      {"tensu", game.tensu.data(), 5, 1, 4, 0, 7, [](int, int) { return std::string("tensu"); }},
      {"pai", game.pai.data(), 38, 1, 37, 1, 4, [](int, int) { return std::string("pai"); }},
      {"tehai_blue", game.tehai_blue.data(), 38, 1, 37, 1, 4,
       [](int, int) { return std::string("tehai_blue"); }},
  };
  for (const Rows& t : tables) {
    SCOPED_TRACE(t.label);
    for (int r = t.firstRow; r <= t.lastRow; ++r) {
      const auto& row = t.rows[r];
      // Must come before the column loop, which indexes the row without a bounds check. It is an
      // ASSERT, so a row that is too short ends the whole test, and the tables after it aren't
      // looked at.
      ASSERT_GT(row.size(), static_cast<std::size_t>(t.lastCol)) << r;
      for (int c = t.firstCol; c <= t.lastCol; ++c) {
        EXPECT_EQ(nameOf(row[static_cast<std::size_t>(c)]), t.name(r, c)) << r << "," << c;
      }
    }
  }
  EXPECT_TRUE(game.kiroku_n[0][0] == nullptr && game.saikoukiroku_n[0][9] == nullptr);
  // Tile code 0 stands for no tile, so either an empty row or a null first copy will do. The
  // emptiness test comes first because indexing an empty row would be undefined.
  EXPECT_TRUE(game.tehaikun[0].empty() || game.tehaikun[0][1] == nullptr);
  // furo_tehai has one row beyond the tile codes. It is sized like the others, with indexes 0 to
  // 4, but its first copy is null, so code that reads this row must expect null.
  EXPECT_EQ(game.furo_tehai[38].size(), 5u);
  EXPECT_EQ(game.furo_tehai[38][1], nullptr);
  EXPECT_EQ(game.pai[0][1], nullptr);
  EXPECT_EQ(game.pai[5][0], nullptr);
}

// Objects bound twice, clones and shared rows: which are the same object, which are copies.
TEST_F(BootFixture, SharedObjectsAndClonesAreTheOnesTheGameExpects) {
  const GameController& g = game;
  // Pointers are compared here, not names: one object is reached through two tables, so moving,
  // scaling or hiding it through one changes what the other shows.
  EXPECT_EQ(g.member_num[2], g.member_cg[7]);
  EXPECT_FLOAT_EQ(g.member_cg[7]->localScale.x, 0.42f);
  EXPECT_EQ(g.kfan, g.dfan[0]);
  // Row 0 is common to both digit tables, while row 2 has separate objects in each. Code that
  // changes a row 0 digit for one table therefore changes it for the other.
  EXPECT_EQ(g.dfan_n[0][5], g.dfu_n[0][5]);
  EXPECT_EQ(g.dfan_n[0][5], &booted.object("fan_u5"));
  EXPECT_NE(g.dfan_n[2][5], g.dfu_n[2][5]);
  // Row 0 of these result tables isn't cloned either: digit 5 is the same scene object in all of
  // them, so its scale is whatever was set last.
  GameObject& five = booted.object("ktensu_n5");
  EXPECT_EQ(g.tokuten1[0][5], &five);
  EXPECT_EQ(g.uma3[0][5], &five);
  EXPECT_EQ(g.kensyou4[0][5], &five);
  EXPECT_FLOAT_EQ(five.localScale.x, g.kyoku_zougen_scale);  // the last binding's scale
  EXPECT_EQ(nameOf(five.parent()), "ResultDigits");
  // d_tehai2 is made of clones, never the named objects of d_tehai1.
  EXPECT_EQ(g.d_tehai1[3][1], &booted.object("u_tehai_2"));
  // Both tables expect the same names in the row test, so only a pointer comparison can show that
  // the second has objects of its own.
  EXPECT_NE(g.d_tehai2[3][1], g.d_tehai1[3][1]);
  // The 2D rows show the flat tile pictures, not the 3D face textures.
  EXPECT_EQ(g.tehaikun[12][3]->image()->sprite, "tile2d_12");
  EXPECT_EQ(g.furo_tehai_right[12][1]->image()->sprite, "tile_side_12");
  // The red fives' notice tiles are copies of codes 10, 20 and 30.
  for (int k = 0; k <= 2; ++k) {
    // k runs over 0, 1 and 2, which gives the codes 10, 20 and 30.
    EXPECT_EQ(g.osirase_tehai[k]->image()->sprite, "tile2d_" + std::to_string(10 + 10 * k));
    EXPECT_NE(g.osirase_tehai[k], g.kyoku_tehai[10 + 10 * k][1]);
  }
  // A set drops equal pointers, so a size of five proves that no two of these settings rows share
  // their button 3.
  std::set<const GameObject*> distinct = {g.rconfig2_button[3], g.rconfig3_button[3],
                                          g.rconfig4_button[3], g.rconfig8_button[3],
                                          g.rconfig1_button[3]};
  EXPECT_EQ(distinct.size(), 5u);
  // Row 0 sits in the side panel and row 2 directly under the canvas, so the two rows don't share
  // a parent, and what is done to the panel's children reaches only the first.
  EXPECT_EQ(g.tenbou_n[0][3]->parent()->name(), "SidePanel");
  EXPECT_EQ(g.tenbou_n[2][3]->parent()->name(), "Canvas");
  EXPECT_FLOAT_EQ(g.premium[0]->localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(g.premium[5]->localScale.x, g.premium_scale);
  EXPECT_FLOAT_EQ(g.juni_cg[1]->localScale.x, 0.76f);
  EXPECT_FLOAT_EQ(g.juni_cg[4]->localScale.x, 0.91f);
  EXPECT_FLOAT_EQ(g.mangan_hyouji[4]->localScale.x, 1.3f);
  EXPECT_FLOAT_EQ(g.mangan_hyouji[6]->localScale.x, 0.98f);
  EXPECT_FLOAT_EQ(g.jyoken_scale, 0.62f);
  EXPECT_FLOAT_EQ(g.button_kyun_syoukyo->localScale.x, 0.62f);
  EXPECT_FLOAT_EQ(g.moto_kaisi_tonkyoku_scale, 0.88f);
  EXPECT_EQ(g.BUTTON_TEN_Y0_up, -146);
  EXPECT_EQ(g.BUTTON_TEN_Y1_up, -122);
}

// After the bindings every bound image is off, but for the title pictures and the backdrops
// left on; clones of off templates start off; the record texts are on.
TEST(BoundScene, BoundImagesStartDisabled) {
  // The settings have to be filled in before BootedGame is constructed, since it takes them in its
  // constructor. That is why this test boots its own game instead of using the fixture.
  BootSettings settings;
  settings.finalBranch = false;
  BootedGame booted(settings);
  GameController& game = booted.game;
  auto& engine = booted.engine;
  const std::set<std::string> on = {"title_back", "title_ryu",  "title_tojiru",     "title_vemolt",
                                    "yaku_back0", "yaku_back1", "yaku_back_yusyou", "cyudan_back"};
  // Collects the objects by the names the start-up looked up, so newly bound images are covered
  // without editing this test. Names that find nothing or have no image are passed over, and a
  // name looked up twice counts once.
  std::set<const GameObject*> bound;
  for (const auto& lookup : booted.boot.lookups) {
    if (GameObject* o = engine.scene.find(lookup.name); o != nullptr && o->image() != nullptr) {
      bound.insert(o);
    }
  }
  // Without a lower bound, an empty or nearly empty set would let the loop below pass having
  // checked almost nothing.
  ASSERT_GT(bound.size(), 900u);
  for (const GameObject* o : bound) {
    if (o == game.firework_object) continue;  // only hidden as a whole
    // Works both ways: an image in the list must be enabled, and one outside it must be disabled.
    EXPECT_EQ(o->image()->enabled, on.count(o->name()) != 0) << o->name();
  }
  // Samples clones from several tables, which the set above is not built to cover, as it takes one
  // object for each looked-up name.
  for (const GameObject* clone : {game.kyoku_tehai[7][3], game.fan_n[9][2], game.premium[18],
                                  game.tokuten2[6][11], game.kiroku_n[2][0]}) {
    EXPECT_FALSE(clone->image()->enabled);
    EXPECT_EQ(clone->parent()->name(), "Canvas");
  }
  for (int k = 1; k <= 29; ++k) EXPECT_TRUE(game.score_object[k]->text()->enabled);
  EXPECT_FALSE(game.firework_object->activeSelf());
}

// The scene's objects the start-up never looks up: the touch areas and the panels.
TEST(AuthoredScene, TouchAreasAreClearOfDialogsAndDecideButtons) {
  BootedGame booted;
  auto area = [&](const std::string& name) { return platform::Input::area(booted.object(name)); };
  // The x and y of a rectangle are its centre, so two overlap when the distance between centres is
  // less than half the sum of their sizes, on both axes. Doubling the distance avoids the halves.
  // Centres 100 apart with widths 120 and 80 give 200 < 200, which is false: areas that only touch
  // don't overlap.
  auto overlaps = [](platform::Rect a, platform::Rect b) {
    return std::abs(a.x - b.x) * 2 < a.width + b.width &&
           std::abs(a.y - b.y) * 2 < a.height + b.height;
  };
  // Everything the player must reach is drawn over the areas (bound later, or the overlay).
  for (const char* a : {"tehai_area0", "tehai_area1", "tehai_area2", "tehai_area3", "tehai_area4",
                        "longplace", "cancel_back"}) {
    const GameObject& touch = booted.object(a);
    for (const char* b : {"button_kakunin_dialog", "button_decide", "button_yes", "button_no",
                          "button_ten6", "osirase_back"}) {
      const GameObject& target = booted.object(b);
      // Drawing order matters only where the two areas meet, so pairs that lie apart are skipped.
      if (!overlaps(area(a), area(b))) continue;
      // Over an area only by being later in the drawing order.
      const auto roots = booted.engine.scene.roots();
      // Climbs to the topmost ancestor, because the order of the roots decides first what draws
      // over what.
      const GameObject* ra = &touch;
      while (ra->parent() != nullptr) ra = ra->parent();
      const GameObject* rb = &target;
      while (rb->parent() != nullptr) rb = rb->parent();
      // Different roots are compared by their position in the list, and a later root draws on top.
      // Both searches run over the one local list, since iterators can only be compared within the
      // same container. Under a common root, the sibling index decides instead.
      if (ra != rb) {
        EXPECT_LT(std::find(roots.begin(), roots.end(), ra),
                  std::find(roots.begin(), roots.end(), rb))
            << a << " over " << b;
      } else {
        EXPECT_LT(touch.siblingIndex(), target.siblingIndex()) << a << " over " << b;
      }
    }
  }
  // The hand row, at both of its heights, lies whole on the 720-unit-high canvas.
  for (const float y : {-332.7f, -308.7f}) {
    // The last copy of the last tile code stands in for the hand row; its image is moved to each
    // height in turn.
    GameObject& tile = *booted.game.tehaikun[37][4];
    tile.image()->rect.y = y;
    const auto r = platform::Input::area(tile);
    // The canvas is centred on zero, so its vertical limits are -360 and 360, and half the height
    // is taken from the centre to reach the lower edge. An area centred at -332.7 has 27.3 units
    // below it, so it may be at most 54.6 high.
    EXPECT_GE(r.y - r.height / 2, -360.0f) << y;
    EXPECT_LE(r.y + r.height / 2, 360.0f) << y;
  }
  // The result screens' OK and yaku-list buttons, where those screens put them, stay whole.
  for (const auto& [name, x, y] :
       {std::tuple{"button_ok", 600.0f, -163.0f}, std::tuple{"rule_yaku", 600.0f, 54.0f}}) {
    GameObject& button = booted.object(name);
    button.image()->rect.x = x;
    button.image()->rect.y = y;
    const auto r = platform::Input::area(button);
    // The right edge of the canvas is at 640. An area centred at 600 therefore fits only if it is
    // no wider than 80.
    EXPECT_LE(r.x + r.width / 2, 640.0f) << name;
  }
  // Touch targets are at least 44 units each way.
  for (const auto& lookup : booted.boot.lookups) {
    const GameObject* o = booted.engine.scene.find(lookup.name);
    // Only buttons with at least one listener count as touch targets. The order of the conditions
    // matters, as each one guards the dereference in the next.
    if (o == nullptr || o->button() == nullptr || o->button()->listenerCount() == 0) continue;
    const auto r = platform::Input::area(*o);
    EXPECT_GE(r.width, 44.0f) << o->name();
    EXPECT_GE(r.height, 44.0f) << o->name();
  }
}

}  // namespace
}  // namespace mahjong::testing
