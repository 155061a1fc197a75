/*
 * Builds the start-up screens: the maker's logo with its timed change to the title picture, the
 * title screen with its loading gauge, the consent panel and the loading overlay. Each part gets a
 * layer of its own, whose z and panel depth settle what covers what. The logo and title screens
 * draw the same TitlePicture. BuildTitleScreen stores the Agreement it is given, so a consent
 * panel that the title should use has to be built first. The consent panel and the overlay start
 * hidden.
 */
#include "scenes/TitleScreen.h"

#include "data/Settings.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/UIAnchor.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "frame/Agreement.h"
#include "frame/Loading.h"
#include "frame/UI_Main.h"
#include "scenes/Kit.h"
#include "ui/Movers.h"

using namespace Kit;

namespace {

constexpr Color kMakerGround = Color::Hex(0x120a2e);

/// Below the windows, so that the back key's question can open over it.
constexpr float kConsentZ = -15;
constexpr int kConsentDepth = 8;
// The overlay goes beyond the consent panel on both scales, z -35 against -15 and depth 600
// against 8.
constexpr float kLoadingZ = -35;
constexpr int kLoadingDepth = 600;

// The panel makes the layer one unit: BuildLogo fades out everything on "Maker" through its
// panel's alpha.
SceneObject* Layer(SceneObject& uiRoot, std::string name, float z, int depth) {
    SceneObject* layer = uiRoot.CreateChild(std::move(name), {0, 0, z});
    layer->AddComponent<UIPanel>(depth);
    return layer;
}

/// Grows the picture on its own object until it covers the screen.
class CoverScreen final : public Component {
public:
    // Takes the larger of the two ratios, so both directions are filled and the proportions stay.
    // A picture of 600 by 1000 on a screen of 900 by 1000 gives 1.5 and 1, so it grows by 1.5; it
    // never shrinks below 1. The sprite must already be on the object and a UIRoot above it. The
    // scale is worked out only on enabling.
    void OnEnable() override {
        const Vec2 needed =
            Object()->GetComponentInParent<UIRoot>()->Size() / Object()->GetComponent<UISprite>()->m_Size;
        Object()->SetLocalScale(std::max({1.0f, needed.x, needed.y}));
    }
};

/// The same in both scenes, so that the change between them can't be seen. Returns the logo.
SceneObject* TitlePicture(SceneObject* parent) {
    SceneObject* land = Node(parent, "Land");
    land->AddComponent<UISprite>("Backdrop", "title");
    land->AddComponent<CoverScreen>();
    Picture(land, "shadow", {0, -212}, {190, 50});
    Picture(land, "character_smile", {0, -110});
    // The logo hangs on the parent and not on "Land", so BuildLogo can scale it without the
    // backdrop.
    return Picture(parent, "logo", {0, 290})->Object();
}

void ConsentRow(SceneObject* body, std::string name, float y, TextId text, Action onTick, SceneObject*& mark,
                std::string link) {
    constexpr Vec2 kSize{400, 108};
    const Button row = BareButton(body, name, {-46, y}, kSize, std::move(onTick));
    Picture(row.face, "card", {}, kSize);
    Picture(row.face, "tickbox", {-152, 0});
    // Written through the reference into the caller's field, which is how the Agreement gets hold
    // of its ticks.
    mark = Picture(row.face, "tick", {-147, 5})->Object();
    Label(row.face, text, {36, 0}, OnCream(26, {296, 84}).Wrapped().Aligned(TextAlign::Left));
    // A separate button, so reading the document doesn't tick the row. The link is captured by
    // value because the press comes long after this function has returned.
    RoundButton(
        body, "Read" + name, {206, y}, "icon_document", [link] { CurrentDevice().system.OpenLink(link); },
        Tone::Blue, 80);
}

}  // namespace

void BuildLogo(SceneObject& uiRoot) {
    // Times in seconds from the start. The maker's picture fades in until 0.25, and its layer
    // fades out from 1.1 to 1.4. The game's logo starts growing at 1.4 - 0.1 = 1.3, just before
    // the cover is gone, and lands at 1.85 at full scale, as the title screen shows it.
    constexpr float kMakerIn = 0.25f, kMakerOut = 1.1f, kTitleIn = 1.4f, kLogoLanded = 1.85f;
    SceneObject* logo = TitlePicture(Layer(uiRoot, "Title", 0, 0));
    SceneObject* maker = Layer(uiRoot, "Maker", 0, 1);
    Dim(maker, kMakerGround);
    UISprite* companylogo = Picture(maker, "maker_logo");

    uiRoot.AddComponent<Animator>()
        ->AddState("Show", kLogoLanded)
        .Alpha(companylogo, {{0, 0}, {kMakerIn, 1}})
        .Scale(companylogo->Object(), {{0, 0.94f}, {kTitleIn, 1.04f, Ease::OutQuad}})
        .Alpha(maker->GetComponent<UIPanel>(), {{kMakerOut, 1}, {kTitleIn, 0}})
        .Scale(logo, {{kTitleIn - 0.1f, 0}, {kLogoLanded, 1, Ease::OutBack}});
}

