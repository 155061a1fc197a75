// The greedy player pictures what each move would burst, and takes the picture that is worth most.

#include "autoplay/Appraisal.h"
#include "autoplay/Players.h"
#include "match/Board.h"
#include "match/MatchManager.h"

namespace {

using MatchDefine::CellCount;
using enum ItemType;

constexpr Cell kRow[] = {{-1, 0}, {1, 0}}, kColumn[] = {{0, -1}, {0, 1}};
constexpr Cell kDiagonals[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

/// For each piece that a jelly monster eats.
constexpr float kMonsterMeal = 0.5f;
/// Breaks ties, so that equal moves are not always taken from the same corner.
constexpr float kWhim = 0.05f;

/// A kind of special piece, as the goals see it.
struct Special {
    MissionKind goal;
    /// What having one is worth in any stage.
    float keepsake;
    /// The goals of its combinations with a line, a cross, a bomb and a rainbow.
    std::array<MissionKind, 4> combined;
};

using Goal = MissionKind;
constexpr Special kSpecials[] = {
    {Goal::Line, 3, {Goal::Line_Line, Goal::Cross_Line, Goal::Bomb_Line, Goal::Rainbow_Line}},
    {Goal::Cross, 3.5f, {Goal::Cross_Line, Goal::Cross_Cross, Goal::Bomb_Cross, Goal::Rainbow_Cross}},
    {Goal::Bomb, 4.5f, {Goal::Bomb_Line, Goal::Bomb_Cross, Goal::Bomb_Bomb, Goal::Rainbow_Bomb}},
    {Goal::Rainbow, 9, {Goal::Rainbow_Line, Goal::Rainbow_Cross, Goal::Rainbow_Bomb, Goal::Rainbow_Rainbow}}};

/// Null for any other piece, the butterfly included.
const Special* SpecialOf(ItemType kind) {
    if (kind < Line_X || kind > Rainbow) return nullptr;
    return &kSpecials[std::max(static_cast<int>(kind) - static_cast<int>(Line_Y), 0)];
}

/// The bursts of one move, and their worth.
class Forecast {
public:
    Forecast(const Appraisal& appraisal, const Move& move) : m_Appraisal(appraisal), m_Move(move) {}

    float Exchange(const Swap& swap) {
        m_IsExchanged = true;
        for (const Landing& landing : swap.landings) Land(landing);
        return m_Worth;
    }

    float Launch() {
        m_Jam = Driver::BoardAt(m_Move.from).IsJamBoard;
        Blast(m_Move.to, 1);
        return m_Worth;
    }

    float Combine() {
        const Cell centre = m_Move.to;
        const Item *weak = Driver::BoardAt(m_Move.from).m_item, *strong = Driver::BoardAt(centre).m_item;
        if (weak->CheckCombine(strong->m_ItemType)) std::swap(weak, strong);
        m_Jam = Driver::BoardAt(centre).IsJamBoard;
        for (Cell cell : {m_Move.from, centre}) Take(cell);
        m_Worth += CombinedWant(strong->m_ItemType, weak->m_ItemType);
        Release(centre, *strong, *weak);
        return m_Worth;
    }

private:
    /// Where the piece stands now that will be on this cell after the swap.
    Cell Origin(Cell cell) const {
        if (!m_IsExchanged) return cell;
        return cell == m_Move.from ? m_Move.to : cell == m_Move.to ? m_Move.from : cell;
    }
    ItemType KindOn(Cell cell) const { return Driver::BoardAt(Origin(cell)).ItemKind(); }

    float CombinedWant(ItemType a, ItemType b) const {
        const Special *first = SpecialOf(a), *second = SpecialOf(b);
        return first && second ? m_Appraisal.Want(first->combined[second - kSpecials]) : 0;
    }

    /// What a special piece on that cell promises: its own blast, and the combinations it may be part of.
    float Promise(ItemType kind, Cell cell) const {
        if (MatchManager::Instance->m_CSD->limit_Move <= 1) return 0;
        const Special* special = SpecialOf(kind);
        if (!special) return kind == Butterfly ? 1 + 0.6f * m_Appraisal.OfFlight() : 0;

        float combining = 0;
        for (MissionKind goal : special->combined)
            combining = std::max(combining, m_Appraisal.Want(goal) / 6);
        for (int i = 0; i < CellCount; ++i) {
            const Cell way = Cell::At(i) - cell;
            const ItemType partner = KindOn(Cell::At(i));
            if (way == Cell{} || m_Taken[i] || !SpecialOf(partner)) continue;
            const auto distance = static_cast<float>(std::abs(way.x) + std::abs(way.y));
            combining = std::max(combining, (3 + CombinedWant(kind, partner)) / (0.5f + distance));
        }
        return special->keepsake + 0.6f * m_Appraisal.Want(special->goal) + combining;
    }

    void Land(const Landing& landing) {
        if (landing.group.none()) {
            const Cell origin = Origin(landing.cell);
            m_Worth += m_Appraisal.OfMoving(origin, landing.cell);
            const float promiseThere = Promise(KindOn(landing.cell), landing.cell);
            m_IsExchanged = false;
            m_Worth += promiseThere - Promise(KindOn(origin), origin);
            m_IsExchanged = true;
            return;
        }

        bool hasJam = false, hasMonster = false;
        for (int i = 0; i < CellCount; ++i) {
            hasJam |= landing.group[i] && Driver::BoardAt(Cell::At(i)).IsJamBoard;
            hasMonster |= landing.group[i] && KindOn(Cell::At(i)) == JellyMon;
        }
        for (int i = 0; i < CellCount; ++i) {
            m_Jam = hasJam;
            if (landing.group[i]) Burst(Cell::At(i));
        }
        if (hasMonster) m_Worth += kMonsterMeal * static_cast<float>(landing.group.count() - 1);
        m_Worth += Promise(landing.reward, landing.cell);
    }

    /// Counts a cell as burst. True when that takes a piece away.
    bool Take(Cell cell) {
        if (!cell.IsOnGrid() || m_Taken[cell.Index()]) return false;
        m_Taken.set(cell.Index());
        m_Worth += m_Appraisal.OfPlace(cell) + (m_Jam ? m_Appraisal.OfJam(cell) : 0);
        const Board& origin = Driver::BoardAt(Origin(cell));
        if (!origin.IsNowItemBrust()) return false;

        m_Worth += m_Appraisal.OfPiece(Origin(cell));
        // A special piece that is spent keeps only part of its promise, or it would never be used.
        m_Worth -= 0.5f * Promise(origin.ItemKind(), cell);
        if (const Special* special = SpecialOf(origin.ItemKind())) m_Worth += m_Appraisal.Want(special->goal);
        for (Cell step : kSideSteps) {
            const Cell side = cell + step;
            if (!side.IsOnGrid() || m_Shaken[side.Index()] || m_Taken[side.Index()]) continue;
            const float worth = m_Appraisal.OfNeighbourHit(Origin(side), origin.m_item->m_Color);
            m_Shaken[side.Index()] = worth > 0;
            m_Worth += worth;
        }
        return true;
    }

    void Burst(Cell cell) {
        if (Take(cell)) Fire(cell, KindOn(cell));
    }

    void Fire(Cell cell, ItemType kind) {
        switch (kind) {
            case Line_X: return Sweep(cell, kRow);
            case Line_Y: return Sweep(cell, kColumn);
            case Line_C: return Sweep(cell, kDiagonals);
            case Bomb:
                Blast(cell, 1);
                for (Cell step : kSideSteps) Burst(cell + step + step);
                break;
            case Butterfly: m_Worth += m_Appraisal.OfFlight(); break;
            case Rainbow:
            case Ghost: m_Worth += AverageOver(kind == Ghost ? 30 : 12); break;
            default: break;
        }
    }

    void Sweep(Cell centre, std::span<const Cell> directions) {
        for (Cell step : directions) {
            for (Cell cell = centre + step; cell.IsOnGrid(); cell = cell + step) {
                Burst(cell);
                if (KindOn(cell) == Spiral || Driver::BoardAt(cell).GetPanel(PanelType::S_Tree)) break;
            }
        }
    }

    void Blast(Cell centre, int range) {
        for (int y = -range; y <= range; ++y) {
            for (int x = -range; x <= range; ++x) Burst(centre + Cell{x, y});
        }
    }

    /// The worth of that many bursts that can't be aimed.
    float AverageOver(int bursts) const {
        float total = 0;
        for (int i = 0; i < CellCount; ++i)
            total += m_Appraisal.OfPlace(Cell::At(i)) + m_Appraisal.OfPiece(Cell::At(i));
        return total * static_cast<float>(bursts) / CellCount;
    }

    void Release(Cell centre, const Item& strong, const Item& weak) {
        const ItemType host = strong.m_ItemType, partner = weak.m_ItemType;
        if (host == Ghost) {
            Fire(centre, Ghost);
            Fire(centre, partner);
        } else if (partner == Rainbow) {
            Blast(centre, MatchDefine::MaxX);
        } else if (host == Rainbow) {
            for (int i = 0; i < CellCount; ++i) {
                const Item* item = Driver::BoardAt(Cell::At(i)).m_item;
                if (!item || item->m_Color != weak.m_Color) continue;
                Burst(Cell::At(i));
                if (IsSpecial(partner)) Fire(Cell::At(i), partner);
            }
        } else if (partner == Butterfly) {
            m_Worth +=
                host == Butterfly ? 3 * m_Appraisal.OfFlight() : m_Appraisal.OfFlight() + AverageOver(12);
        } else if (partner == Bomb) {
            Blast(centre, 3);
        } else if (host == Bomb) {
            for (Cell step : kSideSteps) {
                Burst(centre + step);
                Sweep(centre + step, partner == Line_C ? std::span<const Cell>(kDiagonals) : kSideSteps);
            }
            if (partner == Line_C) Sweep(centre, kDiagonals);
        } else {
            Sweep(centre, kSideSteps);
            if (host == Line_C) Sweep(centre, kDiagonals);
        }
    }

    const Appraisal& m_Appraisal;
    Move m_Move;
    bool m_IsExchanged = false;
    /// The bursts that are being counted spread jam.
    bool m_Jam = false;
    /// The cells that have burst, and those that have been hit from the side.
    CellSet m_Taken, m_Shaken;
    float m_Worth = 0;
};

}  // namespace

std::optional<Move> ChooseGreedyMove(RandomStream& random) {
    const Appraisal appraisal;
    std::optional<Move> best;
    float bestWorth = 0;
    const auto consider = [&](const Move& move, float worth) {
        worth += random.Range(0.0f, kWhim);
        if (best && worth <= bestWorth) return;
        best = move;
        bestWorth = worth;
    };

    // A launch costs no move, so it never waits.
    for (const Move& launch : FindLaunches()) consider(launch, Forecast(appraisal, launch).Launch());
    if (best) return best;
    for (const Swap& swap : FindSwaps()) {
        Forecast forecast(appraisal, swap.move);
        consider(swap.move, swap.combines ? forecast.Combine() : forecast.Exchange(swap));
    }
    return best;
}
