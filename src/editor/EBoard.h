#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "data/Stage.h"
#include "editor/CellLayer.h"
#include "editor/Comp.h"
#include "engine/draw/Sprite.h"

class DropEBoard;
class UILabel;
struct PanelFlags;

/// One cell of the editor's grid: a stack of layers and a piece, which the author paints with the mouse.
/// Every change is written into the record at once. It keeps what it holds as stored values, and only borrows
/// the palette's pictures, so that what the palette lacks survives.
class EBoard final : public Component {
public:
    /// By CellLayer.
    std::array<UISprite*, kCellLayerCount> Panel_Img{};
    /// Lights the translucent floor from behind, to tell it from a hole.
    UISprite* Ground_Img = nullptr;
    UISprite* Item_Img = nullptr;
    UILabel* Item_Text = nullptr;
    /// The mark at the open end of a belt, drawn for the left side; its parent turns about the cell's centre.
    UISprite* BPanel_Img_Sub = nullptr;
    UISprite* Etc_Img = nullptr;
    /// A stele's anchor and a warp's pair number.
    UILabel* SPanel_Text = nullptr;
    UILabel* WPanel_Text = nullptr;
    DropEBoard* Drop_EBoard = nullptr;
    /// The floor of even and of odd cells.
    const Sprite* D_Panel1 = nullptr;
    const Sprite* D_Panel2 = nullptr;
    /// A belt from the left to the right, and from the left to the bottom.
    const Sprite* ConveyerBelt1 = nullptr;
    const Sprite* ConveyerBelt2 = nullptr;

    int X = 0, Y = 0, INDEX = 0;

    /// Shows this cell of the record, and writes nothing back.
    void Load(Stage& record);

    /// What the left and the right button do with an entry.
    void Paint(const Comp& entry);
    void Delete(const Comp& entry);

    ItemType PieceKind() const { return m_ItemType; }
    /// Null when the layer is empty.
    const PanelData* On(CellLayer layer) const;

    void Awake() override;
    void OnPress(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

private:
    /// Paints or deletes, by the button that is held.
    void Stroke();

    // The layer rules. None of them saves.
    void SetItem(ItemType type, ColorType color);
    void ClearItem();
    void SetPanel(const PanelData& panel);
    void DeletePanel(PanelType type);
    void Clear(std::initializer_list<CellLayer> layers);
    void SetPanel_Click(const PanelComp& entry);
    void SetFocus(bool isFocus);
    /// Whether the cell has a layer, and every one has the flag.
    bool AllLayersAllow(bool PanelFlags::*flag) const;
    bool Holds(PanelType type) const;
    /// The cells of a block with this one at its top left, row by row; none when it leaves the grid.
    std::vector<EBoard*> Block(CellSpan size) const;
    std::vector<PanelData>& Layer(CellLayer layer) { return m_Layers[static_cast<size_t>(layer)]; }

    /// Joins the cells of the drag into one belt.
    static void BuildBelt();
    /// Nothing unless the cell has a belt with a readable description.
    std::optional<ConveyerBeltInfo> Belt() const;
    void SetBelt(const ConveyerBeltInfo& info);
    void TurnBeltEnd(bool clockwise);
    /// Makes a loop of a belt whose two ends face each other.
    void CloseLoop();
    ConveyerBeltDir SideToward(const EBoard& other) const;

    void SaveCopyData();
    void Redraw();
    void RedrawBelt();

    /// The cells of the current left drag, in the order entered.
    static inline std::vector<EBoard*> List_EBoard;
    static inline bool isDown = false;
    static inline bool isLeftDown = true;

    Stage* CCS = nullptr;
    /// Painting leaves one panel on a layer. A record written by hand may hold more; the last is shown.
    std::array<std::vector<PanelData>, kCellLayerCount> m_Layers;
    ItemType m_ItemType = ItemType::None;
    ColorType m_ColorType = ColorType::None;
};
