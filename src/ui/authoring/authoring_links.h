#pragma once
// What the teacher's authoring of topics and slides needs of the other areas
// beyond the window's own calls: the catalog's two trees, the input and kind
// and text dialogs, the parts of the slide display it redoes, the board.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ui/dialogs/logic/slide_texts.h"

class TSlide;
class TTreeNode;
class TTreeView;
class TBitmap;
class TGButton;

struct TAuthoringLinks {
  // --- the layout's buttons that the area binds ---
  // The topic tree's row under the catalog panel.
  TGButton* TreeViewAddTemaGB = nullptr;
  TGButton* TreeViewAddPodtemaGB = nullptr;
  TGButton* TreeViewDeleteGB = nullptr;
  TGButton* TreeViewEditGB = nullptr;
  // The slide list's row.
  TGButton* ListAddGB = nullptr;
  TGButton* ListEditGB = nullptr;
  TGButton* ListDeleteGB = nullptr;
  // Beside the slide labels, and the side buttons of a slide being made.
  TGButton* EditSlideNameGB = nullptr;
  TGButton* EditSlideTextAndVariantsGB = nullptr;
  TGButton* SlideSaveGB = nullptr;
  TGButton* SlideCancelGB = nullptr;

  // --- catalog ---
  // The selected row of the topic tree, or null.
  std::function<TTreeNode*()> SelectedTopicRow;
  std::function<TTreeView&()> SlideList;
  std::function<void()> LoadTreeView;
  std::function<void(const std::string& tema, const std::string& podtema)> LoadList;

  // --- dialogs ---
  // The styled one-field input: the cleaned text, or empty on "Отмена".
  std::function<std::string(const std::string& caption, const std::string& prompt,
                            const std::string& value)>
      InputBox;
  // The window system's plain message box.
  std::function<void(const std::string& text)> ShowMessage;
  // The attachment kind of a new slide (tiImage, tiGraph, tiMusic), or nothing.
  std::function<std::optional<std::int32_t>()> AskSlideKind;
  // The edited texts, or nothing when the dialog was cancelled.
  std::function<std::optional<TSlideTexts>(const TSlideTexts& texts)> AskSlideTexts;

  // --- slide display and drawing board ---
  std::function<void(TSlide* slide)> ShowSlideCaption;
  std::function<void(TSlide* slide)> ShowSlideTextAndVariants;
  std::function<void(bool v)> SetSlideEditButtonsVisible;
  std::function<void()> SetGraphBoxPosition;
  std::function<void()> SetMusicBoxPosition;
  // Places the board's frame again and draws the drawing back fitted into it.
  std::function<void()> PlaceBoardKeepingDrawing;
  // The drawing on the board, at its size in pixels.
  std::function<const TBitmap&()> BoardPicture;
  std::function<void()> SetToolPaintToolDownAndCursor;
  std::function<void()> SlidePrevGBClick;
  std::function<void()> SlideNextGBClick;
};
