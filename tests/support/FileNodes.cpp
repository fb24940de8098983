/*
 * Puts special nodes where tests expect a file, and records what stands there. MakeNodeCase builds
 * on MakeNode and adds a link when the case asks for one. Comparing IdentityOf before and after a
 * write shows whether the node was replaced.
 */
#include "tests/support/FileNodes.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace tolvex::test {

namespace fs = std::filesystem;

bool MakeNode(NodeKind kind, const fs::path& path) {
    switch (kind) {
    case NodeKind::fifo:
        return ::mkfifo(path.c_str(), 0600) == 0;
    case NodeKind::device:
        return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case NodeKind::folder: {
        std::error_code ec;
        return fs::create_directory(path, ec);
    }
    case NodeKind::socket: {
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // The path must be shorter than sun_path, leaving room for the terminating zero that
        // strcpy writes.
        if (path.string().size() >= sizeof addr.sun_path) return false;
        std::strcpy(addr.sun_path, path.c_str());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0) return false;
        const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
        ::close(fd);
        // The socket's node stays in the file system after the descriptor is closed.
        return bound;
    }
    }
    return false;
}

fs::path MakeNodeCase(const CNodeCase& c, const fs::path& place, const fs::path& folder) {
    const fs::path node = c.link ? folder / (std::string(c.name) + " node") : place;
    if (!MakeNode(c.kind, node)) return {};
    // Unlike a refused node, a failed link throws.
    if (c.link) fs::create_symlink(node, place);
    return node;
}

CNodeIdentity IdentityOf(const fs::path& path) {
    // stat follows links, so a link reports its target's identity; a failure gives all zeros.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {unsigned(st.st_mode), st.st_ino, st.st_rdev};
}

void PrintTo(const CNodeIdentity& id, std::ostream* os) {
    *os << "mode " << std::oct << id.mode << std::dec << ", inode " << id.ino << ", device " << id.rdev;
}

}  // namespace tolvex::test
