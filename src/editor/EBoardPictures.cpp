// How an editor cell shows what it holds.

#include <algorithm>

#include "editor/CompManager.h"
#include "editor/EBoard.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "pieces/panels/ConveyerBeltPanel.h"

namespace {

// Without an entry the image is only switched off and keeps its former look. With one, position,
// rotation and scale are set anew, because a belt may have turned this same image. The position is
// the middle of the entry's rectangle: from 10 to 30 gives 20.
void Show(UISprite& image, const Comp* entry) {
    image.SetEnabled(entry != nullptr);
    if (!entry) return;
    image.m_Sprite = entry->m_Image->m_Sprite;
    image.m_Color = entry->m_Image->m_Color;
    image.m_Size = entry->m_PlaceOnCell.Size();
    image.Object()->SetLocalPosition({(entry->m_PlaceOnCell.min + entry->m_PlaceOnCell.max) / 2.0f, 0});
    image.Object()->SetLocalRotation(0);
    image.Object()->SetLocalScale(1);
}

/// By CellLayer.
constexpr UISprite* EBoard::*kPanelImages[] = {&EBoard::DPanel_Img, &EBoard::SPanel_Img, &EBoard::MPanel_Img,
                                               &EBoard::BPanel_Img, &EBoard::FPanel_Img, &EBoard::WPanel_Img};
// Catches a missing image but not a wrong order, which would show panels on another layer's image.
static_assert(std::size(kPanelImages) == kCellLayerCount);

}  // namespace

UISprite* EBoard::PanelImage(CellLayer layer) const {
    return this->*kPanelImages[static_cast<size_t>(layer)];
}

void EBoard::Redraw() {
    for (size_t layer = 0; layer < kCellLayerCount; ++layer) {
        const PanelData* panel = On(static_cast<CellLayer>(layer));
        // An empty floor is a stored panel, yet it shows as a hole, without a picture.
        const bool isVisible = panel && panel->paneltype != PanelType::Default_Empty;
        Show(*PanelImage(static_cast<CellLayer>(layer)),
             isVisible ? CompManager::GetLook(panel->paneltype, panel->defence) : nullptr);
    }
    Ground_Img->SetEnabled(Holds(PanelType::Default_Full));
    // Must follow Show, which has just set the palette's sprite. Neighbours in a row alternate, as
    // their INDEX differs by one.
    if (Holds(PanelType::Default_Full)) DPanel_Img->m_Sprite = INDEX % 2 == 0 ? D_Panel1 : D_Panel2;
    // Also after the loop, since Show resets the sprite and the rotation of BPanel_Img.
    ConveyerBeltUpdate();

    const Comp* piece = CompManager::GetLook(m_ItemType, m_ColorType);
    Show(*Item_Img, piece);
    Item_Text->SetText(piece ? piece->m_Badge : "");
    const bool isFocus = std::ranges::count(CCS->focus, INDEX) > 0;
    Show(*Etc_Img, isFocus ? CompManager::GetEtcComp(EtcType::Focus) : nullptr);

    const PanelData* stele = On(CellLayer::S);
    const PanelData* marker = On(CellLayer::W);
    SPanel_Text->SetText(stele ? std::to_string(stele->value) : "");
    // The kind decides, not the number, so a warp with the number 0 still shows it.
    WPanel_Text->SetText(marker && IsWarp(marker->paneltype) ? std::to_string(marker->value) : "");
}

void EBoard::ConveyerBeltUpdate() {
    const std::optional<ConveyerBeltInfo> part = Belt();
    // Runs before the early return, so that the mark goes out when the belt is gone. A Mid part
    // has no open end to mark.
    BPanel_Img_Sub->SetEnabled(part && part->Type != ConveyerBeltType::Mid);
    if (!part) return;
    const ConveyerBeltDir openSide = part->Type == ConveyerBeltType::Start ? part->Dir_In : part->Dir_Out;
    // Turning the parent carries the mark around the cell to the open side, while the mark keeps
    // its place under that parent.
    BPanel_Img_Sub->Object()->Parent()->SetLocalRotation(BeltPicture::AngleFor(openSide));

    const BeltPicture picture = BeltPicture::Of(*part);
    BPanel_Img->m_Sprite = picture.isCorner ? ConveyerBelt2 : ConveyerBelt1;
    picture.ApplyTo(*BPanel_Img->Object());
}
