// The styled dialog through its real nested loop: layout of captions, fields
// and buttons, the helpers' results, the "Заполните все поля" refusal, Enter,
// password fields, and the forbidden-character hint with its timer.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtkmm/clipboard.h>
#include <gtkmm/dialog.h>

#include <functional>
#include <memory>

#include "controls/gbutton.h"
#include "support/app_windows_suite.h"
#include "support/relaunch.h"
#include "toolkit/dim_layer.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/message_box.h"
#include "toolkit/timer.h"
#include "ui/dialogs/custom_dialog.h"
#include "ui/main/app_windows.h"
#include "ui/main/main_form.h"
#include "ui/main_window_fixture.h"
#include "ui/menu/menu_area.h"

using namespace zelmora::test;

namespace {

// Fixture over the program's shared main form and styled dialog. Each test arms a WhenReady with a
// readiness check and an action, then calls the blocking dialog helper; the action runs inside the
// dialog's nested loop and must end by closing it, and Done() tells afterwards whether it ran.
class CustomDialogTest : public zelmora::test::AppWindowsSuite {
 protected:
  // The pointers are the program's global windows, not owned here; they stay valid for the whole
  // suite.
  void SetUp() override {
    f_ = MainF;
    d_ = CustomDialogF;
    // Clicks and pixel reads need a drawn main window, so the test stops here if its client area
    // never becomes viewable.
    ASSERT_TRUE(WaitFor([&] { return Viewable(f_->Client()); }));
  }

  // Both must hold before an action may click or read pixels: the window shown and its client area
  // viewable.
  bool Open() { return d_->Visible() && Viewable(d_->Client()); }
  // Types one key into the focused field of the dialog.
  void Type(guint keyval) {
    // Builds a synthetic key press aimed at the dialog's GDK window, so GTK routes it to whichever
    // field has focus.
    GdkEvent* e = gdk_event_new(GDK_KEY_PRESS);
    // The event holds its own reference to the window, which gdk_event_free drops again.
    e->key.window = GDK_WINDOW(g_object_ref(d_->Window().get_window()->gobj()));
    e->key.send_event = TRUE;
    e->key.keyval = keyval;
    // Keys with no Unicode mapping, such as GDK_Return, give 0 here, so the event's string stays
    // empty with length 0.
    const gunichar uc = gdk_keyval_to_unicode(keyval);
    char utf8[8] = {};
    if (uc) g_unichar_to_utf8(uc, utf8);
    // The string is heap-copied because gdk_event_free frees it together with the event.
    e->key.string = g_strdup(utf8);
    e->key.length = static_cast<gint>(strlen(utf8));
    // gdk_event_put queues a copy, which is why the original can be freed at once.
    gdk_event_put(e);
    gdk_event_free(e);
    // Pumping dispatches the queued key now, so the caller can read the field's text on the next
    // line.
    Pump();
  }
  // Clicks 20 px right of and 10 px below the button's top-left corner, in dialog client
  // coordinates.
  void ClickButton(TGButton& b) { ClickAt(d_->Client(), b.Left() + 20, b.Top() + 10); }

