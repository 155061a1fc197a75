/*
 * Delays an answer by counting steps in a coroutine. Its Postbox sits on the persistent root and
 * is added on first use; zero steps skip the waiting loop.
 */
#include "services/AnswerLater.h"

#include "engine/scene/Engine.h"

namespace {

class Postbox final : public Component {
public:
    Routine Co_Deliver(Action answer, int steps) {
        for (; steps > 0; --steps) co_await NextFrame();
        answer();
    }
};

}  // namespace

void AnswerLater(Action answer, int steps) {
    SceneObject* root = Engine::Current().PersistentRoot();
    Postbox* postbox = root->GetComponent<Postbox>();
    if (!postbox) postbox = root->AddComponent<Postbox>();
    postbox->StartRoutine(postbox->Co_Deliver(std::move(answer), steps));
}
