// Writes the puzzle collection: tolvex_make_puzzles [output file]; without a
// file the table goes to standard output.
#include "model/Solver.h"
#include "tools/puzzles/PuzzleGenerator.h"

#include <cstdio>
#include <exception>
#include <fstream>

int main(int argc, char** argv) {
    try {
        const std::string text = MakePuzzleTable(CSolver::Get());
        if (argc < 2) {
            std::fputs(text.c_str(), stdout);
            return 0;
        }
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::fprintf(stderr, "tolvex_make_puzzles: cannot write %s\n", argv[1]);
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tolvex_make_puzzles: %s\n", e.what());
        return 1;
    }
}
