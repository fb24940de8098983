// The puzzle collection, made by tools/puzzles (tolvex_make_puzzles) with the
// game's own solver: do not edit by hand. Each entry is a name, the position
// (rows from the top) and its least number of steps to the win. The names are
// shown in the player's language; the profile keeps them as they stand here.
#include "model/Puzzles.h"

#include "framework/Translation.h"

namespace {

constexpr CPuzzle kPuzzles[] = {
    {AfxText("Meadow"), "VSSV vBBv VBBS vSV. HHv.", 10},
    {AfxText("Brook"), "SV.. VvBB vSBB VVSS vvHH", 12},
    {AfxText("Orchard"), "S.S. BBHH BBSS VVVV vvvv", 13},
    {AfxText("Hedge"), "VSV. vSvV VBBv vBB. SHHS", 16},
    {AfxText("Lane"), "SSHH BBSV BBSv VVV. vvv.", 19},
    {AfxText("Stile"), "VV.. vvBB SVBB VvHH vSSS", 19},
    {AfxText("Mill"), "SV.. VvBB vVBB VvHH vSSS", 19},
    {AfxText("Copse"), "VVSV vvSv BBV. BBvS HHS.", 22},
    {AfxText("Pasture"), "HHSS VVBB vvBB SVV. Svv.", 25},
    {AfxText("Thicket"), "VVSV vvSv ..VS BBvS BBHH", 28},
    {AfxText("Bridge"), "HHSS V..V vBBv VBBV vSSv", 31},
    {AfxText("Willow"), "VSS. vVVV .vvv BBHH BBSS", 34},
    {AfxText("Hollow"), "HH.V VSSv vBBV VBBv vSS.", 37},
    {AfxText("Spinney"), "VVVV vvvv SSHH BB.. BBSS", 40},
    {AfxText("Knoll"), "VHHV vSSv V..V vBBv SBBS", 43},
    {AfxText("Dell"), "VVVV vvvv .HHS SBBS SBB.", 46},
    {AfxText("Grove"), "SSVV ..vv HHVV BBvv BBSS", 49},
    {AfxText("Heath"), "VVVS vvvV HHSv SBB. SBB.", 52},
    {AfxText("Moor"), "SVV. SvvV HHVv BBvS BBS.", 55},
    {AfxText("Tarn"), "V.VS vSvS VHHV vBBv SBB.", 58},
    {AfxText("Beck"), "SVVV Svvv HHS. BBVS BBv.", 61},
    {AfxText("Fell"), "VSS. vVHH VvSV vBBv SBB.", 64},
    {AfxText("Scree"), "HHVV VSvv vSSS VBB. vBB.", 67},
    {AfxText("Combe"), ".SVV VSvv vSHH VBBS vBB.", 70},
    {AfxText("Ravine"), "VHHV vVSv SvVS BBv. BBS.", 73},
    {AfxText("Crag"), "VVSV vvSv SHHS BBV. BBv.", 76},
    {AfxText("Bluff"), "HHVV SVvv SvSS BBV. BBv.", 79},
    {AfxText("Ledge"), "SSVV SVvv SvHH BBV. BBv.", 82},
    {AfxText("Cairn"), "HHSS VVVS vvvS VBB. vBB.", 85},
    {AfxText("Ridge"), ".VVS SvvS HHVV BBvv BBS.", 88},
    {AfxText("Saddle"), "HHSV SVVv SvvS VBB. vBB.", 91},
    {AfxText("Chimney"), "SVSS .vVV HHvv BBVS BBv.", 92},
    {AfxText("Buttress"), "VVSV vvSv HHSS BBV. BBv.", 94},
    {AfxText("Arete"), "SSVV VSvv vSHH VBB. vBB.", 97},
    {AfxText("Col"), "VVVS vvvS HHVS BBv. BBS.", 100},
    {AfxText("Cornice"), "VSVS vSvV SHHv BBV. BBv.", 103},
    {AfxText("Serac"), "SVVS SvvV VHHv vBB. SBB.", 106},
    {AfxText("Glacier"), "SS.V VVSv vvHH VBBS vBB.", 109},
    {AfxText("Couloir"), "SVVS VvvS vSHH BBV. BBv.", 112},
    {AfxText("Shoulder"), "VSVS vSvV HHSv VBB. vBB.", 115},
    {AfxText("Pinnacle"), "SSSV VVSv vvHH BBV. BBv.", 118},
    {AfxText("Spire"), "V.SS vSVV HHvv VBBS vBB.", 121},
    {AfxText("Crest"), "VSSV vSVv HHv. VBBS vBB.", 124},
    {AfxText("Summit"), "VSSV vVSv SvHH BBV. BBv.", 127},
};

constexpr CPuzzle kStartingPuzzle = {AfxText("Start"), ".HH. VSSV vSSv VBBV vBBv", 83};

}  // namespace

std::span<const CPuzzle> PuzzleCollection() { return kPuzzles; }

const CPuzzle& StartingPuzzle() { return kStartingPuzzle; }
