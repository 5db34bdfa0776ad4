/*
 * Holds the fixed captions, headers and width shares of the results and statistics views, and
 * picks one of them by StatMode. It turns the shares into pixel widths and formats one result as
 * its seven results-view cells.
 */
#include "ui/results/logic/stat_views.h"

#include "datastore/victorina_results.h"
#include "ui/shell/logic/modes.h"

namespace {

const TStatView kResults{
    "Результаты викторин",
    {"Дата прохождения", "ФИО ученика", "Класс", "Подгруппа", "Наименование викторины",
     "Количество правильных ответов", "Время прохождения, мин"},
    {15, 20, 10, 10, 20, 10, 10}};

const TStatView kStatistics{
    "Статистика по результатам викторин",
    {"Класс", "Подгруппа", "Наименование викторины", "Среднее количество правильных ответов",
     "Лучший результат", "Среднее время прохождения викторины, мин",
     "Количество учеников статистической группы"},
    {15, 15, 20, 10, 10, 10, 15}};

// n / 100 to the nearest whole number, a half to the even one (n >= 0).
int HundredthsRounded(long long n) {
  // Example: a 1000-pixel grid at 15% gives n = 15000, so the column is 150 pixels. A 1010-pixel
  // grid at 15% gives n = 15150, r = 50 and an odd q of 151, so the column is 152 pixels.
  long long q = n / 100;
  const long long r = n % 100;
  if (r > 50 || (r == 50 && q % 2 != 0)) ++q;
  return static_cast<int>(q);
}

}  // namespace

const TStatView* StatView(std::int32_t StatMode) {
  switch (StatMode) {
    case smResults:
      return &kResults;
    case smStatistion:
      return &kStatistics;
    default:
      return nullptr;
  }
}

std::vector<int> StatColWidths(std::int32_t StatMode, int gridWidth) {
  std::vector<int> widths;
  const TStatView* view = StatView(StatMode);
  if (!view) return widths;
  // A non-positive width counts as zero, which keeps n non-negative as HundredthsRounded requires.
  // long long keeps width times percent from overflowing.
  const long long w = gridWidth > 0 ? gridWidth : 0;
  for (int p : view->Percents) widths.push_back(HundredthsRounded(w * p));
  return widths;
}

TStatRow ResultRow(const TVictorinaFile& r) {
  return {r.EndTime,
          r.StudentName,
          r.StudentClass,
          r.StudentGroup,
          r.TemaPodtema,
          r.ScoreText(),
          std::to_string(r.TimeVictorina)};
}
