#pragma once
// Children such as a playing ffplay end before the program does when it is
// stopped by a signal or loses its display, instead of playing on without
// it. (A killed or crashed program takes its children with it all the same,
// through their parent-death signal.)

// Call once the display is open: from then on the termination, interrupt
// and hang-up signals, and losing the X display, first end every child and
// then end the program as they would have ended it.
void EndChildrenWithTheProgram();
