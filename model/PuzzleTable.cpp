// The puzzle collection, made by tools/puzzles (tolvex_make_puzzles) with the
// game's own solver: do not edit by hand. Each entry is a name, the position
// (rows from the top) and its least number of steps to the win.
#include "model/Puzzles.h"

namespace {

constexpr CPuzzle kPuzzles[] = {
    {"Meadow", "VSSV vBBv VBBS vSV. HHv.", 10},
    {"Brook", "SV.. VvBB vSBB VVSS vvHH", 12},
    {"Orchard", "S.S. BBHH BBSS VVVV vvvv", 13},
    {"Hedge", "VSV. vSvV VBBv vBB. SHHS", 16},
    {"Lane", "SSHH BBSV BBSv VVV. vvv.", 19},
    {"Stile", "VV.. vvBB SVBB VvHH vSSS", 19},
    {"Mill", "SV.. VvBB vVBB VvHH vSSS", 19},
    {"Copse", "VVSV vvSv BBV. BBvS HHS.", 22},
    {"Pasture", "HHSS VVBB vvBB SVV. Svv.", 25},
    {"Thicket", "VVSV vvSv ..VS BBvS BBHH", 28},
    {"Bridge", "HHSS V..V vBBv VBBV vSSv", 31},
    {"Willow", "VSS. vVVV .vvv BBHH BBSS", 34},
    {"Hollow", "HH.V VSSv vBBV VBBv vSS.", 37},
    {"Spinney", "VVVV vvvv SSHH BB.. BBSS", 40},
    {"Knoll", "VHHV vSSv V..V vBBv SBBS", 43},
    {"Dell", "VVVV vvvv .HHS SBBS SBB.", 46},
    {"Grove", "SSVV ..vv HHVV BBvv BBSS", 49},
    {"Heath", "VVVS vvvV HHSv SBB. SBB.", 52},
    {"Moor", "SVV. SvvV HHVv BBvS BBS.", 55},
    {"Tarn", "V.VS vSvS VHHV vBBv SBB.", 58},
    {"Beck", "SVVV Svvv HHS. BBVS BBv.", 61},
    {"Fell", "VSS. vVHH VvSV vBBv SBB.", 64},
    {"Scree", "HHVV VSvv vSSS VBB. vBB.", 67},
    {"Combe", ".SVV VSvv vSHH VBBS vBB.", 70},
    {"Ravine", "VHHV vVSv SvVS BBv. BBS.", 73},
    {"Crag", "VVSV vvSv SHHS BBV. BBv.", 76},
    {"Bluff", "HHVV SVvv SvSS BBV. BBv.", 79},
    {"Ledge", "SSVV SVvv SvHH BBV. BBv.", 82},
    {"Cairn", "HHSS VVVS vvvS VBB. vBB.", 85},
    {"Ridge", ".VVS SvvS HHVV BBvv BBS.", 88},
    {"Saddle", "HHSV SVVv SvvS VBB. vBB.", 91},
    {"Chimney", "SVSS .vVV HHvv BBVS BBv.", 92},
    {"Buttress", "VVSV vvSv HHSS BBV. BBv.", 94},
    {"Arete", "SSVV VSvv vSHH VBB. vBB.", 97},
    {"Col", "VVVS vvvS HHVS BBv. BBS.", 100},
    {"Cornice", "VSVS vSvV SHHv BBV. BBv.", 103},
    {"Serac", "SVVS SvvV VHHv vBB. SBB.", 106},
    {"Glacier", "SS.V VVSv vvHH VBBS vBB.", 109},
    {"Couloir", "SVVS VvvS vSHH BBV. BBv.", 112},
    {"Shoulder", "VSVS vSvV HHSv VBB. vBB.", 115},
    {"Pinnacle", "SSSV VVSv vvHH BBV. BBv.", 118},
    {"Spire", "V.SS vSVV HHvv VBBS vBB.", 121},
    {"Crest", "VSSV vSVv HHv. VBBS vBB.", 124},
    {"Summit", "VSSV vVSv SvHH BBV. BBv.", 127},
};

constexpr CPuzzle kStartingPuzzle = {"Start", ".HH. VSSV vSSv VBBV vBBv", 83};

}  // namespace

std::span<const CPuzzle> PuzzleCollection() { return kPuzzles; }

const CPuzzle& StartingPuzzle() { return kStartingPuzzle; }
