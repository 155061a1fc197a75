// New colours for a field without a move.

#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/Moves.h"
#include "ui/UI_ThreeMatch.h"

namespace {

constexpr float kShrinkTime = 0.5f;
/// A piece that is in a match whatever its colour keeps the last one tried.
constexpr int kMaxRecolors = 24;

std::vector<Item*> ShuffledItems(const MatchManager& match, bool withMystery) {
    std::vector<Item*> items;
    for (const Board* cell : match.m_ListBoard) {
        const ItemType kind = cell->ItemKind();
        if (kind == ItemType::Normal || (withMystery && kind == ItemType::Mystery))
            items.push_back(cell->m_item);
    }
    return items;
}

}  // namespace

bool MatchManager::ShufflingCheck() const {
    for (const Board* cell : m_ListBoard) {
        for (SQR_DIR side : kSides) {
            if (!GetPossibleMatch(*cell, side).empty() || IsPossibleCombin(*cell, cell->Neighbour(side)))
                return false;
        }
    }
    return true;
}

bool MatchManager::Shuffle(bool withMystery) {
    const std::vector<Item*> items = ShuffledItems(*this, withMystery);
    for (int pass = 0; pass < MaxShuffleTryCount; ++pass) {
        for (Item* item : items) {
            for (int tries = 0; tries < kMaxRecolors; ++tries) {
                item->SetColorRandomOther();
                if (item->m_Board->FindMatchesAround().empty()) break;
            }
        }
        if (!ShufflingCheck()) return true;
    }
    return false;
}

void MatchManager::Start_Shuffling() {
    // A field that this can't help may still fill up when play begins; if not, the first wait fails the
    // stage.
    if (ShufflingCheck()) Shuffle(false);
}

Routine MatchManager::Co_Shuffling() {
    const auto scaleTo = [this](float scale) {
        for (const Item* item : ShuffledItems(*this, true)) Tween::Scale(item->Object(), scale, kShrinkTime);
        return Seconds(kShrinkTime);
    };

    UI_ThreeMatch::Instance->ShufflingText();
    PlaySound("shuffle");
    co_await scaleTo(0);
    const bool isPlayable = Shuffle(true);
    co_await scaleTo(1);

    if (isPlayable) {
        SetMatchState(MatchState::Playing);
    } else {
        MissionManager::Instance->m_FailType = FailType::ShufflingOver;
        SetStep(StepType::Fail);
    }
}
