#include "tools/puzzles/PuzzleGenerator.h"

#include "model/Solver.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

// How the collection is chosen.
//
// A start must leave the big square a way to go: it stands below the top row
// (y >= 1) and the position has a way out. A connected set of positions gives
// a worthwhile puzzle when one of its starts needs at least kEasiest steps;
// no puzzle is easier than that. Each such set gives its hardest start; a set
// that is the mirror image of one already used gives a start of another length
// instead, so that no puzzle is another one seen in a mirror (a set whose
// starts all mirror taken ones gives none). The two large sets then fill the
// range from the hardest position of all down to kEasiest in even strides,
// taking turns where both reach, and the hardest start of each is in. Among
// starts of one length the big square furthest from the exit is preferred,
// then the lowest index, so the choice is the same on every run. The starting
// position has a row of its own (New Game) and is not chosen again.
namespace {

constexpr int kEasiest = 10;
constexpr int kStride = 3;

// Names in the order of difficulty: a walk from the valley to the summit.
constexpr const char* kNames[] = {
    "Meadow",  "Brook",    "Orchard", "Hedge",    "Lane",    "Stile",   "Mill",     "Ford",
    "Copse",   "Pasture",  "Thicket", "Bridge",   "Willow",  "Hollow",  "Barn",     "Spinney",
    "Knoll",   "Dell",     "Grove",   "Heath",    "Moor",    "Glen",    "Tarn",     "Beck",
    "Fell",    "Scree",    "Combe",   "Ravine",   "Gorge",   "Crag",    "Bluff",    "Ledge",
    "Cairn",   "Ridge",    "Saddle",  "Gully",    "Chimney", "Buttress", "Arete",   "Col",
    "Cornice", "Serac",    "Icefall", "Glacier",  "Couloir", "Shoulder", "Pinnacle", "Spire",
    "Crest",   "Peak",     "Summit",
};

struct Choice {
    int nIndex;
    int nDistance;
};

int BigSquareRow(const CPosition& pos) { return pos.m_pieces[0].nY; }

class Chooser {
public:
    explicit Chooser(const CSolver& solver) : m_solver(solver) {
        for (int i = 0; i < solver.GetCount(); ++i) {
            const int nDistance = solver.GetDistanceAt(i);
            if (nDistance == NO_WAY_OUT || BigSquareRow(solver.GetPosition(i)) < 1) continue;
            m_starts[solver.GetComponentAt(i)].push_back({i, nDistance});
        }
    }

    std::vector<Choice> Choose() {
        m_taken.insert(m_solver.IndexOf(CPosition()));  // New Game's own row

        // The sets that give a puzzle, smallest first; the two largest fill the range.
        std::vector<int> sets;
        for (const auto& [nSet, starts] : m_starts)
            if (Hardest(nSet) >= kEasiest) sets.push_back(nSet);
        std::sort(sets.begin(), sets.end(), [this](int a, int b) {
            return std::pair(m_starts[a].size(), a) < std::pair(m_starts[b].size(), b);
        });
        if (sets.size() < 2) throw std::logic_error("fewer than two sets give a puzzle");
        int nHighSet = sets[sets.size() - 1];
        int nLowSet = sets[sets.size() - 2];
        if (Hardest(nHighSet) < Hardest(nLowSet)) std::swap(nHighSet, nLowSet);
        sets.resize(sets.size() - 2);

        std::set<int> usedSets;
        for (int nSet : sets) {
            const int nMirrorSet = m_solver.GetComponentAt(MirrorIndex(m_solver, m_starts[nSet].front().nIndex));
            int nTarget = Hardest(nSet);
            if (nMirrorSet != nSet && usedSets.count(nMirrorSet) != 0) nTarget = (Hardest(nSet) + kEasiest) / 2;
            // A set whose starts are all mirror images of taken ones adds nothing.
            if (Take(nSet, nTarget)) usedSets.insert(nSet);
        }

        // From the hardest of all down, in even strides; where both large sets
        // reach, they take turns.
        const int nLowHardest = Hardest(nLowSet);
        bool bLowTurn = false;
        for (int nTarget = Hardest(nHighSet); nTarget >= kEasiest; nTarget -= kStride) {
            const bool bBoth = nTarget <= nLowHardest;
            TakeFromLargeSet(bBoth && bLowTurn ? nLowSet : nHighSet, nTarget);
            if (bBoth) bLowTurn = !bLowTurn;
        }
        // The hardest start of the other large set belongs in the collection too.
        TakeFromLargeSet(nLowSet, nLowHardest);

        std::sort(m_chosen.begin(), m_chosen.end(), [](const Choice& a, const Choice& b) {
            return std::pair(a.nDistance, a.nIndex) < std::pair(b.nDistance, b.nIndex);
        });
        return m_chosen;
    }

private:
    int Hardest(int nSet) {
        int nMax = 0;
        for (const Choice& c : m_starts[nSet]) nMax = std::max(nMax, c.nDistance);
        return nMax;
    }

