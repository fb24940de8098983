#include "model/Solver.h"

#include "model/PositionKey.h"

#include <algorithm>

using namespace position_key;

namespace {

constexpr std::uint8_t kNoWayOut = 0xFF;
constexpr int kFreeCells = 2;
// How many pieces of each kind the set has, by the code of their cells.
constexpr int kPiecesOfCode[] = {kFreeCells, 4, 1, 4, 0, 1};

// Every arrangement of the piece set: the first cell not yet covered (in
// cell order) is left free or gets the top-left corner of a piece.
void Enumerate(std::uint64_t key, std::uint32_t taken, int (&nLeft)[BIG + 1],
               std::vector<std::uint64_t>& keys) {
    int c = 0;
    while (c < BOARD_CELLS && (taken & (1u << c)))
        ++c;
    if (c == BOARD_CELLS) {
        keys.push_back(key);
        return;
    }
    const int x = c / BOARD_HEIGHT, y = c % BOARD_HEIGHT;
    struct Kind {
        int nCode, nWidth, nHeight;
    };
    static constexpr Kind kinds[] = {{FREE, 1, 1}, {SMALL, 1, 1}, {HORIZONTAL, 2, 1},
                                     {VERTICAL_TOP, 1, 2}, {BIG, 2, 2}};
    for (const Kind& k : kinds) {
        if (nLeft[k.nCode] == 0 || x + k.nWidth > BOARD_WIDTH || y + k.nHeight > BOARD_HEIGHT)
            continue;
        std::uint32_t cells = 0;
        std::uint64_t next = key;
        for (int dx = 0; dx < k.nWidth; ++dx) {
            for (int dy = 0; dy < k.nHeight; ++dy) {
                const int i = CellIndex(x + dx, y + dy);
                cells |= 1u << i;
                next = WithCode(next, i, k.nCode == FREE ? FREE : CodeOfPieceCell(k.nWidth, k.nHeight, dy));
            }
        }
        if (taken & cells)
            continue;
        --nLeft[k.nCode];
        Enumerate(next, taken | cells, nLeft, keys);
        ++nLeft[k.nCode];
    }
}

// Each slide a piece of one kind can make from one cell in one direction:
// the cells it must find free, and how it changes the key.
struct CSlide {
    bool bOnBoard = false;
    std::uint32_t enter = 0;   // cells entered, one bit a cell
    std::uint64_t clear = 0;   // the code bits of the cells left or entered
    std::uint64_t set = 0;     // the codes of the cells entered or kept
};
struct CPieceKind {
    int nWidth, nHeight;
};
constexpr CPieceKind kKinds[] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};  // small, horizontal, vertical, big
constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};   // left, right, up, down

struct CSlideTable {
    CSlide slide[std::size(kKinds)][BOARD_CELLS][4];

    CSlideTable() {
        for (std::size_t k = 0; k < std::size(kKinds); ++k) {
            const int w = kKinds[k].nWidth, h = kKinds[k].nHeight;
            for (int x = 0; x + w <= BOARD_WIDTH; ++x) {
                for (int y = 0; y + h <= BOARD_HEIGHT; ++y) {
                    for (int d = 0; d < 4; ++d) {
                        const int nx = x + kSteps[d][0], ny = y + kSteps[d][1];
                        if (nx < 0 || ny < 0 || nx + w > BOARD_WIDTH || ny + h > BOARD_HEIGHT)
                            continue;
                        CSlide& sl = slide[k][CellIndex(x, y)][d];
                        sl.bOnBoard = true;
                        std::uint32_t before = 0;
                        for (int dx = 0; dx < w; ++dx)
                            for (int dy = 0; dy < h; ++dy)
                                before |= 1u << CellIndex(x + dx, y + dy);
                        for (int dx = 0; dx < w; ++dx) {
                            for (int dy = 0; dy < h; ++dy) {
                                const int c = CellIndex(nx + dx, ny + dy);
                                if (!(before & (1u << c)))
                                    sl.enter |= 1u << c;
                                sl.set = WithCode(sl.set, c, CodeOfPieceCell(w, h, dy));
                            }
                        }
                        for (int c = 0; c < BOARD_CELLS; ++c) {
                            if ((before | sl.enter) & (1u << c))
                                sl.clear = WithCode(sl.clear, c, int(kCodeMask));
                        }
                    }
                }
            }
        }
    }
};

