#pragma once
// The window's own controls that several areas place, show or read: the top
// bar, the frames of the tool column, the board and the music box, the shown
// slide's two labels and the pen colour button. TMainF owns them.
class TGButton;
class TLabel;
class TShape;

struct TWindowFrame {
  TShape* MenuP = nullptr;
  TGButton* MenuGB = nullptr;
  TGButton* MenuNavigationGB = nullptr;
  TLabel* MenuTextL = nullptr;
  TShape* ToolsP = nullptr;
  TShape* PaintBoxP = nullptr;
  TShape* MusicBoxP = nullptr;
  TLabel* SlideNameL = nullptr;
  TLabel* SlideTextAndVariantsL = nullptr;
  TGButton* ToolPaintColorGB = nullptr;
};
