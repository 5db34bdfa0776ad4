#pragma once
// The statistics view: each student's best attempt per quiz and question
// count, gathered into groups by class, subgroup or quiz.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/results/logic/stat_views.h"

struct TVictorinaFile;

struct TStatGroup {
  std::string TemaPodtema;
  std::string StudentClass;
  std::string StudentGroup;
  std::int32_t BestGoodAnswer = 0;
  std::int32_t UserCount = 0;
  // Sums of 32-bit numbers, as many as there are attempts: 64 bits hold
  // them whatever the numbers.
  std::int64_t AllTime = 0;
  std::int64_t AllGoodAnsver = 0;
  std::int64_t AllQuestions = 0;
};

// One entry per student, quiz and question count, in the order first met;
// a later attempt with more right answers gives the kept one its time, end
// time and count, an equal or smaller one changes nothing.
std::vector<TVictorinaFile> BestAttempts(const std::vector<TVictorinaFile>& results);

// The groups of the best attempts by column 0 (class), 1 (subgroup) or 2
// (quiz), in the order first met. A group joined by a second attempt shows
// "Все" in the two text columns other than its own. Any other column
// matches nothing, so each attempt makes a group of its own.
std::vector<TStatGroup> GroupAttempts(const std::vector<TVictorinaFile>& best,
                                      std::int32_t GroupColumn);

// The seven cells of one group in the statistics view.
TStatRow StatRow(const TStatGroup& g);
