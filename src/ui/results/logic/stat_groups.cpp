/*
 * Reduces the loaded results to one best attempt per student, quiz and question count, then folds
 * those into groups keyed by one text column, and turns each group into its seven statistics
 * cells. BestAttempts must run first, because GroupAttempts sums whatever it is given. StatRow
 * then divides each group's 64-bit sums by its UserCount, which is at least 1 for every group
 * GroupAttempts makes.
 */
#include "ui/results/logic/stat_groups.h"

#include <algorithm>

#include "datastore/victorina_results.h"
#include "ui/results/logic/number_formats.h"

namespace {

constexpr const char* kAll = "Все";

// Time, end time and score are left out of the match, so two runs of the same quiz by the same
// student count as one attempt.
bool SameAttempt(const TVictorinaFile& a, const TVictorinaFile& b) {
  return a.StudentName == b.StudentName && a.StudentGroup == b.StudentGroup &&
         a.StudentClass == b.StudentClass && a.TemaPodtema == b.TemaPodtema &&
         a.QuestionCount == b.QuestionCount;
}

// The text a group is known by, of a group or of an attempt.
template <class T>
const std::string* GroupKey(const T& x, std::int32_t GroupColumn) {
  switch (GroupColumn) {
    case 0:
      return &x.StudentClass;
    case 1:
      return &x.StudentGroup;
    case 2:
      return &x.TemaPodtema;
    default:
      return nullptr;
  }
}

}  // namespace

std::vector<TVictorinaFile> BestAttempts(const std::vector<TVictorinaFile>& results) {
  std::vector<TVictorinaFile> best;
  for (const TVictorinaFile& r : results) {
    auto kept =
        std::find_if(best.begin(), best.end(), [&](const auto& b) { return SameAttempt(b, r); });
    if (kept == best.end()) {
      best.push_back(r);
    } else if (r.GoodAnswerCount > kept->GoodAnswerCount) {
      // The kept entry stays where it was first met, and its name, class, subgroup and quiz remain
      // those of that first attempt.
      kept->TimeVictorina = r.TimeVictorina;
      kept->EndTime = r.EndTime;
      kept->GoodAnswerCount = r.GoodAnswerCount;
    }
  }
  return best;
}

std::vector<TStatGroup> GroupAttempts(const std::vector<TVictorinaFile>& best,
                                      std::int32_t GroupColumn) {
  std::vector<TStatGroup> groups;
  for (const TVictorinaFile& a : best) {
    const std::string* key = GroupKey(a, GroupColumn);
    auto g = std::find_if(groups.begin(), groups.end(), [&](const TStatGroup& g) {
      // A null key, from any column other than 0 to 2, fails every comparison. A group's own key
      // field is never overwritten with "Все", so later attempts still find it by that field.
      return key && *GroupKey(g, GroupColumn) == *key;
    });
    if (g == groups.end()) {
      // A new group holds just this attempt, so its best score equals its own score and UserCount
      // is 1.
      groups.push_back({a.TemaPodtema, a.StudentClass, a.StudentGroup, a.GoodAnswerCount, 1,
                        a.TimeVictorina, a.GoodAnswerCount, a.QuestionCount});
      continue;
    }
    if (GroupColumn != 2) g->TemaPodtema = kAll;
    if (GroupColumn != 0) g->StudentClass = kAll;
    if (GroupColumn != 1) g->StudentGroup = kAll;
    g->BestGoodAnswer = std::max(g->BestGoodAnswer, a.GoodAnswerCount);
    g->AllQuestions += a.QuestionCount;
    g->AllGoodAnsver += a.GoodAnswerCount;
    g->AllTime += a.TimeVictorina;
    g->UserCount += 1;
  }
  return groups;
}

TStatRow StatRow(const TStatGroup& g) {
  const std::int32_t n = g.UserCount;
  // Example: two attempts with 7 and 8 right answers out of 10 give "7.50 / 10.00" and "8 / 10".
  return {g.StudentClass,
          g.StudentGroup,
          g.TemaPodtema,
          FormatFixed2(g.AllGoodAnsver, n) + " / " + FormatFixed2(g.AllQuestions, n),
          std::to_string(g.BestGoodAnswer) + " / " + FormatGeneral(g.AllQuestions, n),
          FormatFixed2(g.AllTime, n),
          std::to_string(g.UserCount)};
}
