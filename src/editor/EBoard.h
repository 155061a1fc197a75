#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "data/Stage.h"
#include "editor/CellLayer.h"
#include "editor/Comp.h"
#include "engine/draw/Sprite.h"

class DropEBoard;
class EditorManager;
class UILabel;
struct PanelFlags;

/// One cell of the editor's grid: a stack of layers and a piece, which the author paints with the mouse.
/// Every change is written into the record at once. It keeps what it holds as stored values, and only borrows
/// the palette's pictures, so that what the palette lacks survives.
class EBoard final : public Component {
public:
    /// The pictures of the layers.
    UISprite *DPanel_Img = nullptr, *MPanel_Img = nullptr, *SPanel_Img = nullptr, *BPanel_Img = nullptr;
    /// The mark at the open end of a belt, drawn for the left side; its parent turns about the cell's centre.
    UISprite* BPanel_Img_Sub = nullptr;
    UISprite *Item_Img = nullptr, *FPanel_Img = nullptr, *WPanel_Img = nullptr;
    /// Lights the translucent floor from behind, to tell it from a hole.
    UISprite* Ground_Img = nullptr;
    UILabel* Item_Text = nullptr;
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
    /// The editor, taken when the cell is made.
    EditorManager* Edit_Mgr = nullptr;

    /// Shows this cell of the record, and writes nothing back.
    void Load(Stage& record);

    /// What the left and the right button do with an entry.
    void Paint(const Comp& entry);
    void Delete(const Comp& entry);

    ItemType PieceKind() const { return m_ItemType; }
    /// Null when the layer is empty.
    const PanelData* On(CellLayer layer) const;
    /// The picture of the layer.
    UISprite* PanelImage(CellLayer layer) const;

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
    void DeleteItem();
    void ClearItem();
    void SetPanel(const PanelData& panel);
    void DeletePanel(PanelType type);
    void Clear(std::initializer_list<CellLayer> layers);
    void SetPanel_Click(const PanelComp& entry);
    void SetDropDir(const DropComp& entry);
    void DeleteDropDir();
    void IninDropDir(std::span<const DROP_DIR> directions);
    void SetEtc();
    void DeleteEtc();

    /// Whether a kind lets its cell hold a piece, or a goal floor.
    static bool CheckPossbleItem(PanelType type);
    static bool CheckPossbleTogetherMission(PanelType type);
    /// Whether the cell has a layer, and every one lets it hold a piece, or a goal floor.
    bool CheckPossbleItem() const;
    bool CheckBoardMission() const;
    bool AllLayersAllow(bool PanelFlags::*flag) const;
    bool Holds(PanelType type) const;
    /// The cells of a block with this one at its top left, row by row; none when it leaves the grid.
    std::vector<EBoard*> Block(CellSpan size) const;
    std::vector<EBoard*> GetSteleBoads(SteleType shape) const { return Block(SteleSize(shape)); }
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
    /// Draws the belt part and its open end.
    void ConveyerBeltUpdate();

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
