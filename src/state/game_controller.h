#pragma once

// The game's one controller component. Every piece of game state lives in the field blocks it
// derives from, each in the folder of the subsystem that owns it, under its own name; each
// subsystem is a group of its member functions, declared in the sections of the class and
// defined in the folder of that subsystem.
//
// Index conventions: arrays indexed by a seat (1..4), a view seat (1..4), a hand slot (1..14),
// a tile code (1..37), a wall position (1..136) or a river position (1..30) are one larger than
// needed and used from index 1; arrays indexed by the 0-based seat index have four entries.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/computer_player_state.h"
#include "client/client_state.h"
#include "host/host_state.h"
#include "platform/platform.h"
#include "presentation/fade_ends.h"
#include "presentation/layout_constants.h"
#include "presentation/presentation_state.h"
#include "results/result_handovers.h"
#include "rules/rule_tables.h"
#include "rules/scoring_workspace.h"
#include "screens/ad_state.h"
#include "screens/screen_state.h"
#include "startup/record_bindings.h"
#include "startup/scene_references.h"
#include "startup/startup_state.h"
#include "state/codes.h"
#include "state/field_types.h"
#include "state/routine_handles.h"
#include "state/shared_scratch.h"
#include "state/tiles.h"

namespace mahjong {

class Camera_Pivot;
class SeatDecider;
struct WinQuery;
struct WinVerdict;
namespace startup {
class Binder;
struct ListenerRecord;
}  // namespace startup

// Which payment a point table gives.
enum class PointKind {
  RonNonDealer,       // HY: what the discarder pays a non-dealer winner
  RonDealer,          // HO: what the discarder pays the dealer
  TsumoDealer,        // IO: what each other player pays the dealer on a self-draw
  TsumoNonDealerKo,   // IY, even entries: what each non-dealer pays a non-dealer's self-draw
  TsumoNonDealerOya,  // IY, odd entries: what the dealer pays a non-dealer's self-draw
};

class GameController : public platform::Behaviour,
                       public LayoutConstants,
                       public FadeEnds,
                       public ResultHandovers,
                       public SceneReferences,
                       public RoutineHandles,
                       public AdState,
                       public SharedScratch,
                       public RecordBindings,
                       public PresentationState,
                       public ScreenState,
                       public ClientState,
                       public ComputerPlayerState,
                       public RuleTables,
                       public ScoringWorkspace,
                       public HostState,
                       public StartupState {
 public:
  // ---------------------------------------------------------------------------------------
  // Construction, wake and the state's own services (state/)
  // ---------------------------------------------------------------------------------------

  // Sets every constructor value, sizes every array, fills the rule tables and sets the
  // screen ids. Touches nothing outside the controller.
  explicit GameController(platform::Platform& engine);
  ~GameController() override;
  GameController& operator=(const GameController&) = delete;

  // Registers this controller as the static instance when none is registered yet.
  void Awake();

  // The first sprite named `spriteName` in the resource file `fileName`, or nothing.
  std::optional<platform::Sprite> GetSprite(const std::string& fileName,
                                            const std::string& spriteName) const;

  // Row of the point tables for a rounded fu: 1..10 for 20..110 fu, 25 for the 25-fu
  // (seven pairs) tables, 0 for any other value (such a hand is worth nothing).
  static int pointRow(int roundedFu);
  // An entry of the point tables. `row` as pointRow gives, or 50 for the yakuman tables, where
  // `han` is the yakuman count instead. A han above the tables' end takes the last entry (a
  // counted yakuman); a yakuman count above the tables' end pays by the same linear rule.
  // Row 0, an unknown row or a negative han gives 0.
  int pointEntry(PointKind kind, int row, int han) const;

  // The engine this controller runs on: scene, routines, frame, store, log and random streams.
  platform::Platform& engine;

  // The first controller that woke.
  static inline GameController* instance_GameController = nullptr;
  // The background camera, created once by start-up.
  static inline platform::Camera* _backgroundCamera = nullptr;
  // The same static under the name the camera set-up uses.
  static inline platform::Camera*& backgroundCamera = _backgroundCamera;

  // ---------------------------------------------------------------------------------------
  // Named constants
  // ---------------------------------------------------------------------------------------

  // Yaku ids (51 is not used).
  static constexpr int YAKU_REACH = 1;
  static constexpr int YAKU_DOUBLE_REACH = 2;
  static constexpr int YAKU_IPPATU = 3;
  static constexpr int YAKU_TON = 4;
  static constexpr int YAKU_DOUBLE_TON = 5;
  static constexpr int YAKU_NAN = 6;
  static constexpr int YAKU_DOUBLE_NAN = 7;
  static constexpr int YAKU_SYA = 8;
  static constexpr int YAKU_DOUBLE_SYA = 9;
  static constexpr int YAKU_PEI = 10;
  static constexpr int YAKU_DOUBLE_PEI = 11;
  static constexpr int YAKU_HAKU = 12;
  static constexpr int YAKU_HATU = 13;
  static constexpr int YAKU_TYUN = 14;
  static constexpr int YAKU_PINFU = 15;
  static constexpr int YAKU_TANYAO = 16;
  static constexpr int YAKU_IPEKO = 17;
  static constexpr int YAKU_3SYOKU = 18;
  static constexpr int YAKU_IKKITUUKAN = 19;
  static constexpr int YAKU_TOITOI = 20;
  static constexpr int YAKU_TITOITU = 21;
  static constexpr int YAKU_CHANTA = 22;
  static constexpr int YAKU_JYUNCYAN = 23;
  static constexpr int YAKU_RYANPEIKOU = 24;
  static constexpr int YAKU_HONITU = 25;
  static constexpr int YAKU_TINITU = 26;
  static constexpr int YAKU_HAITEITUMO = 27;
  static constexpr int YAKU_HOUTEIRON = 28;
  static constexpr int YAKU_CYANKAN = 29;
  static constexpr int YAKU_RINSYANKAIHOU = 30;
  static constexpr int YAKU_3SYOKUDOUKOU = 31;
  static constexpr int YAKU_3ANKO = 32;
  static constexpr int YAKU_3KANTU = 33;
  static constexpr int YAKU_SYOU3GEN = 34;
  static constexpr int YAKU_HONROUTOU = 35;
  static constexpr int YAKU_DAI3GEN = 36;
  static constexpr int YAKU_KOKUSIMUSOU = 37;
  static constexpr int YAKU_KOKUSI_13MEN = 38;
  static constexpr int YAKU_4ANKO = 39;
  static constexpr int YAKU_4ANKO_TANKI = 40;
  static constexpr int YAKU_DAI4SI = 41;
  static constexpr int YAKU_SYOU4SI = 42;
  static constexpr int YAKU_TUISO = 43;
  static constexpr int YAKU_RYUISO = 44;
  static constexpr int YAKU_TINROUTOU = 45;
  static constexpr int YAKU_TYUURENPOTOU = 46;
  static constexpr int YAKU_4KANTU = 47;
  static constexpr int YAKU_TENHOU = 48;
  static constexpr int YAKU_TIHOU = 49;
  static constexpr int YAKU_DAISYARIN = 50;
  static constexpr int YAKU_RENHOU = 52;
  static constexpr int YAKU_NAGASI_MANGAN = 53;
  static constexpr int YAKU_DORA = 54;
  static constexpr int YAKU_TYUURENPOTOU_9MEN = 55;
  static constexpr int YAKU_TUMO = 56;

  // Limit classes.
  static constexpr int TENSUU_NORMAL = 0;
  static constexpr int TENSUU_MANGAN = 1;
  static constexpr int TENSUU_HANEMAN = 2;
  static constexpr int TENSUU_BAIMAN = 3;
  static constexpr int TENSUU_3BAIMAN = 4;
  static constexpr int TENSUU_YAKUMAN = 5;
  static constexpr int TENSUU_DOUBLE_YAKUMAN = 6;
  static constexpr int TENSUU_KAZOE_YAKUMAN = 7;

  // What the host asks a computer player, and what it answers.
  static constexpr int T_SUTEPAI = 0;
  static constexpr int T_ACTION = 1;
  static constexpr int T_KAN = 2;
  static constexpr int A_CANCEL = 0;
  static constexpr int A_CHI = 1;
  static constexpr int A_PON = 2;
  static constexpr int A_RON = 6;
  static constexpr int A_TUMO = 7;

  // Sizes.
  static constexpr int PLAYER_MAX = 4;
  static constexpr int TEHAI_MAX = 14;
  static constexpr int FURO_MAX = 4;
  static constexpr int DORA_MAX = 5;
  static constexpr int MACHIPAI_MAX = 13;
  static constexpr int SUTEPAI_MAX = 30;
  static constexpr int ACTION_MAX = 8;
  static constexpr int JONGRULE_MAX = 20;
  static constexpr int YAKU_MAX = 200;
  static constexpr int KIKENPAI_MAX = 37;
  static constexpr int MODEL_MAX = 36;
  static constexpr int TEYAKU_MAX = 61;
  static constexpr int YAKU_N_MAX = 16;
  static constexpr int FANFU_N_MAX = 4;
  static constexpr int TENSU_N_MAX = 7;
  static constexpr int RYUKYOKU_MAX = 6;
  static constexpr int MANGAN_NAME_MAX = 8;
  static constexpr int CHAR_ACT_SITUATION_MAX = 34;
  static constexpr int TITLE_BUTTON_MAX = 12;
  static constexpr int TITLE_BUTTUN_MAX = 14;
  static constexpr int JYU_MAX = 7;

  // Screen geometry: the design canvas and screen pixels per world unit.
  static constexpr int BaseScreenWidth = 1600;
  static constexpr int BaseScreenHeight = 900;
  static constexpr float PixelToUnits = 100.0f;

  // Class-wide codes, set once before first use.
  static inline const int MODE_DANKYUISEN = 1;
  static inline const int MODE_JIYUTAIKYOKU = 2;
  static inline const int MODE_SASIUMASEN = 3;
  static inline const int MODE_RASUMAESEN = 4;
  static inline const int MODE_1500 = 6;  // no mode selection sets it
  static inline const int PROCESS_MAHJONG = 2;
  static inline const int PROCESS_CHIE_SELECT = 3;
  static inline const int D_TITLE = 1;
  static inline const int D_TITLE_STEP = 2;
  static inline const int D_MENU = 5;
  static inline const int D_JONG = 6;
  static inline const int D_TITLESUB_SENSEKI = 8;
  static inline const int GAME_HITORINORMAL = 0;
  static inline const int GAME_HITORIOPEN = 1;
  static inline const int GAME_REVIEW = 2;
  static inline const int MAJONG_NO_INPUT = 0;
  static inline const int MAJONG_SUTEPAI = 1;
  static inline const int MAJONG_SUTEPAI_WITH_REACH = 2;
  static inline const int MAJONG_CHIE = 4;
  static inline const int MAJONG_PON = 5;
  static inline const int MAJONG_KAN = 6;
  static inline const int MAJONG_AGARI = 7;
  static inline const int MAJONG_RYU = 8;
  static inline const int MAJONG_CANCEL = 9;

  // =========================================================================================
  // Operations. Each subsystem declares its member functions in its own section below.
  // =========================================================================================

  // ---- Operations: hand evaluation and scoring (rules/) ----
  // Tile counts, the all-melds test and the meld recorders (tile_counts.cpp).
  void mQUICK(int fe);
  int TENP_ROUTINE(int comp);
  void M_KOTU();
  void P_KOTU();
  void S_KOTU();
  void M_SYUNTU();
  void P_SYUNTU();
  void S_SYUNTU();
  void M_KOTU1();
  void P_KOTU1();
  void S_KOTU1();
  void mmunfu(int D);
  int ZENYOMI(int fromun);
  // Tenpai and wait lists, host and client (waits.cpp).
  void mNANIMACHI(int where, int from_routine);
  int CHITOI_TENNP_ROUTINE();
  void pMACHI();
  void ntTEN1();
  void ntCHITOI();
  // The riichi and kan checks (riichi_kan_checks.cpp).
  int pREACHCHECK();
  int ntKNCHECK();
  int ntDEKI();
  int mDEKI(int compu, int WHER);
  int mDEKIKUN(int compu, int WHER);
  // The two entries of the scoring passes (win_check.cpp, rules/win_check.h). checkWin: the
  // check pass the host runs before it offers or accepts a win; nothing is paid. settleWin:
  // the settling pass, which counts the win, lists its yaku and pays it (an invalid win as a
  // penalty) into winner entry nhoura of the hand result.
  WinVerdict checkWin(const WinQuery& win);
  WinVerdict settleWin(const WinQuery& win);
  // Reading a winning hand (win_reading.cpp).
  void mRHRH10();
  void mYAKU1(int HCK);
  void mYAKU11();
  // Seven pairs and thirteen orphans (special_hands.cpp).
  void mYAKU2(int HCK, int chi);
  // Yaku, han and fu of a standard reading (yaku.cpp).
  void mYAKU();
  // The steps of mYAKU, in order (rules/yaku.cpp).
  void yakuFuritenOnRon(int seat);
  void yakuYakuman(int seat, bool open, int triplets, bool green, bool honoursOnly);
  void yakuOrdinary(int seat, bool open, int triplets, bool simplesOnly);
  void yakuDora(int seat);
  void yakuPairAndWaitFu(int seat, bool open);
  // The end of the run: in the comparison mode (PHCK) the candidate's han and fu, else the
  // verdict and, when settling, the payment.
  void yakuEnd();
  void mCHUCHU();
  // Points, limit classes, payments and the mangan test (points.cpp).
  void mWMOJHA();
  int mfufu();
  void mURADORAMAN();
  void mHOUJYUKETTEI();
  void MANGANIJYOU_CHECK();

  // One way of reading a standard winning hand: the split of each suit (the honours and the
  // called melds have only one) and the set that the winning tile completes.
  struct SetReading {
    int pair = 0;  // the pair's tile code
    // [suit][digit]: 1 for a concealed triplet; [suit][start digit]: concealed runs. Left
    // uninitialised, so that a list of readings costs nothing to create; listReadings fills them.
    std::array<std::array<std::uint8_t, 10>, 3> triplets;
    std::array<std::array<std::uint8_t, 10>, 3> runs;
    int winSet = 0;    // 0 the pair, 1 a triplet, 2 a run, 3 every set holding the winning tile
    int winStart = 0;  // the winning run's first tile code
  };
  static constexpr int kReadingCapacity = 32;  // far more than any hand has
  // Every reading of the concealed hand in Q with the pair `pair` already taken out, added
  // from out[count]; returns the new count.
  int listReadings(int pair, std::array<SetReading, kReadingCapacity>& out, int count);
  // The winner's called melds (from the host's meld tables): tile code and kind (0 chi by its
  // lowest tile, 1 pon, 2 open or added kan, 3 concealed kan).
  struct CalledMelds {
    int count = 0;
    std::array<std::array<int, 2>, 4> meld{};
  };
  CalledMelds winnerMelds() const;
  // Records one reading, the honours and the called melds, and runs the yaku count on it.
  void countReading(const SetReading& reading);
  void countReading(const SetReading& reading, const CalledMelds& melds);
  // The hand's value as the points routine computes it for a valid win, from fan, fu,
  // yakuman, Tumo and KOY.
  int winValue();
  // Marks the win under evaluation as no win at all (its tiles do not form a winning hand).
  void notAWin();

  // ---- Operations: host match flow (host/) ----
  // Hand-over between referee and player view, and the pacing routines. Each ontimer_
  // operation starts its timed routine: it keeps the handle in its timer_ field and sets the
  // field's _on flag; the routine waits, stops itself, clears the flag and takes its step.
  void ClientReceive(int type);
  void Hostreceive(int msgtype);
  void ontimer_network();
  void ontimer_oumsg();
  void ontimer_mwho();
  void ontimer_kanoutou();
  void ontimer_action();
  void ontimer_pChange1();
  void ontimer_pChange2();
  void ontimer_pChange3();
  void ontimer_pChange4();
  void stop_ontimer_action(platform::RoutineHandle handle);
  void ontimer_tkyokun();
  SeatDecider& deciderFor(int seat);
  // Turn controller, draws and self-draw checks, call offers.
  void MCONTROL();
  // The steps of MCONTROL, in order (host/host_turn.cpp).
  bool mcontrolAnswerGate();
  bool mcontrolParkedAction();
  void mcontrolTurnRecord();
  void mcontrolTakeDiscard(bool riichi, int xmSlot);
  void mcontrolCallOffers();
  void mcontrolRiichiStickAndDrawnTest(bool riichi);
  void mcontrolNextDraw();
  void mcontrolNotice();
  int MOROUTINE(int n, int from);
  int MOHO(int n);
  void MOHOCHECK_ROUTINE();
  void KNCHECK_ROUTINE();
  void mPONCHIE(int mHO, int goro1);
  // Match and hand set-up, wall and deal.
  void InitGame();
  void mZERO();
  void mKYOKUINIT();
  void Zeromemory_host(int msgtype);
  void Pcompu_ROUTIN();
  void mYMYM();
  void mSENTAKU();
  // Match opening and hand start (timed routines, started as above).
  void ontimer_kakuninclick(int kind);
  void ontimer_taikyoku_kaisi();
  void ontimer_sasiumasen_kaisi();
  void ontimer_kaisi_tonkyoku();
  void ontimer_start();
  void hostShowOpeningSeats(bool series);
  void hostOpeningCommon();
  // Call resolution, wins, drawn hands, meld application.
  int MWHO(int moho);
  // The steps of MWHO, in order (host/host_calls.cpp).
  void mwhoKanReady(int from);
  void mwhoCheckWinAnswer(int from, bool selfDraw);
  bool mwhoAllAnswered(int code, int from, bool selfDraw);
  void mwhoChooseCall();
  int mwhoPriority(int& caller);
  bool mwhoNobodyCalls();
  void mwhoApplyCall();
  void mwhoWin();
  void FNKIND(int coro1, int coro5, int chiekind);
  void WHICHFROM(int coro1, int coro5);
  void HOURAPERIOD();
  void RONKETTEI();
  void TEHAIJYOUKYOU();
  int RYPERIOD(int ponchiecheck_go);
  void RYROUTINE(int ryukyokun);
  int Nmngn();
  void mRyukyoku(int ryukyokun);
  void INFRECHECK(int NKKind);
  void mPOINT_E(int NKKind);
  int OUNIT(int p, int f);
  // Hand end, round advance, ranking and settlement.
  void KYOKUKOUSIN(int n);
  void mKYOU();
  void yk1_change();
  void JYUNIWO();
  void ontimer_syusi_kakunin_click();
  int JUNIKETTEI(int Option);

  // ---- Operations: computer players (ai/) ----
  // The game's own decision of computer seat `seat` for `task` (what SeatDecider::decide
  // asks; seat 1 too, for a policy that plays it as a computer player). A call decision
  // answers for that seat alone: the call routine sees only its row of PLAYER_action.
  void computerDecide(int task, int seat);
  // The view of the table and the work copy of one decision.
  void COMPUTER_JYOUKYOU(int hiton);
  void INITIALIZE_COMP();
  void INITIALIZE_YK();
  void COMPUTER_SIKOU_HENSU_COPY_ROUTINE(int furo_routine);
  void RE_FUROED_ROUTINE();
  int DORAKE(int hoku);
  // The decision routine and the discard suggestion.
  void COMPUTER_SIKOU_ROUTINE();
  int pLOGI(int hiton, int mokind, int navigation);
  // Tile values, decomposition, discard candidates and the first discard choice.
  void COMPUTER_SIKOU_DECOMPOSITION_ROUTINE_LEVEL5();
  void COMPUTER_SIKOU_IISYAN_PREPARE(int kenn, int y1, int y2, int y3, int y4, int y5, int y6);
  void ISYAN_PREPARE_p(int kenn, int y1, int y2, int y3, int y4, int y5, int y6, int y7);
  // Tenpai test, seven pairs and thirteen orphans.
  int COMPUTER_SIKOU_TENNP_ROUTINE();
  void COMPUTER_SIKOU_TENNPAI_ROUTINE();
  int COMPUTER_SIKOU_CHITOI_TENNP_ROUTINE();
  // Yaku estimate.
  int COMPUTER_SIKOU_YAKU_PREPARE1();  // 1 when the split held and the estimate ran
  int COMPUTER_SIKOU_YAKU_PREPARE2();
  void COMPUTER_SIKOU_YAKU_ROUTINE1();
  void COMPUTER_SIKOU_YAKU_ROUTINE2(int tennpai);
  // Expected values and the riichi choice, the one-suit and seven-pairs plans, safety marks and
  // the defence, call answers and the concealed kan.
  void COMPUTER_SIKOU_TENNPAI_KITAICHI();
  // Its steps (tenpai_expectation.cpp): the waits valued, the rows weighed, the discard chosen
  // with its tie-breaks, the silent choice and whether a call is acceptable.
  void tenpaiValueWaits();
  void tenpaiEstimateWait(int r, int c);
  void tenpaiWeighRows();
  int tenpaiChooseDiscard();
  void tenpaiTakeRow(int r);
  int tenpaiTieNearerEnd(int chosen, int best, int weight);
  void tenpaiTieBySuji();
  bool tenpaiStaysSilent(int chosen);
  void tenpaiCallAcceptable(int chosen);
  void COMPUTER_SIKOU_REACH_ROUTINE();
  void COMPUTER_SIKOU_IISYANTEN_KITAICHI_ROUTINE();
  // Its steps after the search (one_away_expectation.cpp): the bonus toward the suit's ends, the
  // choice of the best, the position bonus and the tie-break by the decomposition's order.
  void oneAwayEndBonus();
  bool oneAwayTakeBest();
  void oneAwayPositionBonus(bool thin);
  void oneAwayTieByDecomposition();
  void COMPUTER_SIKOU_CHINITU_ROUTINE();
  void COMPUTER_SIKOU_CHITOI_ROUTINE();
  void COMPUTER_SIKOU_SUJI_ROUTIN();
  void COMPUTER_SIKOU_DEFENCE_ROUTINE();
  int IKUYON();
  void COMPUTER_SIKOU_FURO_ROUTINE();
  int KNCHECK();
  // The concealed-kan judgement for `player` (1..4) after its draw: the tile to make a kan
  // of, or 0. Parks nothing; KNCHECK parks what it accepts for the drawing seat MU_FF.
  int computerConcealedKan(int player);
  // The call routine's input: the table and the discard on offer, and the hand of one seat
  // index with the dora it holds.
  void callDiscardView();
  void callerView(int seatIndex);
  // The computer players' answer for `player` (1..4) to the calls `offers` (PLAYER_action's
  // columns) on the discard on offer, for a seat the host does not ask (seat 1): A_CANCEL,
  // A_CHI with the shape (CHI_*) in `chiShape`, A_PON or A_RON. The call block the host
  // reads stays as it was.
  int computerCallAnswer(int player, const Ints<8>& offers, int& chiShape);

  // ---- Operations: player client and touch input (client/) ----
  // The client's handler of a host message of kind `kind` (what SeatDecider::receive does).
  void clientHandleMessage(int kind);
  // The host's messages applied to the table model. Each ontimer_ / timer_ / pairefreshen
  // starter keeps its routine's handle in its field and sets the field's _on flag.
  // Per-hand reset and seat mapping.
  void pZERO();
  int ntCUNIT(int N);
  void ntQUICK(int n);
  // Hand start and the deal.
  void pMFIRST();
  int pDORA_KIME(int D);
  void timer_haipaikun();
  void pPOINT_J();
  // Turn notices: the discard, the call blink and the riichi stick.
  void pMCONTROL();
  void ontimer_nkgon();
  void ontimer_reachbou_sound();
  // The next draw and the human's turn.
  int pHOMOHYOUJI(int hnumber, int fromtimer);
  void ontimer_homo();
  void ontimer_mousepoint();
  void speedkun_routine();
  void ontimer_reach();
  // Call results, the pause step, and the river a called tile came from.
  void pMWHO();
  void pChangedWait();
  int WHEREFROM(int n);
  // Hand result, the end-of-hand reveal and the match's gold.
  void KYOKUROUTINE();
  void goldn_();
  // Hand re-sort after a discard.
  void pairefreshen1();
  void pairefreshen2();
  void pairefreshen3();
  void pairefreshen4();
  void timer_pairefresh_routine(int dore);
  void ontimer_pairefresh(float limit);
  void ontimer_kiru(float limit);
  // Touch input: the hand row, the action panel and its buttons, the chi and kan choice.
  void Mousedown(int k, int u);
  void Mouseup(int k, int u);
  void pKOUHAN();
  void MyOnClick(int k, int u);
  void Hittag_routine(const std::string& tag);
  void Tentou_routine();
  void button_disable();
  void CENTER_TEXT(int kind);
  void CENTER_TEXT_KESI();
  void button_click_ten0();
  void button_click_ten1();
  void button_click_ten2();
  void button_click_ten3();
  void button_click_ten4();
  void button_click_ten5();
  void button_click_ten6();
  void button_click_ten7();
  void button_click_ten8();
  void cancel_routine();
  void cancel_back_click();
  void button_click_longplace();
  void button_click_tehai0();
  // The touch areas around the hand (0 hides the panel, 1..4 lay it out again); they wait
  // while a choice or a call question is open.
  void button_click_tehai(int area);
  void FUKUCHIE(int kind);
  void cinopai_routine();

  // ---- Operations: start-up and scene binding (startup/) ----
  // The start-up: runs once when the scene starts and brings the game to the title (or, with
  // the developer switch tocyu, to an automatic match). Every object it binds is looked up
  // through `binder`, which reports what the scene lacks instead of failing on it.
  void Start();
  // Saved settings read at start, each checked against the range the game can use.
  void LoadSavedSettings();
  // The web view's page-loaded callback and the ads' initialisation callback.
  void CallOnLoaded(const std::string& msg);
  // A page the web view cannot show: the backdrop names its file (see webrule_hyouji).
  void CallOnPageFailed(const std::string& file, const std::string& why);
  void OnAdsInitialized(int status);
  // Screen mapping: the position unchanged; the 16:9 draw area of a screen.
  platform::Vec2 ScreenPosToDrawPos(platform::Vec2 pos) const { return pos; }
  void UpdateScreenMatrix(float width, float height);
  // The steps that follow the overlay fades leading into the host and the result screens, and
  // the screens' steps that the result screens hand over to.
  void BindHandovers();
  // The binding steps, in the start-up's order.
  void BindRulePage();
  void CreateWebView();
  void BindRulePageButtons();
  void BindRankMode();
  void BindRecordTexts();
  void BindActionButtons();
  void BindTitle();
  void BindScorePanelFrames();
  void BindOpeningObjects();
  void BindScorePanelPortraits();
  void BindOpponentSelection();
  void BindPromotion();
  void BindTable2D();
  void BindHandResult();
  void BindPagesAndSeries();
  void BindTableModel();
  void BuildTilePools();
  void CloseStartup();
  void AllocateObjectRows();
  void FitViewport();
  // A copy of the controller as it stands, and the controller put back to such a copy in its
  // own place (the objects, handles and lists it points to are the copy's): how the simulator
  // returns one booted game to its booted state between matches.
  std::unique_ptr<GameController> saveState() const;
  void restoreState(const GameController& saved);

 private:
  // Copies are made by saveState only.
  GameController(const GameController&) = default;

 public:
  // ---- Operations: table presentation and sound (presentation/) ----
  // Drawing operations the client calls: the hands (hand_display.cpp), the rivers
  // (river_display.cpp), the melds (meld_display.cpp) and the dora column (centre_panel.cpp).
  void tehai_hyoujikun(int dore);
  void tehai_kesi(int dore);
  void tehai_haipai_hyoujikun(int dore);
  void big_tehai_kesi();
  void sutepai_hyouji(int dore, int position, int k, int Pkot);
  void Hyouji_furo(int e, int paisen);
  void Hyouji_naki(int dore, int e);
  void YMDORA(int kind);
  void tokuten_hyouji();
  void Hyouji_nokori();
  void timer_center_light_routine();
  void VISUAL_BACK_ROUTINE();
  void ontimer_voice();
  // Hands: orientation, the erasers between hands and screens (hand_display.cpp).
  void tehai_rotate(int dore);
  void falsen_tehai();
  void kyoku_kesi();
  // The dora tint of the human's 2D meld image (k, u) (river_display.cpp).
  void furo_tehai_dora(int right);
  // Centre panel and dora column (centre_panel.cpp).
  void kyoku_kaisi_prepare();
  void tnsp_henkou();
  // Match-opening letters and the round banner's hold (opening.cpp).
  void kaisi_moji1_routine();
  void kaisi_moji2_routine();
  void kaisi_moji3_routine();
  void kaisi_moji4_routine();
  void kaisi_moji5_routine();
  void ontimer_kaisi_tonkyoku_limit();
  // Plays the match-opening sound effect.
  void KYOKU_();
  // The per-frame operation and the nine overlay steppers (frame_driver.cpp).
  void Update();
  void ontimer_taikyoku_kaisi_expansion();
  void ontimer_kaisi_tonkyoku_expansion();
  void ontimer_yaku_back();
  void ontimer_furen();
  void ontimer_jansin_yaku_back();
  void ontimer_syoukaku_back();
  void ontimer_jansin_syoukaku_back();
  // Cut-in hold and the riichi music (cut_ins.cpp).
  void ontimer_furen_change();
  void ontimer_bgm_reach();
  // Camera views, the touch view and the home bar (camera.cpp).
  void fromn_routine();
  void VIEW_ROUTINE(int u);
  void Click_cume0_button(int k);
  void VIEW_HENKOU_ROUTINE();
  void VIEW_IDOU();
  void Click_homebar_button(int kind);
  void CreateBackgroundCamera();
  // The rank-mode conditions the home bar opens: jyoken_hyouji, declared with the rank mode.

  // ---- Operations: result screens and records (results/) ----
  // The result backdrop after the end-of-hand reveal.
  void ontimer_kyoku();
  // The OK of the result, ranking and records screens, reached through its touch component.
  void Click_button_kakunin();
  // The same OK pressed for the player when an automatic match confirms its own screens.
  void autoConfirmResult();
  // Score panel (score_panel.cpp).
  void SYUSI_HYOUJI(int kind);
  void SCREEN_SYUSI_BUTTON_HYOUJI();
  void taku_button_kesi(int kind);
  void Click_kyoku_taku_button(int kind);
  // Final ranking screen (final_ranking.cpp).
  void JUNI_HYOUJI(int kind);
  void JYUNI_KESI();
  // The ranking as its backdrop has faded in: the placings, the statistics' match-end update,
  // the ranking's sound.
  void showFinalRanking();
  // The road from a hand's end to the next hand or the final ranking (result_flow.cpp). Each
  // ontimer_ operation starts its routine into its handle and sets the handle's flag.
  void ontimer_yaku_kakunin_click();
  void ontimer_syusi_done();
  void Kyoku_kaisin();
  // The yaku and points screen of a won hand (yaku_screen.cpp) and the winner's hand and
  // melds on it (result_hand.cpp).
  void KYOKU_HYOUJI();
  // Its steps: the winner, the round, the indicator rows, the seat wind and win type, the
  // limit class, the yaku lines, the fu and han totals and the points.
  void yakuPanelWinner(int vs);
  void yakuPanelRound();
  void yakuPanelIndicators();
  void yakuPanelSeatAndWinType(int vs, bool nagashi);
  void yakuPanelLimit(int limit);
  void yakuPanelLines(bool yakuman);
  void yakuPanelTotals();
  void yakuPanelPoints();
  void kyoku_tehai_hyoujikun(int dore);
  void Kyoku_hyouji_furo(int dore, int e);
  void Kyoku_furo_tehai_dora(int right);
  // The statistics sets (statistics.cpp): load one, the match-end update and save, erase.
  void Getstrage(bool kind);
  void OPTION_ROUTINE();
  void RECORD_ZERO();
  // The records screen (records_screen.cpp).
  void RECORD_HYOUJI_ROUTINE(int kind, int first);
  void Click_record_option(int kind);
  void RECORD_SCORE_HYOUJI(int kind);

  // ---- Operations: screens, menus, modes and ads (screens/) ----
  // The global reset between screens and its erasers (screen_reset.cpp). The reset stops every
  // timed routine the controller keeps a handle for and hides every screen element; it leaves
  // SCREEN_PROCESS, the match state and the music alone.
  void zenbu_kesi();
  void timer_kesi();
  void falsen();
  void config_kesi();
  void osirase_kesi();
  void member_kesi(int kind);
  void TITLE_KESI();
  bool function_disable() const;
  // What follows a result screen's OK once the results have put that screen away
  // (after_results.cpp): `screen` is the screen left (the records, a hand's result, the score
  // panel or the final ranking). True when an interstitial is showing, which holds the next
  // hand until it closes. The return to the title after a match, 0.1 s later.
  bool resultScreenClosed(int screen);
  void ontimer_juni_kakunin_click();
  // -- Rank mode, challenge series, gold, advertisements and the web checks --
  // Rank mode (rank_mode.cpp): the welcome choice, the start-level picker, the conditions
  // window, the end-of-match test, the promotion screen's close and the top-rank ending.
  void DANKYUISEN_KAISI();
  void Click_button_sinki(int kind);
  void sinki_kesi(int kind);
  void hikyun_hyouji();
  void Click_button_hikyun(int k);
  void Click_button_kakunin_hikyun_complete();
  void jyoken_hyouji_timer();
  void ontimer_jyoukenhyouji();
  void jyoken_hyouji();
  void Click_button_jyoken_kakunin(int kind);
  void JYOKEN_CLEAR_ROUTINE();
  void Click_button_syoukaku_tojiru(int kind);
  void SYOUKAKU_ENDING();
  // Challenge series (series.cpp).
  void SASIUMASEN_KAISI();
  void SASIUMASEN_JYOUKEN_HYOUJI_TIMER();
  void SASIUMASEN_JYOUKEN_HYOUJI();
  void SASIUMASEN_MEMBER_HYOUJI();
  void JYUSASIUMASEN_SUCCESS();
  void JYUSASIUMASEN_FAIL();
  void ontimer_win();
  void JYUSASIUMASEN_JANSIN(int kind);
  // Writes a new best series record for the table size; true when it was a new best.
  bool sasiumasen_record(int wins);
  // Gold and the rewarded advertisement (gold.cpp).
  void GOLD_HYOUJI();
  void Click_button_reward(int kind);
  bool ShowRewardAd();
  void KEIZOKUN_GOLD(int d);
  void KEIZOKUN(int d);
  void MINAI();
  void TITLE_MODORU_CHAR_KOUKOKU();
  void LoadRewardAd();
  void HandleRewardAdLoaded();
  void HandleRewardAdFailedToLoad(const platform::AdError& error);
  void HandleRewardedAdAdOpened();
  void HandleRewardedAdFailedToShow(const platform::AdError& error);
  void HandleUserEarnedReward(const platform::AdReward& reward);
  void HandleRewardedAdAdClosed();
  void MINAI_GOLD();
  void REWARD_END();
  // Interstitial and banner (ads.cpp).
  void RequestInterstitial();
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const platform::AdError& error);
  void HandleOnAdOpened();
  void HandleOnAdFailedToShow(const platform::AdError& error);
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();
  bool ShowInterstitialAd();
  void DestroyInterstitialAd();
  void RequestBanner();
  void HandleAdLoaded();
  void HandleAdFailedToLoad(const platform::AdError& error);
  void HandleAdOpened();
  void HandleAdClosed();
  void HandleAdLeftApplication();
  // The interstitial's continuation when it fails to show or never closes.
  void koukoku_continue();
  // Version and advertising-level checks (version_check.cpp).
  void GetLatestVersion();
  void admoblevelVersion();
  void CheckVersion();
  // -- end of rank mode, series, gold, ads and web checks --
  // Title screen, mode choice and match start (title.cpp).
  void TITLEN();
  void TITLE_DRAW();
  void Click_button_title(int kind);
  void game_starton();
  void tocyukun();
  // The mode start of title buttons 9..12 once the mode is chosen (after the three-player
  // notice when it is due).
  void modeStartAfterNotice();
  // Pause menu (pause_menu.cpp).
  void Click_right_button(int k);
  void cyudan_button_hyouji();
  // Closes the pause menu, if open, as the game leaves the screen it was opened on.
  void closePauseMenu();
  void Click_button_yohaku(int kind);
  // Settings pages and the shared answer handler (settings.cpp, settings_decide.cpp).
  void Click_button_config(int kind);
  void ENVIRON_HYOUJI_0();
  void RULE_HYOUJI_0();
  void DIFFICULT_HYOUJI_0();
  void ENVIRON_HYOUJI();
  void RULE_HYOUJI();
  void DIFFICULT_HYOUJI();
  void Click_button_rconfig(int kind, int u);
  void Click_button_econfig(int kind, int u);
  void Click_button_dconfig(int kind, int u);
  void BUTTON_DECIDE_HYOUJI(int kind);
  void Click_button_decide(int kind);
  void Click_config_tojiru();
  void webrule_hyouji();
  // The tile-colour and music changes of a decided environment page (settings_decide.cpp).
  void tileColourChange();
  void musicChange();
  // Notices and dialogs (notices.cpp).
  void OSIRASE(int kind);
  // The OK of the notices and dialogs, reached through its touch component.
  void Click_button_kakunin_dialog();
  // The modes' erasers and closers the global reset and the screens call (rank_mode.cpp,
  // gold.cpp, series.cpp, notices.cpp).
  void jyoken_kesi();
  void GOLD_KESI();
  void Click_button_tuginotaisen(int kind);
  void youkoso_hyouji();
  void Click_button_firework_tojiru(int kind);
  void OSIRASE_FIREWORK_KESI();
  // Whether a notice or a full-screen dialog waits for the player's answer.
  bool dialogOpen() const;
  // Opponent and own-character selection (opponents.cpp).
  void MEMBER_HYOUJI();
  void title_kesite_memberhyouji();
  void model_hyouji(int kind);
  void DOCUMENT_TAIKYOKU_HYOUJI();
  void FRAMEON();
  void Click_Member(int k, int u);
  void RANDOM_MEMBER(int kind);
  void charno_and_sex_decide();
  int model_num_henkan(int n) const;
  void CYOUSEI_ROUTINE(int k);
  // Saved values the screens index by, checked where they are read (saved_values.cpp): each
  // returns the field brought into its range (and keeps the corrected value in the field).
  int checkedCharget();
  int checkedOwnCharacter();
  int checkedGold();
  int checkedRankLevel();
  // Writes one saved setting and commits the store at once.
  void saveSetting(const std::string& key, int value);
  // The application services the screens use (screens_platform.cpp): quitting, the store
  // page in the system browser, and the game's own pages in the web view.
  static constexpr const char* kRulesPage = "pages/rules.html";
  static constexpr const char* kYakuPage = "pages/yaku.html";
  void quitApplication();
  void openStorePage();
  void setGamePageVisible(bool visible);
  void loadGamePage(const std::string& page);
};

}  // namespace mahjong