// Calls f with the key after each slide a piece can make from key. Only a
// piece beside a free cell can slide, so the search starts from those cells.
template <class F>
void ForEachSlide(std::uint64_t key, F&& f) {
    static const CSlideTable table;
    std::uint32_t free = 0;
    for (int c = 0; c < BOARD_CELLS; ++c) {
        if (CodeAt(key, c) == FREE)
            free |= 1u << c;
    }
    auto code = [key](int x, int y) { return x >= 0 && y >= 0 ? CodeAt(key, CellIndex(x, y)) : FREE; };
    for (std::uint32_t rest = free; rest != 0; rest &= rest - 1) {
        const int nFree = __builtin_ctz(rest);
        const int fx = nFree / BOARD_HEIGHT, fy = nFree % BOARD_HEIGHT;
        for (int d = 0; d < 4; ++d) {
            // The cell beside the free one, away from the way the piece would go.
            const int x = fx - kSteps[d][0], y = fy - kSteps[d][1];
            if (x < 0 || y < 0 || x >= BOARD_WIDTH || y >= BOARD_HEIGHT)
                continue;
            int ax = x, ay = y, nKind = 0;
            switch (code(x, y)) {
            case SMALL:
                break;
            case HORIZONTAL:
                nKind = 1;
                ax -= code(x - 1, y) == HORIZONTAL;
                break;
            case VERTICAL_TOP:
                nKind = 2;
                break;
            case VERTICAL_BOTTOM:
                nKind = 2;
                --ay;
                break;
            case BIG:
                nKind = 3;
                ax -= code(x - 1, y) == BIG;
                ay -= code(x, y - 1) == BIG;
                break;
            default:
                continue;
            }
            const CSlide& sl = table.slide[nKind][CellIndex(ax, ay)][d];
            // A slide into two free cells is found from each: taken from the first.
            if (sl.bOnBoard && (sl.enter & ~free) == 0 && (sl.enter & (0u - sl.enter)) == (1u << nFree))
                f((key & ~sl.clear) | sl.set);
        }
    }
}

bool IsAtExit(std::uint64_t key) {
    return CodeAt(key, CellIndex(1, 0)) == BIG && CodeAt(key, CellIndex(2, 0)) == BIG;
}

}  // namespace

namespace {
bool g_bBuilt = false;  // Get()'s table
}  // namespace

const CSolver& CSolver::Get() {
    static const CSolver solver;
    g_bBuilt = true;
    return solver;
}

BOOL CSolver::IsBuilt() { return g_bBuilt; }

CSolver::CSolver() {
    int nLeft[BIG + 1];
    std::copy(std::begin(kPiecesOfCode), std::end(kPiecesOfCode), std::begin(nLeft));
    Enumerate(0, 0, nLeft, m_keys);
    std::sort(m_keys.begin(), m_keys.end());
    m_keys.shrink_to_fit();
    const std::size_t n = m_keys.size();
    BuildIndex();

    // Backwards from every position with the big square in the gap: slides
    // can always be taken back, so the search over slides from those
    // positions finds each position's distance.
    m_distance.assign(n, kNoWayOut);
    std::vector<std::int32_t> queue;
    queue.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (IsAtExit(m_keys[i])) {
            m_distance[i] = 1;
            queue.push_back(std::int32_t(i));
        }
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::int32_t i = queue[head];
        const std::uint8_t next = std::uint8_t(m_distance[std::size_t(i)] + 1);
        ForEachSlide(m_keys[std::size_t(i)], [&](std::uint64_t key) {
            const int j = IndexOfKey(key);
            if (m_distance[std::size_t(j)] == kNoWayOut) {
                m_distance[std::size_t(j)] = next;
                queue.push_back(j);
            }
        });
    }

    // The sets of positions that reach one another, one search each.
    m_component.assign(n, -1);
    for (std::size_t start = 0; start < n; ++start) {
        if (m_component[start] >= 0)
            continue;
        queue.clear();
        queue.push_back(std::int32_t(start));
        m_component[start] = m_nComponents;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            ForEachSlide(m_keys[std::size_t(queue[head])], [&](std::uint64_t key) {
                const int j = IndexOfKey(key);
                if (m_component[std::size_t(j)] < 0) {
                    m_component[std::size_t(j)] = m_nComponents;
                    queue.push_back(j);
                }
            });
        }
        ++m_nComponents;
    }
}

