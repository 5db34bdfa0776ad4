/*
 * Supplies the kind-dependent fixed texts of slide making: a new slide's defaults, the kind word
 * for the rename dialog, and the delete question.
 */
#include "ui/authoring/logic/slide_texts_of_kind.h"

#include "datastore/slide.h"

void SetNewSlideTexts(TSlide& slide) {
  if (slide.SlideType == stVictorina) {
    slide.Name = "Новый вопрос викторины";
    slide.Text = "Текст вопроса викторины";
    const char* variants[] = {"Первый вариант ответа", "Второй вариант ответа",
                              "Третий вариант ответа", "Четвертый вариант ответа",
                              "Пятый вариант ответа"};
    // Only variant slots 1 to 5 are written here; slot 0 is left as it is.
    for (int i = 1; i <= 5; ++i) slide.Variants[i] = variants[i - 1];
  } else {
    slide.Name = "Новый демонстрационный слайд";
    slide.Text = "Текст слайда";
    // A demonstration slide clears every variant slot.
    for (std::string& v : slide.Variants) v.clear();
  }
  for (bool& good : slide.GoodAnswer) good = false;
}

std::string SlideKindWord(std::int32_t slideType) {
  return slideType == stVictorina ? " вопроса викторины" : " слайда";
}

std::string DeleteSlideQuestion(const TSlide& slide) {
  std::string path = slide.Tema;
  // For example, Tema "A", empty Podtema and Name "S" give "A/S", while Podtema "B" gives "A/B/S".
  if (!slide.Podtema.empty()) path += "/" + slide.Podtema;
  path += "/" + slide.Name;
  // The wording is chosen by stDemonstration here, while the other two functions test stVictorina.
  return (slide.SlideType == stDemonstration ? "Удалить слайд лекционного материала "
                                             : "Удалить вопрос викторины ") +
         ("\"" + path + "\"?");
}
