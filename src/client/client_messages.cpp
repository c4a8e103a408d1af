// The client's entry for the host's messages: each kind goes to its handler.

#include "client/client_internal.h"

namespace mahjong {

void GameController::clientHandleMessage(int kind) {
  switch (kind) {
    case MSG_HAND_START:
      pMFIRST();
      break;
    case MSG_TURN:
      pMCONTROL();
      break;
    case MSG_CALL_RESULT:
      pMWHO();
      break;
    case MSG_HAND_RESULT:
      KYOKUROUTINE();
      break;
    default:
      break;
  }
}

}  // namespace mahjong
