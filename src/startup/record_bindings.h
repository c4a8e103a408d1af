#pragma once

#include "platform/platform.h"

namespace mahjong {

class JyanTakuScript;
class mgfirstscript;
class mghomsgscript;
class mgnkmsgscript;
class mgnkclmsgscript;
class mgoumsgscript;

// The message records between host and client and the table model, with the scene objects
// that carry them. Start-up binds them once (the simulator and the scorer bind their own); the
// host, the client and the table drawing then write through the pointers.
struct RecordBindings {
  JyanTakuScript* JyanTaku = nullptr;
  mgfirstscript* mgfirst = nullptr;
  mgfirstscript* gfirst = nullptr;
  mghomsgscript* mghomsg = nullptr;
  mghomsgscript* ghomsg = nullptr;
  mghomsgscript* lphomsg = nullptr;
  mghomsgscript* mgkirumsg = nullptr;  // bound, never used
  mghomsgscript* gkirumsg = nullptr;   // the client's own reply record
  mghomsgscript* POhomsg = nullptr;
  mgnkmsgscript* mgnkmsg = nullptr;
  mgnkmsgscript* gnkmsg = nullptr;  // bound, never used
  mgnkmsgscript* lpnkmsg = nullptr;
  mgnkclmsgscript* mgnkclmsg = nullptr;
  mgnkclmsgscript* gnkclmsg = nullptr;
  mgnkclmsgscript* mpnkclmsg = nullptr;
  mgoumsgscript* mgoumsg = nullptr;
  mgoumsgscript* goumsg = nullptr;
  platform::GameObject *JyanTakuObject = nullptr, *mgfirstObject = nullptr, *gfirstObject = nullptr,
                       *mgnkmsgObject = nullptr, *gnkmsgObject = nullptr, *lpnkmsgObject = nullptr,
                       *mgnkclmsgObject = nullptr, *gnkclmsgObject = nullptr,
                       *mpnkclmsgObject = nullptr, *mgoumsgObject = nullptr,
                       *goumsgObject = nullptr, *mghomsgObject = nullptr, *ghomsgObject = nullptr,
                       *lphomsgObject = nullptr, *mgkirumsgObject = nullptr,
                       *gkirumsgObject = nullptr, *POhomsgObject = nullptr;
};

}  // namespace mahjong