  TMainF* f_ = nullptr;
  TCustomDialogF* d_ = nullptr;
};

TEST_F(CustomDialogTest, MessageShowsOnlyTheRightButtonAndDimsWhileOpen) {
  // Each flag starts at the opposite of the value expected, so an action that never ran makes the
  // checks fail.
  bool yesShown = true, dimmed = false;
  std::string noText;
  int noLeft = 0, height = 0, top = -1, captionHeight = 0;
  TColor frame = clNone, inside = clNone;
  WhenReady answer([&] { return Open(); },
                   [&] {
                     // Everything is read inside the loop, while the dialog is still laid out and
                     // the menu is still dimmed.
                     yesShown = d_->YesGB->Visible();
                     noText = d_->NoGB->Text();
                     noLeft = d_->NoGB->Left();
                     height = d_->ClientHeight();
                     top = d_->Top();
                     captionHeight = d_->CaptionL->Height();
                     dimmed = f_->Menu->ShadowBGRA->Visible();
                     frame = PixelAt(d_->Client(), 0, 0);
                     inside = PixelAt(d_->Client(), 5, d_->ClientHeight() - 5);
                     // Clicking No ends the nested loop, which makes ShowCustomDialog return mrNo.
                     ClickButton(*d_->NoGB);
                   });
  // An empty first button text hides the Yes button, leaving No as the only button, captioned
  // "OK".
  EXPECT_EQ(f_->ShowCustomDialog("Время вышло", {}, {}, {}, {"", "OK"}, true), mrNo);
  ASSERT_TRUE(answer.Done());
  EXPECT_FALSE(yesShown);
  EXPECT_EQ(noText, "OK");
  EXPECT_EQ(noLeft, 296);
  // Top margin 20, caption, gap 25, button 32, bottom margin 20; a 15-pixel caption gives 20 + 15
  // + 25 + 32 + 20 = 112.
  EXPECT_EQ(height, 20 + captionHeight + 25 + 32 + 20);
  // The dialog is centred on a 1024-pixel-high screen: a height of 112 puts its top at (1024 −
  // 112) / 2 = 456.
  EXPECT_EQ(top, (1024 - height) / 2);
  EXPECT_TRUE(dimmed);
  EXPECT_EQ(frame, clBlack);
  EXPECT_EQ(inside, clTeal);
  // The dimming is checked again after the call returns: closing the dialog must have hidden the
  // shadow.
  EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());
  EXPECT_FALSE(d_->Visible());

  // The helper itself: one "OK" button, closed by it.
  WhenReady ok([&] { return Open(); },
               [&] {
                 noText = d_->NoGB->Text();
                 yesShown = d_->YesGB->Visible();
                 ClickButton(*d_->NoGB);
               });
  f_->CustomShowMessage("Викторина завершена");
  EXPECT_TRUE(ok.Done());
  EXPECT_EQ(noText, "OK");
  EXPECT_FALSE(yesShown);
}

TEST_F(CustomDialogTest, CaptionOfSeveralLinesAndAWrappedLinePushesTheButtonsDown) {
  // Shows one message and returns its caption height, checking along the way that the buttons
  // follow the caption and the window follows the buttons.
  auto layout = [&](const std::string& caption) {
    int captionHeight = 0, captionWidth = 0, buttonsTop = 0, height = 0;
    WhenReady answer([&] { return Open(); },
                     [&] {
                       captionHeight = d_->CaptionL->Height();
                       captionWidth = d_->CaptionL->Width();
                       buttonsTop = d_->NoGB->Top();
                       height = d_->ClientHeight();
                       ClickButton(*d_->NoGB);
                     });
    f_->CustomShowMessage(caption);
    EXPECT_TRUE(answer.Done());
    // The caption is kept within 478 px of width; longer text has to wrap rather than widen it.
    EXPECT_LE(captionWidth, 478);
    EXPECT_EQ(buttonsTop, 20 + captionHeight + 25);
    EXPECT_EQ(height, buttonsTop + 32 + 20);
    return captionHeight;
  };
  // The height of a one-line caption is the unit for the multi-line checks that follow.
  const int one = layout("Викторина завершена");
  ASSERT_GT(one, 0);
  // The end of a quiz reports on three lines.
  EXPECT_GE(layout("Викторина завершена\nВремя: 01:05\nПравильных ответов: 3 из 5"), 3 * one);
  // A line longer than the caption's width wraps at blanks.
  std::string words;
  // Forty repeated words separated by blanks, far longer than one caption line.
  for (int i = 0; i < 40; ++i) words += "слово ";
  EXPECT_GE(layout(words), 2 * one);
}

