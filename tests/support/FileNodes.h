// Private nodes in a test's own folder, standing where a file is expected: a
// FIFO, a socket, a folder, a character device (root only). Never the
// system's own nodes.
#pragma once

#include <filesystem>
#include <ostream>
#include <sys/types.h>

namespace tolvex::test {

enum class NodeKind { fifo, socket, folder, device };

// Makes a node of kind at path (the device has the numbers of the null
// device); false when the system refuses, as it does a device without root.
bool MakeNode(NodeKind kind, const std::filesystem::path& path);

// A node in place of a file, or a link in its place to a node elsewhere.
struct CNodeCase {
    const char* name;
    NodeKind kind;
    bool link;
};

// Makes the case at place; a linked node goes into folder, named after the
// case. Returns the node's path, or an empty path when it cannot be made.
std::filesystem::path MakeNodeCase(const CNodeCase& c, const std::filesystem::path& place,
                                   const std::filesystem::path& folder);

// What a write that replaced the node (after links) would change.
struct CNodeIdentity {
    unsigned mode = 0;
    ino_t ino = 0;
    dev_t rdev = 0;
    bool operator==(const CNodeIdentity&) const = default;
};
CNodeIdentity IdentityOf(const std::filesystem::path& path);
void PrintTo(const CNodeIdentity& id, std::ostream* os);

}  // namespace tolvex::test
