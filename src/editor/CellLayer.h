#pragma once

/// The layers of an editor cell, and the one that each kind of panel occupies.

#include "data/GameTypes.h"

/// Bottom first, which is also their order in the record: the floor, a stele part, a goal floor, a blocker or
/// feature, a spawner or cage, a marker.
enum class CellLayer { D, S, M, B, F, W };
inline constexpr size_t kCellLayerCount = 6;

constexpr CellLayer LayerOf(PanelType type) {
    if (type <= PanelType::Warp_In) return CellLayer::W;
    if (type <= PanelType::Lolly_Cage) return CellLayer::F;
    if (type <= PanelType::JewelTree_D) return CellLayer::B;
    if (type <= PanelType::Stele_Hide) return CellLayer::M;
    return type == PanelType::Stele ? CellLayer::S : CellLayer::D;
}

constexpr bool IsWarp(PanelType type) {
    return type == PanelType::Warp_In || type == PanelType::Warp_Out;
}

/// The next three kinds are its quarters to the right, below, and below right.
constexpr bool StartsBlockOfFour(PanelType type) {
    return type == PanelType::Cake_A || type == PanelType::JewelTree_A;
}
