/*
 * Builds a two-way lookup between controller field names and the scene objects they hold.
 * screenNames walks a fixed list of fields; single objects go straight to add, while tables pass
 * through addTable, which makes one indexed name per entry. Both routes fill the same two maps, so
 * a name found from an object can be used to find that object again. A field can be looked up only
 * if it is in the list.
 */
#include "screens/screen_names.h"

namespace mahjong::screens {

namespace {

// Unbound fields are left out, so a lookup of their name finds nothing. emplace keeps the first
// entry for a key: an object held by two listed fields is found under both names, but its reverse
// name is that of the field listed first.
void add(ScreenNames& out, const std::string& name, platform::GameObject* object) {
  if (object == nullptr) return;
  out.objects.emplace(name, object);
  out.names.emplace(object, name);
}

// Entries keep their real index even when earlier ones are null and skipped, so title_button[9] is
// the same element in the script and in the code.
template <std::size_t N>
void addTable(ScreenNames& out, const char* field, const Objects<N>& table) {
  for (std::size_t i = 0; i < N; ++i) {
    add(out, std::string(field) + "[" + std::to_string(i) + "]", table[i]);
  }
}

}  // namespace

// The result is a snapshot holding plain pointers it does not own. Build it again after fields are
// bound to other objects.
ScreenNames screenNames(const GameController& g) {
  ScreenNames out;
// The # operator turns the field's identifier into the text of the name, so renaming a field in
// the controller also changes the name that scripts must use.
#define MAHJONG_TABLE(field) addTable(out, #field, g.field)
#define MAHJONG_ONE(field) add(out, #field, g.field)
  MAHJONG_TABLE(title_button);
  MAHJONG_TABLE(right_button);
  MAHJONG_TABLE(button_config);
  MAHJONG_TABLE(yohaku);
  MAHJONG_TABLE(rconfig);
  MAHJONG_TABLE(rconfig0_button);
  MAHJONG_TABLE(rconfig1_button);
  MAHJONG_TABLE(rconfig2_button);
  MAHJONG_TABLE(rconfig3_button);
  MAHJONG_TABLE(rconfig5_button);
  MAHJONG_TABLE(rconfig6_button);
  MAHJONG_TABLE(rconfig8_button);
  MAHJONG_TABLE(rconfig9_button);
  MAHJONG_TABLE(rconfig10_button);
  MAHJONG_TABLE(rconfig100_button);
  MAHJONG_TABLE(rconfig101_button);
  MAHJONG_TABLE(record_option);
  MAHJONG_TABLE(record_object);
  MAHJONG_TABLE(model);
  MAHJONG_TABLE(model_back0);
  MAHJONG_TABLE(premium);
  MAHJONG_TABLE(member_cg);
  MAHJONG_TABLE(member_frame);
  MAHJONG_TABLE(member_num);
  MAHJONG_TABLE(document_taikyoku);
  MAHJONG_TABLE(osirase_moji);
  MAHJONG_TABLE(docun);
  MAHJONG_TABLE(osirase_finger);
  MAHJONG_TABLE(kyoku_taku_button);
  MAHJONG_TABLE(button_sinki);
  MAHJONG_TABLE(hikyun);
  MAHJONG_TABLE(homebar);
  MAHJONG_TABLE(gold_n);
  MAHJONG_TABLE(paise_dorahyouji);
  MAHJONG_TABLE(paise_dorahyouji1);
  MAHJONG_TABLE(furo_paise);
  MAHJONG_TABLE(furo_paise1);
  MAHJONG_TABLE(kaihou);
  MAHJONG_TABLE(decorate);
  MAHJONG_ONE(title_back);
  MAHJONG_ONE(title_ryu);
  MAHJONG_ONE(title_vemolt);
  MAHJONG_ONE(title_tojiru);
  MAHJONG_ONE(title_button_back);
  MAHJONG_ONE(nyumon);
  MAHJONG_ONE(rule_yaku);
  MAHJONG_ONE(rule_back);
  MAHJONG_ONE(rule_online);
  MAHJONG_ONE(rule_unshown);
  MAHJONG_ONE(r_back);
  MAHJONG_ONE(cyudan_back);
  MAHJONG_ONE(cancel_back);
  MAHJONG_ONE(osirase_back);
  MAHJONG_ONE(record_back);
  MAHJONG_ONE(member_frame0);
  MAHJONG_ONE(document_fail);
  MAHJONG_ONE(cume0);
  MAHJONG_ONE(button_ok);
  MAHJONG_ONE(button_kakunin);
  MAHJONG_ONE(button_kakunin_dialog);
  MAHJONG_ONE(button_decide);
  MAHJONG_ONE(button_torikesi);
  MAHJONG_ONE(button_yes);
  MAHJONG_ONE(button_no);
  MAHJONG_ONE(button_ryoukai);
  MAHJONG_ONE(button_record_yes);
  MAHJONG_ONE(button_record_no);
  MAHJONG_ONE(button_syoukyo);
  MAHJONG_ONE(button_siteopen);
  MAHJONG_ONE(button_kousinsinai);
  MAHJONG_ONE(button_review_yes);
  MAHJONG_ONE(button_review_no);
  MAHJONG_ONE(button_miru);
  MAHJONG_ONE(button_minai);
  MAHJONG_ONE(button_config_tojiru);
  MAHJONG_ONE(button_vertical_tojiru);
  MAHJONG_ONE(button_kyun_syoukyo);
  MAHJONG_ONE(button_kyun_syoukyo_yes);
  MAHJONG_ONE(button_kyun_syoukyo_no);
  MAHJONG_ONE(button_firework_tojiru);
  MAHJONG_ONE(button_jyoken_kakunin);
  MAHJONG_ONE(button_syoukaku_tojiru);
  MAHJONG_ONE(button_tuginotaisen);
  MAHJONG_ONE(button_kakunin_hikyun_complete);
#undef MAHJONG_TABLE
#undef MAHJONG_ONE
  return out;
}

}  // namespace mahjong::screens
