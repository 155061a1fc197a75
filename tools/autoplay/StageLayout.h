#pragma once

/// Lays out stage records in code, for tests and tools.

#include <span>

#include "autoplay/Cell.h"
#include "data/Stage.h"

/// A full field of random plain pieces in the first `colors` colours, falling downward. It has no goal.
Stage PlainStage(int colors = MatchDefine::MaxColor);

/// Takes the cell's panels, floor and piece away.
void MakeHole(Stage& stage, Cell cell);
/// Adds the layer at its proper depth. A hole or a hidden source replaces the floor.
void AddPanel(Stage& stage, Cell cell, PanelData layer);
void SetPiece(Stage& stage, Cell cell, ItemType kind, ColorType color = ColorType::Rnd);
/// Gives the stage free gravity, and the cell these sources.
void SetSources(Stage& stage, Cell cell, std::vector<DROP_DIR> sources);

// These take the top left cell.
void AddCake(Stage& stage, Cell corner);
void AddJewelTree(Stage& stage, Cell corner);
/// With its covers.
void AddStele(Stage& stage, Cell corner, SteleType shape, int coverLayers = 1);
/// Along two or more neighbouring cells. What leaves at the last comes back in at the first.
void AddBelt(Stage& stage, std::span<const Cell> path);
void AddWarp(Stage& stage, Cell in, Cell out);

/// With the type and the flag that go with its kind.
void AddGoal(Stage& stage, MissionKind kind, int count = 0);
