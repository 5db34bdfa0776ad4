#pragma once
// One area of the main window as the window's mode switch, resize handler
// and dimming see it. The window calls every hook of every area, in the one
// order of its hook ranks; an area overrides only the hooks it needs.
#include <cstdint>

class TArea {
 public:
  virtual ~TArea() = default;

  // ShowMode's common reset: hide whatever the area may show.
  virtual void HideForMode() {}
  // ShowMode after the reset and the title: show what the new mode needs.
  virtual void EnterMode(std::int32_t /*Mode*/) {}
  // FormResize after a real change of the client size: place what shows.
  virtual void Place() {}
  // Settle the objects placed over the drawing board (the caret of a text,
  // the frame of a picture) before anything else happens to the board.
  virtual void HideInsertObjects() {}
  // The dimming layer went up (Shadow) or down: an area whose windowed
  // controls the layer cannot cover recolours them as if it did.
  virtual void ShadowChanged(bool /*Shadow*/) {}
};
