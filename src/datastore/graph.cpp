/*
 * Keeps a slide's graph as a 4-by-10 grid of text cells plus four colours and moves it to and from
 * a line file: forty cell lines row by row, then the three series colours and the background. The
 * path overloads only build the file name through TSlide. Values are read through
 * GoodParametrValue, so any typed text yields a number.
 */
#include "datastore/graph.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "datastore/errors.h"
#include "datastore/line_file.h"
#include "datastore/slide.h"

namespace {
// Four rows of ten cells plus four colour lines: 44, the only count LoadFromFile accepts.
constexpr int kLineCount = TGraphData::RowCount * TGraphData::ColCount + 4;
}  // namespace

TGraph::TGraph() {
  Clear();
}

void TGraph::Clear() {
  Data = TGraphData();
  ColorLine1 = 0x808000;  // teal
  ColorLine2 = 0x008000;  // green
  ColorLine3 = 0x00FFFF;  // yellow
  ColorBck = 0x808080;    // grey
}

void TGraph::LoadFromFile(const std::string& FileName) {
  if (!FileExists(FileName)) return;
  const TLines lines = ReadLineFile(FileName);
  if (static_cast<int>(lines.size()) != kLineCount) return;
  std::size_t n = 0;
  for (int i = 1; i <= TGraphData::RowCount; ++i)
    for (int j = 1; j <= TGraphData::ColCount; ++j) Data[i][j] = lines[n++];
  // The cells are already replaced when the colours are parsed, so a bad colour line throws after
  // the grid has changed.
  try {
    ColorLine1 = StringToColor(lines[n++]);
    ColorLine2 = StringToColor(lines[n++]);
    ColorLine3 = StringToColor(lines[n++]);
    ColorBck = StringToColor(lines[n++]);
  } catch (const EConvertError& e) {
    throw EConvertError(e, FileName);
  }
}

void TGraph::SaveToFile(const std::string& FileName) const {
  TLines lines;
  lines.reserve(kLineCount);
  for (int i = 1; i <= TGraphData::RowCount; ++i)
    for (int j = 1; j <= TGraphData::ColCount; ++j) lines.push_back(Data[i][j]);
  for (TColor c : {ColorLine1, ColorLine2, ColorLine3, ColorBck}) lines.push_back(ColorToString(c));
  WriteLineFile(FileName, lines);
}

void TGraph::LoadFromFile(const std::string& TeacheName, const std::string& tema,
                          const std::string& podtema, const std::string& name,
                          const std::string& Extension) {
  LoadFromFile(TSlide::GetFilePath(TeacheName, tema, podtema, name, Extension));
}

void TGraph::SaveToFile(const std::string& TeacheName, const std::string& tema,
                        const std::string& podtema, const std::string& name,
                        const std::string& Extension) const {
  SaveToFile(TSlide::GetFilePath(TeacheName, tema, podtema, name, Extension));
}

std::string TGraph::GoodParametrValue(const std::string& ParametrValueStr) {
  std::string out;
  bool separatorTaken = false;
  for (char ch : ParametrValueStr) {
    if (ch >= '0' && ch <= '9') {
      out += ch;
    } else if (ch == '-' && out.empty()) {
      out += '-';
    } else if ((ch == ',' || ch == '.') && !separatorTaken && !out.empty() && out != "-") {
      separatorTaken = true;
      out += '.';
    }
  }
  // A trailing separator is dropped, so "7," gives "7".
  if (!out.empty() && out.back() == '.') out.pop_back();
  if (out.empty() || out == "-") return "0";
  return out;
}

std::string TGraph::GetParametrName(int ParametrIndex) const {
  if (ParametrIndex < 1 || ParametrIndex > 9) return "";
  // Row 1 holds the labels from column 2, so category k is column k + 1.
  return Data[1][ParametrIndex + 1];
}

std::string TGraph::GetColumnName(int ColumnIndex) const {
  if (ColumnIndex < 1 || ColumnIndex > 3) return "";
  return Data[ColumnIndex + 1][1];
}

float TGraph::GetParametrValue(int ParametrIndex, int ColumnIndex) const {
  if (ParametrIndex < 0 || ParametrIndex > 9 || ColumnIndex < 0 || ColumnIndex > 3) return 0;
  // Index 0 passes here, unlike in the name getters: (0, 0) reads row 1, column 1.
  const std::string text = GoodParametrValue(Data[ColumnIndex + 1][ParametrIndex + 1]);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole cleaned text must convert; a number beyond double's range fails here and gives 0.
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  // Beyond float's range the conversion would be undefined.
  if (std::fabs(value) > std::numeric_limits<float>::max()) return 0;
  return static_cast<float>(value);
}

void TGraph::Assign(const TGraph& Graph) {
  Data = Graph.Data;
  ColorLine1 = Graph.ColorLine1;
  ColorLine2 = Graph.ColorLine2;
  ColorLine3 = Graph.ColorLine3;
  ColorBck = Graph.ColorBck;
}
