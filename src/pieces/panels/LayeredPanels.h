#pragma once

/// The blockers that lose one layer to each hit.

#include "pieces/LiveCount.h"
#include "pieces/Panel.h"

class LayeredPanel : public Panel {
public:
    void Brust(Board* arroundRoot, HitAnswer Complete) final;

private:
    /// What else the loss of a layer does, before the cell hears of it.
    virtual void OnLayerLost() {}
};

/// A block that fills its cell.
class BreadPanel final : public LayeredPanel {};

/// Holds a piece that can still be matched.
class LollyCagePanel final : public LayeredPanel {};

/// Holds a piece out of play.
class IceCagePanel final : public LayeredPanel {};

/// A floor that the bursts on it wear away.
class WaferPanel final : public LayeredPanel {};

/// A block that spreads in every turn in which none was hit.
class IceCreamPanel final : public LiveCount<IceCreamPanel, LayeredPanel> {
public:
    /// Some ice cream was hit since the ice-cream step last looked.
    static inline bool m_IceCreamBrust = false;

private:
    void OnLayerLost() override { m_IceCreamBrust = true; }
};

/// A small tree, which stops sweeps and leaves a piece behind when it is felled.
class S_TreePanel final : public LayeredPanel {
public:
    /// Shown while it is at full strength.
    SceneObject* m_particle = nullptr;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;

private:
    void OnLayerLost() override;
};

/// The cover over one cell of a stele.
class SteleHidePanel final : public LayeredPanel {
public:
    void CheckSteleClear();

private:
    void OnLayerLost() override;
};
