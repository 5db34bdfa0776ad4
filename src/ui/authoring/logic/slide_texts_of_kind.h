#pragma once
// The fixed texts of slide making that depend on the kind of slide: a new
// slide's name, text and variants, the word that names the kind in the rename
// dialog, and the question before a slide is deleted.
#include <cstdint>
#include <string>

class TSlide;

// Name, text and variants of a new slide of the slide's SlideType; no
// variant is marked.
void SetNewSlideTexts(TSlide& slide);

// " слайда" or " вопроса викторины".
std::string SlideKindWord(std::int32_t slideType);

// "Удалить слайд лекционного материала "/"Удалить вопрос викторины " and the
// slide's path in double quotes, then "?".
std::string DeleteSlideQuestion(const TSlide& slide);
