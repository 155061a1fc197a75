#include "ui/CountUp.h"

#include "engine/scene/Time.h"
#include "engine/widgets/UILabel.h"

Routine Count(int target, int current, float duration, UILabel* text, std::string plus) {
    const double rate = (static_cast<double>(target) - current) / duration;
    for (double shown = current + rate * Time::DeltaTime(); current < target && shown < target;
         shown += rate * Time::DeltaTime()) {
        text->SetText(plus + std::to_string(static_cast<int>(shown)));
        co_await NextFrame();
    }
    text->SetText(plus + std::to_string(target));
}