    // The start of the set nearest to nTarget steps not taken yet; the
    // position and its mirror image are taken with it. FALSE when every start
    // of the set is taken.
    bool Take(int nSet, int nTarget) {
        const Choice* pBest = nullptr;
        auto rank = [this, nTarget](const Choice& c) {
            return std::tuple(std::abs(c.nDistance - nTarget), -BigSquareRow(m_solver.GetPosition(c.nIndex)),
                              c.nIndex);
        };
        for (const Choice& c : m_starts[nSet]) {
            if (c.nDistance < kEasiest || m_taken.count(c.nIndex) != 0) continue;
            if (pBest == nullptr || rank(c) < rank(*pBest)) pBest = &c;
        }
        if (pBest == nullptr) return false;
        m_chosen.push_back(*pBest);
        m_taken.insert(pBest->nIndex);
        m_taken.insert(MirrorIndex(m_solver, pBest->nIndex));
        return true;
    }

    void TakeFromLargeSet(int nSet, int nTarget) {
        if (!Take(nSet, nTarget)) throw std::logic_error("a large set has no start left");
    }

    const CSolver& m_solver;
    std::map<int, std::vector<Choice>> m_starts;  // by set
    std::set<int> m_taken;
    std::vector<Choice> m_chosen;
};

std::string Entry(const char* pszName, const std::string& rows, int nDistance) {
    char sz[128];
    std::snprintf(sz, sizeof(sz), "    {AfxText(\"%s\"), \"%s\", %d},\n", pszName, rows.c_str(), nDistance);
    return sz;
}

}  // namespace

int MirrorIndex(const CSolver& solver, int nIndex) {
    const std::string rows = solver.GetPosition(nIndex).Rows();
    std::string mirrored;
    for (std::size_t nStart = 0; nStart < rows.size(); nStart += 5) {
        std::string row = rows.substr(nStart, 4);
        std::reverse(row.begin(), row.end());
        // A horizontal rectangle and a big square read the same both ways;
        // the two cells of a piece only swap places.
        if (!mirrored.empty()) mirrored += ' ';
        mirrored += row;
    }
    CPosition pos;
    if (!CPosition::FromRows(mirrored, pos)) throw std::logic_error("a mirrored position is no position");
    return solver.IndexOf(pos);
}

std::string MakePuzzleTable(const CSolver& solver) {
    const std::vector<Choice> chosen = Chooser(solver).Choose();
    if (chosen.size() > std::size(kNames)) throw std::logic_error("more puzzles than names");

    std::string text =
        "// The puzzle collection, made by tools/puzzles (tolvex_make_puzzles) with the\n"
        "// game's own solver: do not edit by hand. Each entry is a name, the position\n"
        "// (rows from the top) and its least number of steps to the win. The names are\n"
        "// shown in the player's language; the profile keeps them as they stand here.\n"
        "#include \"model/Puzzles.h\"\n"
        "\n"
        "#include \"framework/Translation.h\"\n"
        "\n"
        "namespace {\n"
        "\n"
        "constexpr CPuzzle kPuzzles[] = {\n";
    // The names spread over the whole walk: the easiest is always the first,
    // the hardest always the last, and no name comes twice.
    const std::size_t nLastName = std::size(kNames) - 1;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const std::size_t nName = chosen.size() == 1 ? nLastName : i * nLastName / (chosen.size() - 1);
        text += Entry(kNames[nName], solver.GetPosition(chosen[i].nIndex).Rows(), chosen[i].nDistance);
    }
    const CPosition start;
    text += "};\n"
            "\n"
            "constexpr CPuzzle kStartingPuzzle = " +
            Entry("Start", start.Rows(), solver.GetDistance(start)).substr(4);
    text.replace(text.size() - 2, 2, ";\n");
    text += "\n"
            "}  // namespace\n"
            "\n"
            "std::span<const CPuzzle> PuzzleCollection() { return kPuzzles; }\n"
            "\n"
            "const CPuzzle& StartingPuzzle() { return kStartingPuzzle; }\n";
    return text;
}
