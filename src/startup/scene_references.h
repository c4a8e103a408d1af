/*
 * Gathers the pointers through which the controller reaches the scene: single objects, one nested
 * group, material lists and tables. It has no methods and frees nothing, so the objects must stay
 * alive in the scene while the pointers are used. Single pointers start null and are filled by the
 * binding steps of GameController::Start. The row tables also need a length for their rows, which
 * AllocateObjectRows sets before the steps that bind into them. A copy of the pointers, as in a
 * saved controller, still refers to the same scene objects, so putting it back does not undo
 * changes made to those objects.
 */
#pragma once

#include "state/field_types.h"

namespace mahjong {

// A forward declaration is enough because only a pointer is kept here; code that calls the class
// needs its header, as the start-up does.
class Camera_Pivot;

// The scene objects, templates, materials and object tables the controller draws with. Start-up
// binds them once; the other subsystems only read the pointers and change the objects.
struct SceneReferences {
  // The scene objects of the challenge-series result and announcement screens.
  struct JYU {
    // The null defaults make an unbound part recognisable: a test against nullptr tells whether it
    // was found, where an uninitialised pointer would hold garbage.
    platform::GameObject* syouri = nullptr;
    platform::GameObject* win = nullptr;
    platform::GameObject* lose = nullptr;
    platform::GameObject* konkainokiroku = nullptr;
    platform::GameObject* syou = nullptr;
    platform::GameObject* saikoukiroku = nullptr;
    platform::GameObject* yonma = nullptr;
    platform::GameObject* sanma = nullptr;
    platform::GameObject* saikou = nullptr;
    platform::GameObject* sinkiroku = nullptr;
    platform::GameObject* taikyokukekka = nullptr;
    platform::GameObject* haiboku = nullptr;
    platform::GameObject* senme = nullptr;
    platform::GameObject* jyouken = nullptr;
    platform::GameObject* tensuframe = nullptr;
    platform::GameObject* frame = nullptr;
    platform::GameObject* frame2 = nullptr;
    platform::GameObject* ending = nullptr;
    platform::GameObject* jansin0 = nullptr;
    platform::GameObject* jansin1 = nullptr;
    platform::GameObject* jansin2 = nullptr;
    platform::GameObject* framy_back = nullptr;
  };

