// The desktop game with a coach, who looks at the scene but touches nothing. It prints the name of each
// screen that is reached, and "drag X Y X Y" in window pixels for what to do next. After each line the game
// stands still until a line is read, so that no load on the machine can make a press come late. The end of
// the input quits it.

#include <iostream>

#include "autoplay/Traveller.h"
#include "desktop/Program.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Random.h"
#include "frame/Agreement.h"
#include "frame/GameManager.h"
#include "windows/WindowManager.h"

namespace {

constexpr int kStepsBetweenGestures = 20;

std::string DescribeScreen() {
    if (!GameManager::Instance) return "";
    if (GameManager::Instance->GetGameState() == GAMESTATE::WorldMap) return "map";
    if (WindowManager::instance->IsActive(WindowIds::game_result_window)) return "result";
    if (const int stage = StageAwaitingMove()) return fmt::format("stage {}", stage);
    const auto* consent = Engine::Current().Root()->GetComponentInChildren<Agreement>();
    return consent && consent->IsLive() ? "consent" : "";
}

class Coach final : public Component {
public:
    void Update() override {
        if (const std::string screen = DescribeScreen(); !screen.empty() && screen != m_Screen) {
            m_Screen = screen;
            Say(screen);
        }
        if (Time::Frame() % kStepsBetweenGestures != 0 || m_IsDismissed) return;
        if (const std::optional<Gesture> gesture = ChooseOnwardGesture(m_Driver, m_Random))
            Say(fmt::format("drag {} {}", Pixel(gesture->from), Pixel(gesture->to)));
    }

private:
    static std::string Pixel(Vec2 point) {
        return fmt::format("{:.0f} {:.0f}", point.x, Screen::Size().y - point.y);
    }

    void Say(const std::string& line) {
        std::cout << line << std::endl;
        std::string answer;
        m_IsDismissed = !std::getline(std::cin, answer);
        if (m_IsDismissed) Engine::Current().Quit();
    }

    Driver m_Driver{Engine::Current()};
    RandomStream m_Random;
    std::string m_Screen;
    bool m_IsDismissed = false;
};

}  // namespace

int main(int argc, char** argv) {
    const auto start = [](Engine& engine, const Settings& settings, const ServiceClients& clients) {
        RegisterScenes(engine, settings, clients);
        engine.LoadScene(kLogoScene);
        engine.PersistentRoot()->AddComponent<Coach>();
    };
    return RunProgram({.title = "Kelvari Gem Saga", .description = "The game, with a coach.", .start = start},
                      argc, argv);
}
