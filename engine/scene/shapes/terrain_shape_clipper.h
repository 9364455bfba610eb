/// Stacks the terrain shapes of a tile so that no two overlap, and readies their rings for triangulation.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/shapes/shape.h"

namespace orvane::engine::TerrainShapeClipper {

/// Cuts each shape by those after it in the list. The result has the top shape first and is finalised.
std::vector<Shape> ClipPolygonLayers(std::vector<Shape> shapes, float gridSize);

/// Touching points, then knife vertices on the grid of `gridSize` metres, then pruning.
void FinalizeShapes(std::span<Shape> shapes, float gridSize);

/// Where a corner of one shape lies on an edge of another, the edge gets a vertex too, so that hills open no crack.
void AddTouchingPoints(std::span<Shape> shapes);

/// Gives each edge a vertex wherever it crosses a line of the grid of `step` clipping units.
void AddKnifeVerts(std::span<Shape> shapes, int step);
void AddKnifeVerts(std::span<Path> paths, int step);
/// The step for a grid of so many metres; the largest there is for an infinite one.
int KnifeStep(float gridSize);

/// Drops the rings of 0.001 m² or less.
void PruneShapes(std::span<Shape> shapes);

/// Twice the ring's area, in square clipping units.
std::int64_t PathArea(std::span<const ClipPoint> points);

/// Strictly between the ends on both axes, so never on an edge that runs along one.
bool IsPointOnLine(ClipPoint l1, ClipPoint l2, ClipPoint p);

}  // namespace orvane::engine::TerrainShapeClipper
