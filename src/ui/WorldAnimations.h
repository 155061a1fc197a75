#pragma once

/// The decorations of the world map that move by themselves.

#include <vector>

#include "engine/scene/Component.h"

class Animator;
class Renderer;

class WorldObjectAnimation : public Component {
public:
    /// It starts whenever it is shown, and repeats.
    bool IsLoop = true;

    bool IsPlay() const { return m_Run.IsRunning(); }
    /// Starts the animation, unless it is running.
    virtual void Actor();

    bool Active() const { return IsEnabled(); }
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

    void OnEnable() override;
    void OnDisable() override { m_Run.Stop(); }

private:
    virtual Routine Co_Play() = 0;

    RoutineHandle m_Run;
};

/// Bobs down and up again.
class Dounce final : public WorldObjectAnimation {
public:
    int UpMove = 5;
    int DownMove = 5;
    float MoveMultiply = 1;
    float m_DelayTime = 0.1f;
    float RepeatTime = 1;
    bool RandomStartDelay = false;
    /// Moves in whole units.
    bool Snapping = false;

    void Awake() override;
    void OnDisable() override;

private:
    Routine Co_Play() override;
    void Move(int distance);

    Vec3 m_StartPos{0};
    /// How far above the start the latest move ends.
    float m_Height = 0;
};

/// Rocks from side to side.
class Rocking final : public WorldObjectAnimation {
public:
    /// What turns; its own object when null.
    SceneObject* Terget = nullptr;
    int RotateZ_Max = 10;
    int RotateZ_Min = -10;
    float DelayTime = 0.1f;
    float RepeatTime = 1;

private:
    Routine Co_Play() override;
};

/// A door whose runes light up one after another; then its disc turns once round, and it opens for good.
class DoorOpen final : public WorldObjectAnimation {
public:
    /// 1 has the next door that starts put its lit runes out, and begin again.
    static inline int m_startAlpha = 0;

    std::vector<Renderer*> m_Runes;
    /// Twenty times the seconds that a rune takes.
    float m_LightRuneTime = 20;
    SceneObject* m_RuneObj = nullptr;
    /// The opening; disabled until its time has come.
    Animator* m_anim = nullptr;

    bool IsOpen() const { return isanim; }

    void Actor() override;
    void Awake() override;

private:
    Routine Co_Play() override;
    Routine Co_FadeRune(float from, float to);

    int runeCount = 0;
    bool isanim = false;
};
