/*
 * Builds the node trees of the bank icon and the star box and hands their parts to the BankIcon
 * and CollecteIcon components, which can then switch, scale or relabel them. Both use the same
 * picture offset and count plate, so they line up side by side.
 */
#include "scenes/ProgressIcons.h"

#include "engine/motion/Tweener.h"
#include "engine/widgets/UIButton.h"
#include "scenes/Kit.h"
#include "ui/BankIcon.h"
#include "ui/CollecteIcon.h"

using namespace Kit;

namespace {

constexpr Vec2 kPictureAt{0, 16};

UILabel* CountPlate(SceneObject* parent) {
    SceneObject* plate = Picture(parent, "pill", {0, -48}, {112, 40})->Object();
    return Label(plate, "", {}, Outlined(24, {90, 34}));
}

}  // namespace

BankIcon* BuildBankIcon(SceneObject* parent, Vec2 at) {
    constexpr float kSide = 104;
    auto* icon = Node(parent, "Bank", at)->AddComponent<BankIcon>();
    icon->BankRoot = Node(icon->Object(), "Root");
    SceneObject* pulsing = Node(icon->BankRoot, "Pulse", kPictureAt);
    Pulse(pulsing, 1.1f);
    // Pulse has to run first, since the tween fetched here is looked up on the node it was called
    // for.
    icon->m_scale = pulsing->GetComponent<TweenScale>();
    Icon(pulsing, "bank", {}, kSide);
    icon->m_BankOpne = Icon(pulsing, "bank_open", {}, kSide)->Object();
    icon->m_BankFull = Icon(pulsing, "bank_full", {}, kSide)->Object();
    icon->m_BankCoinCountText = CountPlate(icon->BankRoot);
    return icon;
}

CollecteIcon* BuildCollecteIcon(SceneObject* parent, Vec2 at) {
    const Button button = BareButton(parent, "StarBox", at, {120, 140}, {});
    auto* icon = button.object->AddComponent<CollecteIcon>();
    // Bound only now, because the component that handles the press is added to the button's own
    // object.
    button.button->m_OnClick = Bind(icon, &CollecteIcon::OnClickColloctObj);

    Icon(button.face, "chest_closed", kPictureAt, 104);
    icon->CollecteObj = Node(button.face, "Ready", kPictureAt);
    Halo(icon->CollecteObj, {}, 144);
    Icon(icon->CollecteObj, "chest_closed", {}, 110);
    Pulse(icon->CollecteObj, 1.12f, 0.45f);

    icon->CollecteText = CountPlate(button.face);
    // The narrower text box, moved 9 to the right, spans -29 to 47 and so leaves the plate's left
    // end to the star.
    icon->CollecteText->m_Style.box.x = 76;
    icon->CollecteText->Object()->SetLocalPosition({9, 0, 0});
    icon->StarObj = Icon(button.face, "star_small", {-48, -46}, 42)->Object();
    return icon;
}
