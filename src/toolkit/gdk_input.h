#pragma once
// Translation of GDK's mouse and keyboard state for the controls that take
// GDK events themselves (the window controls and the memo).
#include <gdk/gdk.h>

#include "toolkit/types.h"

inline TShiftState ShiftFromState(guint state) {
  TShiftState s = 0;
  if (state & GDK_SHIFT_MASK) s |= ssShift;
  if (state & GDK_CONTROL_MASK) s |= ssCtrl;
  if (state & GDK_MOD1_MASK) s |= ssAlt;
  if (state & GDK_BUTTON1_MASK) s |= ssLeft;
  if (state & GDK_BUTTON2_MASK) s |= ssMiddle;
  if (state & GDK_BUTTON3_MASK) s |= ssRight;
  return s;
}

// False for buttons other than the three the controls know.
inline bool ButtonOf(guint button, TMouseButton& b) {
  switch (button) {
    case 1:
      b = mbLeft;
      return true;
    case 2:
      b = mbMiddle;
      return true;
    case 3:
      b = mbRight;
      return true;
    default:
      return false;
  }
}