namespace {

constexpr std::size_t Slot(std::uint64_t key, std::size_t nMask) {
    return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 40) & nMask;
}

}  // namespace

void CSolver::BuildIndex() {
    std::size_t nSlots = 1;
    while (nSlots < 2 * m_keys.size())
        nSlots *= 2;
    m_slots.assign(nSlots, -1);
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        std::size_t s = Slot(m_keys[i], nSlots - 1);
        while (m_slots[s] >= 0)
            s = (s + 1) & (nSlots - 1);
        m_slots[s] = std::int32_t(i);
    }
}

int CSolver::IndexOfKey(std::uint64_t key) const {
    const std::size_t nMask = m_slots.size() - 1;
    for (std::size_t s = Slot(key, nMask);; s = (s + 1) & nMask) {
        const std::int32_t i = m_slots[s];
        if (i < 0 || m_keys[std::size_t(i)] == key)
            return i;
    }
}

CPosition CSolver::GetPosition(int nIndex) const {
    CPosition pos;
    CPosition::FromKey(m_keys[std::size_t(nIndex)], pos);
    return pos;
}

int CSolver::IndexOf(const CPosition& pos) const { return pos.IsSound() ? IndexOfKey(pos.Key()) : -1; }

int CSolver::GetDistanceAt(int nIndex) const {
    const std::uint8_t d = m_distance[std::size_t(nIndex)];
    return d == kNoWayOut ? NO_WAY_OUT : int(d);
}

int CSolver::GetDistance(const CPosition& pos) const {
    const int nIndex = IndexOf(pos);
    if (nIndex < 0 || pos.m_pieces[0].nID != PIECE_ID_BIGSQURE)
        return NO_WAY_OUT;
    return GetDistanceAt(nIndex);
}

BOOL CSolver::GetNextStep(const CPosition& pos, CSolverMove& move) const {
    const int nDistance = GetDistance(pos);
    if (nDistance == NO_WAY_OUT)
        return FALSE;
    if (nDistance == 1) {
        move = {pos.m_pieces[0].nID, DIR_UP};
        return TRUE;
    }
    for (const CPiecePlace& piece : pos.m_pieces) {
        for (int nDir : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN}) {
            CPosition next = pos;
            if (next.Move(piece.nID, nDir) && GetDistance(next) == nDistance - 1) {
                move = {piece.nID, nDir};
                return TRUE;
            }
        }
    }
    return FALSE;  // not reached: a position at distance d has a neighbour at d - 1
}

std::vector<CSolverMove> CSolver::GetShortestWay(const CPosition& pos) const {
    std::vector<CSolverMove> way;
    CPosition now = pos;
    CSolverMove move;
    while (GetNextStep(now, move)) {
        way.push_back(move);
        if (move.nDir == DIR_UP && now.IsAtExit() && move.nID == now.m_pieces[0].nID)
            break;  // the exit step
        now.Move(move.nID, move.nDir);
    }
    return way;
}

std::vector<int> CSolver::GetNeighbours(int nIndex) const {
    std::vector<int> neighbours;
    ForEachSlide(m_keys[std::size_t(nIndex)], [&](std::uint64_t key) { neighbours.push_back(IndexOfKey(key)); });
    return neighbours;
}