TEST_F(CustomDialogTest, QuestionWithoutCaptionOrFieldsIs72High) {
  int buttonsTop = 0, height = 0;
  bool captionShown = true;
  WhenReady answer([&] { return Open(); },
                   [&] {
                     buttonsTop = d_->YesGB->Top();
                     height = d_->ClientHeight();
                     captionShown = d_->CaptionL->Visible();
                     ClickButton(*d_->YesGB);
                   });
  // With an empty caption the label is hidden and the buttons sit at the top margin, giving 20 +
  // 32 + 20 = 72.
  EXPECT_EQ(f_->ShowCustomDialog("", {}, {}, {}, {"Да", "Нет"}, false), mrYes);
  EXPECT_EQ(buttonsTop, 20);
  EXPECT_EQ(height, 72);
  EXPECT_FALSE(captionShown);

  // A separate WhenReady is armed before each call, because each call runs its own loop.
  WhenReady no([&] { return Open(); }, [&] { ClickButton(*d_->NoGB); });
  EXPECT_EQ(f_->CustomMessageDlg("Удалить слайд?"), mrNo);
  WhenReady yes([&] { return Open(); }, [&] { ClickButton(*d_->YesGB); });
  EXPECT_EQ(f_->CustomMessageDlg("Удалить слайд?"), mrYes);
}

TEST_F(CustomDialogTest, EmptyFieldIsRefusedAndEnterInTheThirdFieldValidatesAll) {
  // The values go in as the fields' texts and come back filled only when the dialog ends with OK.
  std::vector<std::string> values{"Иван", "", "1"};
  std::string refusal;
  int boxes = 0;
  bool stayedOpen = false, passwordHidden = false;
  char shownAs = 0;
  // The message box of the refusal, answered from its own loop.
  WhenReady box([] { return OpenMessageBox() != nullptr; },
                [&] {
                  refusal = LastMessageText();
                  ++boxes;
                  // Answering the refusal box ends its own loop, so the dialog's loop can go on
                  // with the next step of the action.
                  OpenMessageBox()->response(Gtk::RESPONSE_OK);
                });
  WhenReady answer([&] { return Open(); },
                   [&] {
                     // Each field sits 5 px below the bottom of its label.
                     EXPECT_EQ(d_->Value1E->Top(), d_->Value1L->Top() + d_->Value1L->Height() + 5);
                     int from = 0, to = 0;
                     EXPECT_FALSE(d_->Value1E->Entry().get_selection_bounds(from, to))
                         << "the first field's text is not selected";
                     // The second field is a password field: its text is hidden and each character
                     // is shown as '*'.
                     passwordHidden = !d_->Value2E->Entry().get_visibility();
                     shownAs = static_cast<char>(d_->Value2E->Entry().get_invisible_char());
                     d_->Value3E->SetFocus();
                     // Field 2 is still empty, so Enter must raise the refusal box and leave the
                     // dialog open with no modal result.
                     Type(GDK_Return);  // field 2 is empty
                     stayedOpen = d_->Visible() && d_->ModalResult() == 0;
                     d_->Value2E->SetText("тайна");
                     d_->Value3E->SetFocus();
                     // With every field filled, Enter in the third field checks all of them and
                     // closes the dialog with OK.
                     Type(GDK_Return);
                   });
  EXPECT_TRUE(f_->CustomInputQuery("Авторизация", {"Имя", "Пароль", "Класс"}, values,
                                   {false, true, false}));
  EXPECT_TRUE(box.Done());
  EXPECT_EQ(refusal, "Заполните все поля");
  // Exactly one refusal: the second Enter passed the check.
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(passwordHidden);
  EXPECT_EQ(shownAs, '*');
  EXPECT_EQ(values, (std::vector<std::string>{"Иван", "тайна", "1"}));
}

