/*
 * Saves one game as its fixed-size game-file image plus lines of text, and reads it back.
 * WriteKeptGame and ReadKeptGame must agree on the layout: image, marker line, then key=value
 * lines, each ended by a line feed. The reader fills a local copy and hands it over only after its
 * checks have passed, so the caller's game stays untouched unless the answer is kept.
 */
#include "game/KeptGame.h"

#include "framework/RegularFile.h"
#include "framework/UserFolders.h"
#include "model/GameFile.h"
#include "model/Puzzles.h"
#include "game/PuzzleRecord.h"

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kFileName = "/tolvex/LastGame.tvx";
constexpr const char* kMarker = "Tolvex kept game";
constexpr std::size_t kMaxBytes = 64 * 1024;

// A value that fits on one line of the file.
bool IsOneLine(const CString& str) {
    for (char c : std::string(str.GetString()))
        if (c == '\n' || c == '\r') return false;
    return true;
}

const CPuzzle* PuzzleNamed(const std::string& strName) {
    // Tried first because FindPuzzle searches only the collection.
    if (strName == StartingPuzzle().pszName) return &StartingPuzzle();
    return FindPuzzle(strName.c_str());
}

}  // namespace

CString KeptGamePath() {
    const CString strFolder = AfxUserDataFolder();
    return strFolder.IsEmpty() ? CString() : strFolder + kFileName;
}

BOOL IsGameKept() {
    const CString strPath = KeptGamePath();
    struct stat st {};
    // lstat does not follow a symbolic link, so even a dangling one counts as something kept.
    return !strPath.IsEmpty() && ::lstat(strPath, &st) == 0;
}

BOOL WriteKeptGame(const CKeptGame& game) {
    const CString strPath = KeptGamePath();
    // The reader splits the file at exactly GAME_FILE_SIZE, so an image of another size would
    // shift the marker.
    if (strPath.IsEmpty() || game.strGameFile.size() != GAME_FILE_SIZE) return FALSE;
    std::string bytes = game.strGameFile;
    bytes += std::string(kMarker) + "\n";
    if (game.pPuzzle != nullptr) bytes += std::string("Puzzle=") + game.pPuzzle->pszName + "\n";
    bytes += game.bHelped ? "Helped=1\n" : "Helped=0\n";
    std::string title = game.strTitle.GetString();
    // A break left in the title would end its line early, and the rest would be read as a line of
    // its own.
    for (char& c : title)
        if (c == '\n' || c == '\r') c = ' ';
    bytes += "Title=" + title + "\n";
    // A path with a break is left out whole, since replacing characters would name another file.
    if (!game.strPath.IsEmpty() && IsOneLine(game.strPath)) bytes += "Path=" + std::string(game.strPath.GetString()) + "\n";
    return AfxWriteRegularFile(strPath, bytes) ? TRUE : FALSE;
}

EKeptGame ReadKeptGame(CKeptGame& game) {
    const CString strPath = KeptGamePath();
    if (strPath.IsEmpty()) return EKeptGame::none;
    std::string bytes;
    switch (AfxReadRegularFile(strPath, kMaxBytes, bytes)) {
    case AfxReadResult::read: break;
    case AfxReadResult::absent: return EKeptGame::none;
    default: return EKeptGame::damaged;
    }
    // Checked before the split below, as substr throws when its start lies past the end.
    if (!IsValidGameFile(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size())) return EKeptGame::damaged;

    CKeptGame read;
    read.strGameFile = bytes.substr(0, GAME_FILE_SIZE);
    std::string text = bytes.substr(GAME_FILE_SIZE);
    bool bMarker = false, bHelped = false, bTitle = false;
    std::size_t nAt = 0;
    while (nAt < text.size()) {
        const std::size_t nEnd = text.find('\n', nAt);
        if (nEnd == std::string::npos) return EKeptGame::damaged;  // every line ends
        const std::string line = text.substr(nAt, nEnd - nAt);
        nAt = nEnd + 1;
        if (!bMarker) {
            if (line != kMarker) return EKeptGame::damaged;
            bMarker = true;
            continue;
        }
        // Only the first '=' splits, so Path=/a=b.tvx gives the key Path and the value /a=b.tvx.
        const std::size_t nEq = line.find('=');
        if (nEq == std::string::npos) return EKeptGame::damaged;
        const std::string key = line.substr(0, nEq), value = line.substr(nEq + 1);
        if (key == "Puzzle") {
            read.pPuzzle = PuzzleNamed(value);
            if (read.pPuzzle == nullptr) return EKeptGame::damaged;
        } else if (key == "Helped") {
            if (value != "0" && value != "1") return EKeptGame::damaged;
            read.bHelped = value == "1";
            bHelped = true;
        } else if (key == "Title") {
            read.strTitle = value.c_str();
            bTitle = true;
        } else if (key == "Path") {
            read.strPath = value.c_str();
        }  // a line of a later version: ignored
    }
    // Puzzle and Path may be missing; of a repeated key the last line counts.
    if (!bMarker || !bHelped || !bTitle) return EKeptGame::damaged;
    game = read;
    return EKeptGame::kept;
}

void DropKeptGame() {
    const CString strPath = KeptGamePath();
    if (!strPath.IsEmpty()) ::unlink(strPath);
}
