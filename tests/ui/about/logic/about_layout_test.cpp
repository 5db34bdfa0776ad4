/*
 * Checks the AboutLayout geometry computed from TAboutSizes without any window, and the strings
 * built for the information screen.
 */
#include "ui/about/logic/about_layout.h"

#include <gtest/gtest.h>

#include "ui/about/logic/about_texts.h"

TEST(AboutLayoutTest, ClientOf1280By700) {
  TAboutSizes s;
  s.ClientWidth = 1280;
  s.ClientHeight = 700;
  s.ToolsWidth = 60;
  s.MenuHeight = 60;
  s.Logo = {146, 120};
  s.QR = {120, 120};
  s.InfoHeight = 120;
  s.CreditsHeight = 88;
  s.BarWidth = 15;
  // Traced for 1280 × 700: the logo starts at tools width 60 and menu 60 + 10. The QR sits 10 from
  // the right edge (1270 − 120 = 1150), and the info fills 216..1140. The notice ends at 690 (top
  // 602), and the memo runs from 70 + 120 + 10 = 200 to 602 − 10 = 592. The bar takes 1255..1270
  // after a 10-pixel gap.
  const TAboutLayout l = AboutLayout(s);
  EXPECT_EQ(l.LogoI, Bounds(60, 70, 146, 120));
  EXPECT_EQ(l.QRI, Bounds(1150, 70, 120, 120));
  EXPECT_EQ(l.InfoL, Bounds(216, 70, 924, 120));
  EXPECT_EQ(l.InfoL.Right, 1140);
  EXPECT_EQ(l.CreditsL, Bounds(60, 700 - 88 - 10, 1210, 88));
  EXPECT_EQ(l.AgreementM, Bounds(60, 200, 1185, 602 - 10 - 200));
  EXPECT_EQ(l.AgreementGSB, Bounds(1255, 200, 15, 392));
}

// For width 1000: QR left 1000 − 10 − 120 = 870, info 870 − 10 − 216 = 644, memo 1000 − 60 − 10 −
// 15 − 10 = 905. Memo height is 700 − 10 − 88 − 10 − 200 = 392; at 1080 with notice 60 it is 800.
TEST(AboutLayoutTest, BandFollowsTheWindowWidthAndTheNoticeItsBottom) {
  struct {
    int cw, ch, notice;
    int qrLeft, infoWidth, memoWidth, memoHeight;
  } cases[] = {
      {1000, 700, 88, 870, 644, 905, 392},
      {1920, 1080, 60, 1790, 1564, 1825, 800},
  };
  for (const auto& c : cases) {
    TAboutSizes s{c.cw, c.ch, 60, 60, {146, 120}, {120, 120}, 120, c.notice, 15};
    const TAboutLayout l = AboutLayout(s);
    EXPECT_EQ(l.QRI.Left, c.qrLeft) << c.cw;
    EXPECT_EQ(l.InfoL.Width(), c.infoWidth) << c.cw;
    EXPECT_EQ(l.AgreementM.Width(), c.memoWidth) << c.cw;
    EXPECT_EQ(l.AgreementM.Height(), c.memoHeight) << c.cw;
    EXPECT_EQ(l.CreditsL.Bottom, c.ch - 10) << c.cw;
    EXPECT_EQ(l.AgreementGSB.Right, c.cw - 10) << c.cw;
  }
}

TEST(AboutTextsTest, InformationHasSevenLinesStartingWithNameAndVersion) {
  const std::string info = AboutInfoText();
  // Six newlines mean seven lines with no newline after the last; rfind(..., 0) == 0 is a prefix
  // test.
  EXPECT_EQ(std::count(info.begin(), info.end(), '\n'), 6);
  EXPECT_EQ(info.rfind("Название продукта: Zelmora\nВерсия продукта: 1.1\n", 0), 0u);
}

TEST(AboutTextsTest, CreditsNoticeIsBuiltLineByLine) {
  const std::string c = AboutCreditsText();
  EXPECT_EQ(c.rfind("Программа \"Zelmora\" использует сторонние компоненты и ресурсы:\n\n"
                    "Компонент FFmpeg под лицензией GNU Lesser General Public License (LGPL) "
                    "версии 2.1\nИконки: ",
                    0),
            0u);
  // Compares the string's tail with the expected ending, a suffix test.
  EXPECT_EQ(c.substr(c.size() - std::string(", на условиях размещения ссылки").size()),
            ", на условиях размещения ссылки");
}

TEST(AboutTextsTest, AgreementResourceSplitsAtCrLf) {
  // Lines split at CRLF keep empty lines in the middle, a final CRLF adds no empty line, and empty
  // input gives no lines.
  EXPECT_EQ(AgreementLines("Title\r\n\r\n1. One, two\r\nlast"),
            (std::vector<std::string>{"Title", "", "1. One, two", "last"}));
  EXPECT_EQ(AgreementLines("a\r\n"), std::vector<std::string>{"a"});
  EXPECT_TRUE(AgreementLines("").empty());
}