TEST_F(CustomDialogTest, CancelLeavesTheValuesAndInputBoxReturnsEmpty) {
  std::vector<std::string> values{"a", "b"};
  WhenReady cancel([&] { return Open(); },
                   [&] {
                     d_->Value1E->SetText("changed");
                     ClickButton(*d_->NoGB);
                   });
  // Cancel leaves the vector untouched, although field 1 was edited before it.
  EXPECT_FALSE(f_->CustomInputQuery("Профиль", {"Имя", "Предмет"}, values, {false, false}));
  EXPECT_EQ(values, (std::vector<std::string>{"a", "b"}));

  std::string cancelText;
  WhenReady cancel2([&] { return Open(); },
                    [&] {
                      cancelText = d_->NoGB->Text();
                      ClickButton(*d_->NoGB);
                    });
  // On Cancel, CustomInputBox returns an empty string.
  EXPECT_EQ(f_->CustomInputBox("Новая тема", "Название", "Тема", false), "");
  EXPECT_EQ(cancelText, "Отмена");

  // OK with the first field cleaned and cut to 50 characters.
  WhenReady ok([&] { return Open(); },
               [&] {
                 // Sixty characters come back as 50, the field's MaxLength.
                 d_->Value1E->SetText(std::string(60, 'x'));
                 ClickButton(*d_->YesGB);
               });
  EXPECT_EQ(f_->CustomInputBox("Новая тема", "Название", "", false), std::string(50, 'x'));
  WhenReady ok2([&] { return Open(); },
                [&] {
                  d_->Value1E->SetText("Тема: <1>");
                  ClickButton(*d_->YesGB);
                });
  // The colon and angle brackets are in the forbidden list and are removed, while the blank is
  // kept: "Тема: <1>" becomes "Тема 1".
  EXPECT_EQ(f_->CustomInputBox("Новая тема", "Название", "", false), "Тема 1");
}

TEST_F(CustomDialogTest, TypedForbiddenCharacterIsDroppedWithAHintThatTheTimerHides) {
  std::string typed, pasted;
  bool hintAfterTyping = false, hintHidLater = false, hintAfterPaste = true;
  WhenReady answer([&] { return Open(); },
                   [&] {
                     // The slash is a forbidden character, so it is dropped while it is typed, and
                     // the hint panel appears.
                     for (guint k : {guint('a'), guint(GDK_slash), guint('b')}) Type(k);
                     typed = d_->Value1E->Text();
                     hintAfterTyping = d_->HintP->Visible();
                     // The hint panel sits level with the first field's label.
                     EXPECT_EQ(d_->HintP->Top(), d_->Value1L->Top());
                     // The hint must hide by itself within 4.5 s, with no further input.
                     hintHidLater = WaitFor([&] { return !d_->HintP->Visible(); },
                                            std::chrono::milliseconds(4500));
                     // Pasted text loses the slash and the line break, without a hint.
                     Gtk::Clipboard::get()->set_text("c/d\ne");
                     d_->Value1E->Entry().set_position(-1);
                     d_->Value1E->Entry().paste_clipboard();
                     // Pasting from the clipboard completes asynchronously, so the test waits
                     // until text has joined the "ab" already there.
                     WaitFor([&] { return d_->Value1E->Text().size() > 2; });
                     pasted = d_->Value1E->Text();
                     hintAfterPaste = d_->HintP->Visible();
                     ClickButton(*d_->YesGB);
                   });
  EXPECT_EQ(f_->CustomInputBox("Новый слайд", "Название", "", false), "abcde");
  EXPECT_EQ(typed, "ab");
  EXPECT_TRUE(hintAfterTyping);
  EXPECT_TRUE(hintHidLater);
  EXPECT_EQ(pasted, "abcde");
  EXPECT_FALSE(hintAfterPaste);
  // After hiding the hint, HideHintTimer is still enabled.
  EXPECT_TRUE(d_->HideHintTimer->Enabled()) << "the hint timer keeps ticking";
}

TEST_F(CustomDialogTest, HintTextsOfTheWindowAndTheFirstField) {
  EXPECT_EQ(d_->Hint(), "Ограничение длины: 50\nЗапрещенные символы: <>?*/\\:\"|");
  EXPECT_EQ(d_->Value1E->Hint(), d_->Hint());
  EXPECT_EQ(d_->HintP->Caption(), "  Запрещенные символы: <>?*/\\:\"|  ");
  EXPECT_EQ(d_->Value1E->MaxLength(), 50);
  // The whole hint shows, its right edge where the fields end.
  EXPECT_EQ(d_->HintP->Left() + d_->HintP->Width(), 503);
  // The hint panel is exactly as wide as the text of its caption.
  EXPECT_EQ(d_->HintP->Width(), d_->HintP->TextSize(0).cx);
}

