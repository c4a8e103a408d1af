#include "platform/ads_card.h"

#include <cmath>

#include "platform/scene/scene.h"

namespace platform {

namespace {

const Color kBackdrop{0.05f, 0.22f, 0.14f, 0.96f};
const Color kPanel{0.93f, 0.90f, 0.80f, 1.0f};
const Color kInk{0.12f, 0.10f, 0.08f, 1.0f};
const Color kButton{0.72f, 0.18f, 0.14f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The close button's middle, below the countdown. A picture stands at its rect's place on the
// canvas, a text without one at its objects' positions: the button sets both the same.
constexpr float kCloseY = -170.0f;

GameObject& makeText(Scene& scene, GameObject& parent, const char* name, float y, int size) {
  GameObject& object = scene.create(name, &parent);
  object.localPosition = {0.0f, y, 0.0f};
  Text& text = object.addText();
  text.color = kInk;
  text.fontSize = size;
  return object;
}

}  // namespace

const std::vector<std::string>& CardAds::tips() {
  static const std::vector<std::string> list = {
      "リーチ後に和了ると、裏ドラがめくられます。",
      "自分の捨て牌にある牌では、ロン和了できません（フリテン）。",
      "一発：リーチから一巡のうちに和了ると一翻つきます。",
      "鳴いた手でもタンヤオがつくかどうかは、ルール設定で選べます。",
      "三人打ちでは萬子の2から8を抜き、チーはできません。",
      "段級位戦では、段位ごとの条件と順位で昇級します。",
      "挑戦者シリーズでは、持ち点1500点から対局します。",
      "ドラ表示牌の次の牌がドラです。",
      "親の和了は子の1.5倍の点数になります。",
      "九種九牌：配牌に么九牌が九種類以上あれば流局にできます。",
  };
  return list;
}

std::string CardAds::testUnitId(AdKind kind) const {
  return std::string("card-test-") + adKindName(kind);
}

const std::string& CardAds::tip() const {
  static const std::string none;
  return tip_ ? tip_->text()->text : none;
}

const std::string& CardAds::countdown() const {
  static const std::string none;
  return count_ ? count_->text()->text : none;
}

void CardAds::onLoad(Ad& ad) {
  raise(ad, AdEvent::Loaded, loadSeconds);
}

void CardAds::build() {
  card_ = &scene_.create("ad_card");
  Image& back = card_->addImage();
  back.rect = Rect{0.0f, 0.0f, 1280.0f, 720.0f};
  back.color = kBackdrop;
  GameObject& panel = scene_.create("ad_card_panel", card_);
  Image& panelImage = panel.addImage();
  panelImage.rect = Rect{0.0f, 0.0f, 900.0f, 440.0f};
  panelImage.color = kPanel;
  panelImage.raycastTarget = false;
  makeText(scene_, *card_, "ad_card_heading", 150.0f, 40).text()->text = "ひとくちメモ";
  tip_ = &makeText(scene_, *card_, "ad_card_tip", 20.0f, 30);
  count_ = &makeText(scene_, *card_, "ad_card_count", -100.0f, 26);
  close_ = &scene_.create("ad_card_close", card_);
  Image& button = close_->addImage();
  button.rect = Rect{0.0f, kCloseY, 220.0f, 70.0f};
  button.color = kButton;
  close_->addButton().addListener([this] { close(); });
  // The label takes no touch of its own: a tap on it is a tap on the button under it.
  GameObject& label = makeText(scene_, *close_, "ad_card_close_label", kCloseY, 30);
  label.text()->text = "閉じる";
  label.text()->color = kWhite;
}

void CardAds::onShow(Ad& ad) {
  if (current_ != nullptr) {  // one card at a time
    raise(ad, AdEvent::FailedToShow, 0.0, AdError{2, "another ad is on screen", "card busy"});
    return;
  }
  if (card_ == nullptr) build();
  current_ = &ad;
  rewarded_ = ad.kind() == AdKind::Rewarded;
  double seconds = rewarded_ ? rewardedSeconds : interstitialSeconds;
  secondsLeft_ = static_cast<int>(std::ceil(seconds));
  tip_->text()->text = tips()[nextTip_ % tips().size()];
  ++nextTip_;
  // The card is a root made after the game's scene, so it is drawn over everything and
  // takes every tap while it shows.
  card_->setActive(true);
  close_->setActive(rewarded_);
  count_->text()->text = rewarded_
                             ? "最後まで見ると報酬がもらえます: " + std::to_string(secondsLeft_)
                             : std::to_string(secondsLeft_);
  raise(ad, AdEvent::Opened);
  timer_ = routines().startRepeating(1.0, 1.0, [this] { tick(); });
}

void CardAds::tick() {
  if (current_ == nullptr) return;
  --secondsLeft_;
  if (secondsLeft_ > 0) {
    count_->text()->text = rewarded_
                               ? "最後まで見ると報酬がもらえます: " + std::to_string(secondsLeft_)
                               : std::to_string(secondsLeft_);
    return;
  }
  routines().stop(timer_);
  if (rewarded_) {
    count_->text()->text = "報酬を獲得しました";
    raise(*current_, AdEvent::RewardEarned);
  } else {
    count_->text()->text = "";
  }
  close_->setActive(true);
}

void CardAds::close() {
  if (current_ == nullptr) return;
  routines().stop(timer_);
  card_->setActive(false);
  Ad* ad = current_;
  current_ = nullptr;
  raise(*ad, AdEvent::Closed);
}

void CardAds::onDestroy(Ad& ad) {
  if (current_ != &ad) return;
  routines().stop(timer_);
  card_->setActive(false);
  current_ = nullptr;
}

}  // namespace platform
