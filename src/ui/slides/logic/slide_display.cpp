/*
 * Builds the title, the text label's content, the quiz bar colour, the side-button flags and the
 * end-of-quiz messages from a TSlide and a TSlideView, with no state of its own. The title joins
 * Tema, Podtema and Name with " / ", then adds a position line chosen by mode. The text joins the
 * slide text with lettered answer lines. CurrentAnswer checks the attempt's index before handing
 * out a pointer into StudentAnswers.
 */
#include "ui/slides/logic/slide_display.h"

#include "ui/shell/logic/modes.h"

std::string IndexToChar(std::int32_t ind) {
  switch (ind) {
    case 1:
      return "A. ";
    case 2:
      return "B. ";
    case 3:
      return "C. ";
    case 4:
      return "D. ";
    case 5:
      return "E. ";
    default:
      return "";
  }
}

namespace {}  // namespace

std::string SlideCaptionText(const TSlide& S, const TSlideView& V) {
  std::string path = S.Tema;
  // An empty Podtema is skipped, so the path reads "Tema / Name" with no empty segment between.
  if (!S.Podtema.empty()) path += " / " + S.Podtema;
  path += " / " + S.Name;

  if (TeacherBrowsesSlides(V.Mode)) {
    const bool demo = S.SlideType == stDemonstration;
    if (V.SlideMaking || V.SlideEditing)
      return (demo ? "Предпросмотр слайда демонстрации: " : "Предпросмотр вопроса викторины: ") +
             path;
    // ListIndex counts from 0, so the first of 5 rows reads "1 / 5"; with no row selected (-1) it
    // reads "0 / 5".
    return (demo ? "Просмотр слайда демонстрации: " : "Просмотр вопроса викторины: ") + path +
           "\n" + std::to_string(V.ListIndex + 1) + " / " + std::to_string(V.ListCount);
  }
  if (V.Mode == mStudentVictorina)
    return path + "\n" + std::to_string(V.QuizIndex + 1) + " / " + std::to_string(V.QuizCount);
  return path;
}

std::string SlideTextAndVariantsText(const TSlide& S, const TSlideView& V) {
  std::string tex = S.Text;
  // Keeps the label, and with it its edit button, on screen.
  if ((V.SlideMaking || V.SlideEditing) && tex.empty()) tex = " ";
  if (S.SlideType != stVictorina) return tex;

  std::string lines;
  // Variants and GoodAnswer are read at 1..5 to match IndexToChar; index 0 is never read.
  for (int i = 1; i <= 5; ++i) {
    if (S.Variants[i].empty()) continue;
    const std::string mark = S.GoodAnswer[i] && V.Mode == mTeacherVictorina ? "> " : "";
    // The line feed goes only between answer lines; with no filled variant the result ends in a
    // lone "\n".
    if (!lines.empty()) lines += "\n";
    lines += mark + IndexToChar(i) + S.Variants[i];
  }
  return tex + "\n" + lines;
}

TAnswer* CurrentAnswer(TStudentVictorina* v) {
  // A negative or past-the-end Index gives null, so callers need no bounds check of their own.
  if (!v || v->Index < 0 || v->Index >= static_cast<int>(v->StudentAnswers.size())) return nullptr;
  return &v->StudentAnswers[static_cast<std::size_t>(v->Index)];
}

TColor VictorinaBarColor(bool Finished, bool GoodAnswer) {
  if (!Finished) return kVictorinaOpenColor;
  return GoodAnswer ? kVictorinaGoodColor : kVictorinaBadColor;
}

TBrowseButtons BrowseButtons(int k, int n) {
  // At row 0 of 3 only Next shows, at row 2 only Prev; with none selected (-1) Prev hides and Next
  // shows when n > 0.
  return {k >= 1, k < n - 1};
}

std::string VictorinaDoneMessage(std::int32_t Minutes, std::int32_t Good, std::int32_t Count) {
  return "Поздравляем! Вы ответили на все вопросы викторины.\nВремя прохождения викторины: " +
         std::to_string(Minutes) + " мин\nВы ответили верно на " + std::to_string(Good) + " из " +
         std::to_string(Count);
}

const char* const kVictorinaTimeOutMessage =
    "Отведенное на прохождение викторины время закончилось";
