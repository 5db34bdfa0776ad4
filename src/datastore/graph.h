#pragma once
#include <array>
#include <string>

#include "datastore/colors.h"

// The cells of a graph, addressed from 1 as the constructor's grid counts
// them: row 1 holds the category labels in columns 2 to 10, rows 2 to 4 a
// series name in column 1 and its values in columns 2 to 10. An index outside
// 1..4 or 1..10 throws std::out_of_range instead of touching other memory.
class TGraphData {
 public:
  static constexpr int RowCount = 4;
  static constexpr int ColCount = 10;
  using TRow = std::array<std::string, ColCount>;

  template <class Row, class Cell>
  class TRowRef {
   public:
    explicit TRowRef(Row& row) : row_(row) {}
    Cell& operator[](int col) const { return row_.at(static_cast<std::size_t>(col - 1)); }

   private:
    Row& row_;
  };

  TRowRef<TRow, std::string> operator[](int row) {
    return TRowRef<TRow, std::string>(rows_.at(static_cast<std::size_t>(row - 1)));
  }
  TRowRef<const TRow, const std::string> operator[](int row) const {
    return TRowRef<const TRow, const std::string>(rows_.at(static_cast<std::size_t>(row - 1)));
  }

  bool operator==(const TGraphData&) const = default;

 private:
  std::array<TRow, RowCount> rows_{};
};

// A slide's bar graph: up to three series over up to nine categories, with the
// series colours and a background colour that is only carried along.
class TGraph {
 public:
  TGraph();
  virtual ~TGraph() = default;

  TGraphData Data;
  TColor ColorLine1;
  TColor ColorLine2;
  TColor ColorLine3;
  TColor ColorBck;

  // Empty cells and the default colours (teal, green, yellow, grey).
  void Clear();

  // Reads a 44-line graph file. A missing file, or one with another line
  // count, leaves the graph as it was. Throws EFileError when the file cannot
  // be read and EConvertError for a bad colour line.
  void LoadFromFile(const std::string& FileName);
  // Writes the graph file whole, creating missing folders. Throws EFileError.
  void SaveToFile(const std::string& FileName) const;

  // The same for the file <slide folder>/<name><Extension> of a teacher's catalog.
  void LoadFromFile(const std::string& TeacheName, const std::string& tema,
                    const std::string& podtema, const std::string& name,
                    const std::string& Extension);
  void SaveToFile(const std::string& TeacheName, const std::string& tema,
                  const std::string& podtema, const std::string& name,
                  const std::string& Extension) const;

  // Whatever was typed into a value cell, cleaned into decimal number text
  // with "." as separator; never fails (the empty text gives "0").
  static std::string GoodParametrValue(const std::string& ParametrValueStr);

  // The label of category 1..9, otherwise the empty text.
  std::string GetParametrName(int ParametrIndex) const;
  // The name of series 1..3, otherwise the empty text.
  std::string GetColumnName(int ColumnIndex) const;
  // The cleaned value of a cell as a number; indices outside 0..9 and 0..3
  // give 0, and so does a cleaned text too long to convert.
  float GetParametrValue(int ParametrIndex, int ColumnIndex) const;

  void Assign(const TGraph& Graph);
};
