// One test per tile pose: the Euler angles each drawing gives a tile, read with the scene's
// convention (degrees, applied z, then x, then y) and the turn about the world's vertical axis
// (+z towards +x), must point the tile's face and its top where the player sees them. Model
// space: a hand tile's face looks along +z with its top at +y; a table tile lies with its face
// at +y and its top at +z.

#include "presentation/table_fixture.h"

namespace mahjong::testing {
namespace {

using V = platform::Vec3;

// The owner's side of each view seat: where a tile facing its owner looks.
constexpr V kTowardsOwner[5] = {{}, {0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}};

class TilePose : public TableFixture {
 protected:
  static void expectPose(const platform::GameObject* o, V face, V faceWorld, V top, V topWorld) {
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(axis(rotated(o->localEulerAngles, face)), faceWorld);
    EXPECT_EQ(axis(rotated(o->localEulerAngles, top)), topWorld);
  }
};

TEST_F(TilePose, StandingHandFacesItsOwner) {
  for (int seat = 2; seat <= 4; ++seat) {
    setHand(seat, {1});
    game.tehai_hyoujikun(seat);
    SCOPED_TRACE(seat);
    expectPose(tile3D(1, seat - 1), {0, 0, 1}, kTowardsOwner[seat], {0, 1, 0}, {0, 1, 0});
  }
}

TEST_F(TilePose, OpenHandLiesFaceUpReadByItsOwner) {
  for (int seat = 1; seat <= 4; ++seat) {
    setHand(seat, {1});
    model.Tehai_Open[seat] = 1;
    game.tehai_hyoujikun(seat);
    SCOPED_TRACE(seat);
    const V away{-kTowardsOwner[seat].x, 0, -kTowardsOwner[seat].z};
    expectPose(tile3D(1, seat), {0, 0, 1}, {0, 1, 0}, {0, 1, 0}, away);
  }
}

TEST_F(TilePose, RiverTileIsReadByItsOwnerAndTheRiichiTileLiesAcross) {
  for (int seat = 1; seat <= 4; ++seat) {
    model.Tehai_SutePai_Reach[seat][2] = 1;
    game.sutepai_hyouji(seat, 1, 1, 0);
    game.sutepai_hyouji(seat, 2, 2, 0);
    SCOPED_TRACE(seat);
    const V owner = kTowardsOwner[seat];
    expectPose(pai(1, seat), {0, 1, 0}, {0, 1, 0}, {0, 0, 1}, owner);
    // Sideways: turned a quarter from upright, still face up.
    const V across = axis(rotated(pai(2, seat)->localEulerAngles, {0, 0, 1}));
    EXPECT_EQ(across.y, 0.0f);
    EXPECT_EQ(std::abs(across.x * owner.x + across.z * owner.z), 0.0f);
    EXPECT_EQ(axis(rotated(pai(2, seat)->localEulerAngles, {0, 1, 0})), (V{0, 1, 0}));
  }
}

TEST_F(TilePose, MeldTilesUprightSidewaysAndFaceDown) {
  for (int seat = 1; seat <= 4; ++seat) {
    // A closed kan: face down, sideways, beside, face down.
    model.Tehai_Furo_Kind[seat][1] = 3;
    for (auto* t : {&model.Tehai_Furo_Pai1, &model.Tehai_Furo_Pai2, &model.Tehai_Furo_Pai3,
                    &model.Tehai_Furo_Pai4}) {
      (*t)[seat][1] = 3 + seat;
    }
    // A pon from across: upright, sideways, upright.
    model.Tehai_Furo_Kind[seat][2] = 2;
    model.Tehai_Furo_FromKind[seat][2] = 2;
    for (auto* t : {&model.Tehai_Furo_Pai1, &model.Tehai_Furo_Pai2, &model.Tehai_Furo_Pai3}) {
      (*t)[seat][2] = 11 + seat;
    }
    game.Hyouji_naki(seat, 1);
    game.Hyouji_naki(seat, 2);
    SCOPED_TRACE(seat);
    const V owner = kTowardsOwner[seat];
    expectPose(pai(3 + seat, 1), {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, owner);  // turned over
    expectPose(pai(11 + seat, 1), {0, 1, 0}, {0, 1, 0}, {0, 0, 1}, owner);
    const V side = axis(rotated(pai(11 + seat, 2)->localEulerAngles, {0, 0, 1}));
    EXPECT_EQ(side.x * owner.x + side.z * owner.z, 0.0f);
    EXPECT_EQ(axis(rotated(pai(11 + seat, 2)->localEulerAngles, {0, 1, 0})), (V{0, 1, 0}));
  }
}

TEST_F(TilePose, ScoreDigitsAreReadFromTheirSeat) {
  for (int seat = 1; seat <= 4; ++seat) model.Tehai_Tokuten[seat] = 100;
  game.tokuten_hyouji();
  for (int seat = 1; seat <= 4; ++seat) {
    SCOPED_TRACE(seat);
    expectPose(game.tensu[seat][6], {0, 0, 1}, kTowardsOwner[seat], {0, 1, 0}, {0, 1, 0});
  }
}

}  // namespace
}  // namespace mahjong::testing