// The text of the tooltip shown now, or "" when none shows.
std::string ShownTooltip() {
  std::string text;
  // g_list_free frees only the list itself, not the windows it holds.
  GList* list = gtk_window_list_toplevels();
  for (GList* l = list; l; l = l->next) {
    GtkWidget* w = GTK_WIDGET(l->data);
    if (!gtk_widget_get_mapped(w) || std::string(gtk_widget_get_name(w)) != "gtk-tooltip") continue;
    // A std::function lets the walker call itself recursively, and it is handed to the C callback
    // through the gpointer.
    std::function<void(GtkWidget*)> find = [&](GtkWidget* c) {
      if (GTK_IS_LABEL(c)) text += gtk_label_get_text(GTK_LABEL(c));
      // gtk_container_forall also visits internal children, which is where a tooltip's label
      // lives.
      if (GTK_IS_CONTAINER(c))
        gtk_container_forall(
            GTK_CONTAINER(c),
            [](GtkWidget* child, gpointer f) {
              (*static_cast<std::function<void(GtkWidget*)>*>(f))(child);
            },
            &find);
    };
    find(w);
  }
  g_list_free(list);
  return text;
}

TEST_F(CustomDialogTest, OnlyTheFirstFieldShowsTheHintAsItsTooltip) {
  // The real pointer rests at a point of the dialog as a user's would; the
  // tooltip it brings up (or not) is read once its delay has passed.
  auto tooltipAt = [&](int x, int y) {
    int ox = 0, oy = 0;
    gdk_window_get_origin(d_->Client().Widget().get_window()->gobj(), &ox, &oy);
    GdkDisplay* display = gdk_display_get_default();
    // The pointer is first parked near the screen corner and any tooltip is left to vanish, so an
    // earlier tooltip is not read as this one.
    gdk_display_warp_pointer(display, gdk_screen_get_default(), 2, 2);
    WaitFor([] { return ShownTooltip().empty(); }, std::chrono::seconds(2));
    gdk_display_warp_pointer(display, gdk_screen_get_default(), ox + x, oy + y);
    // A second warp, one pixel further on, adds a motion inside the target after the first one has
    // entered it.
    gdk_display_warp_pointer(display, gdk_screen_get_default(), ox + x + 1, oy + y);
    // Waits up to 2 s for a tooltip to appear; if none appears, the read below returns "".
    WaitFor([] { return !ShownTooltip().empty(); }, std::chrono::milliseconds(2000));
    return ShownTooltip();
  };
  std::string onQuestion, onCaption, onField;
  WhenReady question([&] { return Open(); },
                     [&] {
                       // A point on the question dialog, near its caption.
                       onQuestion = tooltipAt(250, 25);
                       ClickButton(*d_->NoGB);
                     });
  EXPECT_EQ(f_->CustomMessageDlg("Удалить слайд?"), mrNo);
  EXPECT_TRUE(question.Done());
  EXPECT_EQ(onQuestion, "");

  WhenReady input([&] { return Open(); },
                  [&] {
                    onCaption = tooltipAt(250, d_->CaptionL->Top() + 5);
                    onField = tooltipAt(250, d_->Value1E->Top() + 10);
                    ClickButton(*d_->NoGB);
                  });
  f_->CustomInputBox("Новая тема", "Название", "", false);
  EXPECT_TRUE(input.Done());
  EXPECT_EQ(onCaption, "");
  // Only the first input field shows the window's Hint as its tooltip; the caption shows none.
  EXPECT_EQ(onField, d_->Hint());
  // The pointer is parked away from the dialog, so later tests do not start under a tooltip.
  gdk_display_warp_pointer(gdk_display_get_default(), gdk_screen_get_default(), 2, 2);
}

TEST_F(CustomDialogTest, HelpersWithoutAWindowOrDialogDoNothing) {
  // With a null window or dialog the helpers return at once, giving mrCancel and false, and leave
  // no dimming behind.
  EXPECT_EQ(f_->ShowModalForm(nullptr, true), mrCancel);
  EXPECT_FALSE(f_->ShowStandartDialog(nullptr, "jpg", "", "", true));
  EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());
}

}  // namespace
