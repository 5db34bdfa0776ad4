#pragma once
// The program's windows, made once for a suite, with graph slides of one
// teacher's topic shown in the chart as a teacher browsing them sees it.
#include <gtest/gtest.h>

#include <string>

#include "datastore/graph.h"
#include "datastore/slide.h"
#include "support/app_windows_suite.h"
#include "support/relaunch.h"
#include "toolkit/bitmap.h"
#include "toolkit/dim_layer.h"
#include "toolkit/edit.h"
#include "toolkit/string_grid.h"
#include "ui/chart/chart_area.h"
#include "ui/main/main_form.h"
#include "ui/main_window_fixture.h"
#include "ui/menu/menu_area.h"

namespace chart_test {

using namespace zelmora::test;

inline const std::string kTeacher = "Иван";
inline const std::string kTema = "Тема";

// A graph with these category labels (categories 1 to 9, "" for none),
// series names (1 to 3) and values (series by category).
inline TGraph MakeGraph(const std::vector<std::string>& labels,
                        const std::vector<std::string>& names,
                        const std::vector<std::vector<std::string>>& values = {}) {
  TGraph g;
  for (std::size_t j = 0; j < labels.size(); ++j) g.Data[1][static_cast<int>(j) + 2] = labels[j];
  for (std::size_t i = 0; i < names.size(); ++i) g.Data[static_cast<int>(i) + 2][1] = names[i];
  for (std::size_t i = 0; i < values.size(); ++i)
    for (std::size_t j = 0; j < values[i].size(); ++j)
      g.Data[static_cast<int>(i) + 2][static_cast<int>(j) + 2] = values[i][j];
  return g;
}

// Types text into a cell through the grid's own field, as the keyboard does.
inline void TypeInCell(TStringGrid& grid, int col, int row, const std::string& text) {
  grid.SetCol(col);
  grid.SetRow(row);
  grid.SetEditorMode(true);
  ASSERT_TRUE(grid.EditorMode());
  grid.InplaceEditor()->SetText(text);
}

class ChartWindowTest : public AppWindowsSuite {
 protected:
  void SetUp() override {
    ClearDataRoot();
    f_ = MainF;
    ASSERT_NE(f_, nullptr);
    ASSERT_TRUE(WaitFor([&] {
      return Viewable(f_->Client()) && f_->ClientWidth() == 1280 && f_->ClientHeight() == 1024;
    }));
    f_->MenuHide(false);
    f_->State.Teacher.TeacherName = kTeacher;
    f_->State.UserType = utTeacher;
    area_ = f_->Chart.get();
    ASSERT_NE(area_, nullptr);
  }
  void TearDown() override {
    f_->MenuHide(false);
    f_->State.Mode = mNone;
    f_->ShowMode();
    Pump();
  }

  // Saves a graph slide of the topic with its graph file.
  static TSlide SaveGraphSlide(const std::string& name, const TGraph& g) {
    TSlide s;
    s.ClearAndSetType(stDemonstration);
    s.Tema = kTema;
    s.Name = name;
    s.TypeInteraktiv = tiGraph;
    s.SaveToFile(kTeacher, s.Tema, s.Podtema, s.Name, s.GetExtension());
    g.SaveToFile(s.FileName + ".g");
    return s;
  }

  // Shows g in the chart as the slide display does, in lecture editing.
  void ShowGraph(const TGraph& g) {
    // The window's own slide, which a resize shows again.
    *f_->State.Slide = SaveGraphSlide("График", g);
    f_->State.Mode = mTeacherDemonstration;
    f_->ShowSlide(f_->State.Slide.get());
    Pump();
  }

  // The chart painted offscreen at w × h.
  TBitmap Paint(int w, int h) {
    TChart& c = *area_->GraphC;
    c.SetBounds(c.Left(), c.Top(), w, h);
    TBitmap b(w, h);
    c.PaintTo(b.Canvas());
    return b;
  }

  TMainF* f_ = nullptr;
  TChartArea* area_ = nullptr;
};

}  // namespace chart_test