  // Each name in these lists needs its own asterisk; without it the name would declare a whole
  // GameObject instead of a pointer. Two of them, mainCamera and CameraPivotObject, are looked up
  // by tag in Start and can remain null, which the code there tests before using them.
  platform::GameObject *jyoken_frame = nullptr, *syoukakujyoken = nullptr, *genzai = nullptr,
                       *kyoun10_0 = nullptr, *kyoun_dan = nullptr, *document_youkoso0 = nullptr,
                       *document_youkoso1 = nullptr, *document_youkoso2 = nullptr,
                       *document_youkoso3 = nullptr, *document_youkoso4 = nullptr,
                       *document_fail = nullptr, *document_jyudan = nullptr, *tori1 = nullptr,
                       *tori1_r = nullptr, *tori0 = nullptr, *tori0_r = nullptr,
                       *button_kakunin_hikyun_complete = nullptr, *button_miru = nullptr,
                       *button_minai = nullptr, *gold_moji = nullptr, *rule_back = nullptr,
                       *nyumon = nullptr, *rule_online = nullptr, *rule_unshown = nullptr,
                       *rule_yaku = nullptr, *mainCamera = nullptr, *CameraPivotObject = nullptr,
                       *title_back = nullptr, *title_ryu = nullptr, *title_tojiru = nullptr,
                       *title_vemolt = nullptr, *cancel_back = nullptr,
                       *title_button_back = nullptr, *chitext_back = nullptr, *cume0 = nullptr,
                       *leftwaku = nullptr, *leftwaku_in = nullptr, *osirase_back = nullptr,
                       *record_back = nullptr, *juni_frame_yusyou = nullptr, *oukan = nullptr,
                       *juni_result = nullptr, *syoukaku_back = nullptr,
                       *syoukaku_moji_omedetou0 = nullptr, *syoukaku_moji_omedetou1 = nullptr,
                       *kyu = nullptr, *dan = nullptr, *member_frame0 = nullptr, *r_back = nullptr,
                       *yaku_back = nullptr, *yaku_back1 = nullptr, *yaku_back_yusyou = nullptr,
                       *cyudan_back = nullptr;
  // The last name of this list, sound_object, is looked up by Start itself under the name
  // "AudioSource", outside the Bind steps.
  platform::GameObject *button_kyun_syoukyo = nullptr, *button_kyun_syoukyo_yes = nullptr,
                       *button_kyun_syoukyo_no = nullptr, *button_syoukaku_tojiru = nullptr,
                       *button_firework_tojiru = nullptr, *button_torikesi = nullptr,
                       *button_decide = nullptr, *button_ok = nullptr, *button_kakunin = nullptr,
                       *button_kakunin_dialog = nullptr, *button_jyoken_kakunin = nullptr,
                       *button_siteopen = nullptr, *button_kousinsinai = nullptr,
                       *button_review_yes = nullptr, *button_review_no = nullptr,
                       *button_yes = nullptr, *button_no = nullptr, *button_record_yes = nullptr,
                       *button_record_no = nullptr, *button_syoukyo = nullptr,
                       *button_ryoukai = nullptr, *button_config_tojiru = nullptr,
                       *button_vertical_tojiru = nullptr, *kfu = nullptr, *kfan = nullptr,
                       *dtensu = nullptr, *ryukyoku_back = nullptr, *ryukyoku_moji = nullptr,
                       *button_system = nullptr, *button_tuginotaisen = nullptr,
                       *sound_object = nullptr;
  // Templates and 3D objects.
  platform::GameObject *pai_dammy = nullptr, *tehai_dammy = nullptr, *tehai_dammy_blue = nullptr,
                       *tehai_dammy_yellow = nullptr, *nokori_dammy = nullptr,
                       *tensu_dammy = nullptr, *tnsp_dammy = nullptr, *table_object = nullptr,
                       *center_object = nullptr, *center_plate_object = nullptr,
                       *center_light_object = nullptr, *center_tonkyoku = nullptr,
                       *center_tonkyoku_dammy = nullptr, *ton1 = nullptr, *ton2 = nullptr,
                       *ton3 = nullptr, *ton4 = nullptr, *nan1 = nullptr, *nan2 = nullptr,
                       *nan3 = nullptr, *nan4 = nullptr, *orasu = nullptr, *zan = nullptr,
                       *button_ten1 = nullptr, *firework_object = nullptr, *gold_towa = nullptr;
  // Taken from mainCamera by FitViewport. It stays null when no object has the camera tag or when
  // that object carries no camera, so a bound mainCamera does not guarantee a bound cam.
  platform::Camera* cam = nullptr;
  // The component found on CameraPivotObject. It is null both when the object is missing and when
  // the object lacks the component.
  Camera_Pivot* camerapivot = nullptr;
  // Members of the group are reached through this name, as in jyu.frame, so short names such as
  // win and frame cannot clash with the outer ones.
  JYU jyu{};
  // Material lists: the working lists and the faces read from the hidden templates.
  MaterialList center_tonkyoku_mats, center_tonkyoku_dammy_mats, nokori_mats, nokori_dammy_mats,
      tensu_mats, tensu_dammy_mats, tnsp_mats, tnsp_dammy_mats;