UI_Base* BuildTitleScreen(SceneObject& uiRoot, Agreement* consent) {
    SceneObject* screen = Layer(uiRoot, "Title", 0, 0);
    auto* title = screen->AddComponent<UI_Main>();
    title->m_GameState = GAMESTATE::Main;
    title->m_Agreement = consent;
    TitlePicture(screen);

    SceneObject* bottom = Anchored(screen, "Bottom", UIAnchor::kBottom);
    title->Bottom_Anchor = bottom->GetComponent<UIAnchor>();
    title->Progress_barbg = Picture(bottom, "gauge", {0, 130}, {420, 28})->Object();
    // Smaller than the gauge by 8 both ways, which leaves a rim of 4 around it. It starts empty.
    title->Progress_bar = Picture(bottom, "gauge_fill", {0, 130}, {412, 20});
    title->Progress_bar->m_FillAmount = 0;
    title->Porcess_txt = Label(bottom, TextId::Loading, {0, 80}, Outlined(28, {420, 44}))->Object();
    title->Porcess_txt->SetActive(false);

    // The title leads on by itself, so its button stays hidden.
    const Button play =
        TextButton(bottom, "TitlePlay", {0, 230}, Bind(title, &UI_Main::PlayClick), {.text = TextId::Play});
    title->titelbtn = play.object->AddComponent<Animator>();
    // The button rests until BUTTON_MOVE is true, then shrinks from full size to nothing in half a
    // second.
    title->titelbtn->AddState("Rest", 1).When("BUTTON_MOVE", true, "Move");
    title->titelbtn->AddState("Move", 0.5f).Scale(play.object, {{0, 1}, {0.5f, 0, Ease::InBack}});
    play.object->SetActive(false);
    return title;
}

Agreement* BuildConsentPanel(SceneObject& uiRoot) {
    constexpr Vec2 kButtonAt{0, -182}, kButtonSize{320, 96};
    SceneObject* layer = Layer(uiRoot, "Consent", kConsentZ, kConsentDepth);
    auto* consent = layer->AddComponent<Agreement>();
    Dim(layer, kDim.WithAlpha(0.25f));

    SceneObject* frame = Node(layer, "Frame", {0, -225});
    SceneObject* body = WindowFrame(*frame, {.size = {580, 540}, .title = TextId::ConsentTitle}).body;
    // WindowFrame gives the frame a panel of its own. Its depth is set back to that of the layer,
    // or the frame could end up over the windows that must open above it.
    frame->GetComponent<UIPanel>()->m_Depth = kConsentDepth;
    Label(body, TextId::ConsentInfo, {0, 163}, OnCream(26, {490, 76}).Wrapped());

    // Reads the current settings, so they must be set before the panel is built.
    const Settings::Links& links = Settings::Current().links;
    ConsentRow(body, "Privacy", 58, TextId::ConsentPrivacy, Bind(consent, &Agreement::OnClickAgreePrivacy),
               consent->PrivacyCheck, links.privacyPolicy);
    ConsentRow(body, "Service", -60, TextId::ConsentService, Bind(consent, &Agreement::OnClickAgreeService),
               consent->ServiceCheck, links.termsOfService);

    const Button go = TextButton(body, "Continue", kButtonAt, Bind(consent, &Agreement::OnClickContinue),
                                 {.size = kButtonSize, .text = TextId::Continue});
    go.label->m_Style.outlineColor = kNight;
    // The grey cover has the button's exact size, so it hides the green face completely while it
    // is on.
    consent->ButtonCover = Picture(go.face, "button_grey", {}, kButtonSize)->Object();
    layer->SetActive(false);
    return consent;
}

void BuildLoadingOverlay(SceneObject& uiRoot) {
    constexpr float kSpinSpeed = 300;
    auto* loading = Layer(uiRoot, "Loading", kLoadingZ, kLoadingDepth)->AddComponent<Loading>();
    // Hiding works on this child and not on the layer, so the Loading component itself stays
    // active and can show the overlay again.
    loading->root = Node(loading->Object(), "Overlay");
    Dim(loading->root);
    loading->loading1 = Picture(loading->root, "spinner", {0, 30})->Object();
    loading->loading1->AddComponent<Rotate>(kSpinSpeed, true);
    Label(loading->root, TextId::Loading, {0, -60}, Outlined(32, {500, 50}));
    loading->root->SetActive(false);
}
