#pragma once

#include "platform/platform.h"

namespace platform::web {

// Lets browser tests read the scene: the page's `mahjongTest.object(name)` answers with the
// object's state as JSON (or null when there is no such object), `mahjongTest.list(prefix)`
// with every active object whose name starts so, `mahjongTest.frames()` with
// the number of frames drawn. It reads only; input goes through the page's real events.
void exposeTestHook(Platform& platform);

}  // namespace platform::web