  // Tables of scene objects.
  Objects<110> model{}, compname{};
  // The number in the type is a count, so the last valid place is one less: 61 for this table.
  Objects<62> yaku{};
  Objects<50> score_object{};
  Objects<37> model_back0{}, model_back1{};
  Objects<25> jyoken{};
  Objects<21> kyoun{}, hikyun{}, kyun{};
  Objects<20> rconfig{};
  Objects<19> premium{};
  Objects<18> title_button{};
  Objects<16> fand{};
  // Out of line with the falling sizes around it: this table has 20 places, not 16 or fewer.
  Objects<20> dfan{};
  Objects<12> osirase_moji{};
  Objects<11> d_paise{}, d_paise1{};
  Objects<10> yohaku{}, docun{}, rconfig5_button{};
  Objects<9> kyoku_furo_paise{}, kyoku_furo_paise1{}, furo_paise{}, furo_paise1{}, member_cg{},
      kaisi_tonkyoku{}, plate{}, kyoku_tonkyoku{};
  Objects<8> chitext{}, rconfig100_button{};
  Objects<7> gold_n{}, record_option{}, mangan_hyouji{};
  Objects<6> cpulevel_jyoken{}, paise_dorahyouji{}, paise_dorahyouji1{}, furen{}, ryukyoku_n{},
      rconfig10_button{};
  // Names in one declaration share its size. A table that needs another place must move to a
  // declaration of that size, and loops over it must follow.
  Objects<5> kyoku_frame_waku{}, kyoku_frame_back{}, breaktime_object{}, juni_frame_waku{},
      juni_frame_back{}, juni_cg{}, taikyoku_kaisi{}, document_taikyoku{}, kaisi_frame_waku{},
      kaisi_frame_back{}, right_button{}, jyuni{}, button_config{}, kyoku_cya{}, tnsp{},
      reachbou_object{};
  Objects<4> kyoku_juni_cg{}, osirase_finger{}, record_object{}, member_frame{}, member_num{},
      rconfig0_button{}, rconfig1_button{}, rconfig2_button{}, rconfig3_button{}, rconfig4_button{},
      rconfig6_button{}, rconfig8_button{}, rconfig9_button{}, rconfig101_button{}, boxy{},
      boxy_trans{}, boxyn{}, boxyn_trans{}, juni{}, decorate{};
  Objects<3> kaihou{}, osirase_tehai{}, homebar{}, nokori{};
  Objects<2> button_sinki{}, dorahyouji_text{}, tenbou{}, kyoku_taku_button{}, hourframe{},
      kyoku_tumoho{}, kyoku_deco{};
  // Tables of rows of scene objects, by display code (0..37 or 0..38) or by place.
  ObjectRows<39> kyoku_furo_tehai{}, furo_tehai{};
  // The number counts rows; the length of a row is set at run time. AllocateObjectRows gives five
  // places to rows 1 to 37 of tehaikun, kyoku_tehai, d_tehai1, d_tehai2, dorahyouji_pai and the
  // two right-hand tables, leaving row 0 alone. The tables pai, pai_blue and pai_yellow get row 0
  // as well. It does not size tehai, tehai_blue or tehai_yellow.
  ObjectRows<38> tehaikun{}, kyoku_tehai{}, kyoku_furo_tehai_right{}, d_tehai1{}, d_tehai2{},
      furo_tehai_right{}, dorahyouji_pai{}, pai{}, tehai{}, pai_blue{}, pai_yellow{}, tehai_blue{},
      tehai_yellow{};
  // Han digits of the yaku lines 1..19 (a result holds up to 19 lines): the units image of
  // each line, and its own tens image for a line of 10 han or more.
  ObjectRows<20> fan_n{}, fan_n_tens{};
  // Equal row counts do not mean equal lengths: rows of dtensu_n have ten places, 0 to 9, and rows
  // of the four tokuten tables have twelve, 0 to 11.
  ObjectRows<7> dtensu_n{}, tokuten1{}, tokuten2{}, tokuten3{}, tokuten4{};
  // These sixteen tables are sized in one loop, rows 0 to 5 with twelve places each, so they must
  // keep the same type.
  ObjectRows<6> zougen1{}, zougen2{}, zougen3{}, zougen4{}, kensyou1{}, kensyou2{}, kensyou3{},
      kensyou4{}, tensu1{}, tensu2{}, tensu3{}, tensu4{}, uma1{}, uma2{}, uma3{}, uma4{};
  // Rows of tenbou_n have ten places and rows of tensu have eight, so an index of 8 or 9 fits only
  // the first.
  ObjectRows<5> tenbou_n{}, tensu{};
  // Rows 0 to 3 get ten places each.
  ObjectRows<4> dfu_n{}, dfan_n{};
  // Rows 0 to 2 get ten places each, again with no row left out.
  ObjectRows<3> senme_n{}, kiroku_n{}, saikoukiroku_n{};
};

}  // namespace mahjong
