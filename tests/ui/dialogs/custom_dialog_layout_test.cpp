// The styled dialog's vertical layout, checked by table.
#include <gtest/gtest.h>

#include "ui/dialogs/custom_dialog.h"

namespace {

TEST(CustomDialogLayout, RunningTopFromCaptionFieldsAndButtons) {
  // A one-line caption of 15 pixels and one field.
  auto l = LayOutCustomDialog(15, {15}, 23, 32);
  EXPECT_EQ(l.CaptionTop, 20);
  EXPECT_EQ(l.LabelTop[0], 60);
  EXPECT_EQ(l.EditTop[0], 80);
  EXPECT_EQ(l.ButtonsTop, 123);
  EXPECT_EQ(l.Height, 175);
  EXPECT_EQ(l.LabelTop[1], -1);

  // No caption, no fields: buttons at 20 in a window 72 high.
  l = LayOutCustomDialog(-1, {}, 23, 32);
  EXPECT_EQ(l.CaptionTop, -1);
  EXPECT_EQ(l.ButtonsTop, 20);
  EXPECT_EQ(l.Height, 72);

  // Three fields, the second label wrapped to two lines.
  l = LayOutCustomDialog(15, {15, 30, 15}, 23, 32);
  EXPECT_EQ(l.LabelTop, (std::array<int, 3>{60, 123, 201}));
  EXPECT_EQ(l.EditTop, (std::array<int, 3>{80, 158, 221}));
  EXPECT_EQ(l.ButtonsTop, 264);
  EXPECT_EQ(l.Height, 316);
}

}  // namespace
