#pragma once
// A text label: one paragraph, optionally wrapped at blanks within its width,
// aligned horizontally and vertically; AutoSize makes it take the size of its
// text (the height only, when it wraps).
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/control.h"

enum TAlignment { taLeftJustify, taCenter, taRightJustify };
enum TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public TGraphicControl {
 public:
  TLabel();

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  TAlignment Alignment = taLeftJustify;
  TTextLayout Layout = tlTop;
  // A transparent label paints only its text.
  bool Transparent = true;
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool on);
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool on);
  // The widest a wrapping, self-sizing label may grow (0: no limit).
  int MaxWidth() const { return max_width_; }
  void SetMaxWidth(int w);

  // Size of the caption in the label's font, wrapped at width when > 0.
  TSize TextSize(int width) const;
  // Size of any text in the label's font, wrapped at width when > 0.
  TSize TextSizeOf(const std::string& text, int width) const;
  // The first lines (at most maxLines) of one paragraph wrapped at width as
  // the label wraps its caption, each as cut from the paragraph with its
  // trailing blanks; more tells whether text follows them. Only as much of
  // the paragraph is laid out as those lines need.
  std::vector<std::string> WrappedLines(std::string_view paragraph, int width, int maxLines,
                                        bool& more) const;
  // Recomputes the size when AutoSize is on.
  void AdjustSize();

  void Paint(TCanvas& Canvas) override;

 protected:
  void SettleSize() override;

 private:
  // Sets the size of the caption in font, wrapped at limit when it wraps.
  void ApplySize(const TFont& font, int limit);

  std::string caption_;
  bool word_wrap_ = false;
  bool auto_size_ = false;
  int max_width_ = 0;
  // What a hidden label's put-off sizing measures with.
  TFont deferredFont_;
  int deferredLimit_ = 0;
};
