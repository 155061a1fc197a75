#pragma once

/// The entries of the editor's palette. The selected one decides what the mouse paints and deletes.

#include <string>

#include "data/GameTypes.h"
#include "engine/scene/Component.h"

class UISprite;

enum class CompType { Item, Panel, Drop, Etc };
NAMED_ENUM(EtcType, Focus)

class Comp : public Component {
public:
    const CompType m_CompType;
    /// Cells and the group's toggle show its sprite and tint.
    UISprite* m_Image = nullptr;
    /// What the author is told about it.
    std::string m_Caption;
    /// A sign on the picture, such as the question mark of a random colour.
    std::string m_Badge;
    /// The box that its picture is fitted into on a cell, from the cell's centre.
    Rect m_PlaceOnCell;

protected:
    explicit Comp(CompType type) : m_CompType(type) {}
};

class ItemComp final : public Comp {
public:
    const ItemType m_ItemType;
    const ColorType m_ColorType;

    ItemComp(ItemType type, ColorType color) : Comp(CompType::Item), m_ItemType(type), m_ColorType(color) {}
};

class PanelComp final : public Comp {
public:
    const PanelType m_PanelType;
    /// Layers, a colour or a SteleType.
    const int Defence;
    /// Stored with the layer when it is painted: a warp's pair number. A stele takes the index of its first
    /// cell instead.
    const int Value;

    PanelComp(PanelType type, int defence, int value = 0)
        : Comp(CompType::Panel), m_PanelType(type), Defence(defence), Value(value) {}
};

class DropComp final : public Comp {
public:
    const DROP_DIR m_DropDir;

    explicit DropComp(DROP_DIR direction) : Comp(CompType::Drop), m_DropDir(direction) {}
};

class EtcComp final : public Comp {
public:
    const EtcType m_EtcType;

    explicit EtcComp(EtcType type) : Comp(CompType::Etc), m_EtcType(type) {}
};
