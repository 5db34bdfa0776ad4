#pragma once
// The mouse moves the drawing benchmarks make on a full-HD board: a freehand
// tool zigzags in 20-pixel steps across the board, as a quick hand makes; a
// shape begun near the top left sways around a far corner (a shape of about
// 1300 × 750).
#include <benchmark/benchmark.h>

#include "toolkit/types.h"
#include "ui/drawing/drawing_board.h"

constexpr TPoint kFreehandStart{100, 100};
constexpr TPoint kShapeStart{200, 150};

// The i-th move of a freehand stroke.
inline TPoint FreehandTarget(int i) {
  return {100 + (i * 20) % 1700, 100 + (i % 2) * 20 + (i / 85 % 40) * 20};
}

// The i-th move of a shape's drag.
inline TPoint ShapeTarget(int i) {
  return {1500 + (i % 7) * 30, 900 - (i % 5) * 20};
}

// Adds every shape tool as an argument of `b`.
inline void ShapeToolArgs(benchmark::internal::Benchmark* b) {
  for (int tool : {ptLine, ptVector, ptRectangle, ptFillRectangle, ptEllipse, ptFillEllipse})
    b->Arg(tool);
}
