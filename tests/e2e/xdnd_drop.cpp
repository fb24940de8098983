// A drag source for the end-to-end tests: drops files on an X window by the
// drag-and-drop protocol (XDND) that file managers speak, and reports when the
// target answers.
//
//   tolvex_e2e_xdnd_drop WINDOW X Y URI...
//
// WINDOW is the target's top-level window, X and Y the drop point in root
// coordinates. It enters, moves to the point and drops, serves the URIs as
// text/uri-list when the target asks for them, and prints "accepted" or
// "refused" when the target's status comes, then "finished" when the target
// says the drop is done (XdndFinished), and exits 0. Without that answer
// within 60 s it prints "no answer" and exits 1.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <vector>

namespace {

xcb_connection_t* connection = nullptr;

// Waits for the server's reply, so each call costs a round trip. The 0 asks the server to create
// the atom if no client has named it yet; a failed request gives a null reply and so
// XCB_ATOM_NONE. The reply is the caller's to free.
xcb_atom_t atomNamed(const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// With an empty event mask the server delivers the event to the client that created the target
// window, whatever that client has selected. xcb queues requests, so without the flush the message
// could sit unsent while main waits for its answer.
void sendClientMessage(xcb_window_t target, xcb_atom_t type, const uint32_t (&data)[5]) {
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = target;
    event.type = type;
    std::memcpy(event.data.data32, data, sizeof data);
    xcb_send_event(connection, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s WINDOW X Y URI...\n", argv[0]);
        return 2;
    }
    // Base 0 takes the window id in decimal or, with 0x in front, in hexadecimal.
    const xcb_window_t target = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    const uint32_t x = uint32_t(std::atoi(argv[2])), y = uint32_t(std::atoi(argv[3]));
    std::string uriList;
    // In text/uri-list every line ends in CR LF, the last one too.
    for (int i = 4; i < argc; ++i) uriList += std::string(argv[i]) + "\r\n";

    int screenNumber = 0;
    connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns a connection object even when it fails, so the error is asked for rather
    // than a null pointer.
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t source = xcb_generate_id(connection);
    // Never mapped: the window only owns the selection and gives the target an address for its
    // replies.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, source, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);

    const xcb_atom_t selection = atomNamed("XdndSelection"), enter = atomNamed("XdndEnter"),
                     position = atomNamed("XdndPosition"), statusAtom = atomNamed("XdndStatus"),
                     drop = atomNamed("XdndDrop"), finished = atomNamed("XdndFinished"),
                     copy = atomNamed("XdndActionCopy"), uriType = atomNamed("text/uri-list");
    // Taken before the first message, because the server passes a target's request for the data to
    // whoever owns this selection.
    xcb_set_selection_owner(connection, source, selection, XCB_CURRENT_TIME);

    // The top byte of the second word is the protocol version, 5. Its lowest bit is clear, which
    // says that the types offered all fit in the last three words.
    const uint32_t enterData[5] = {source, 5u << 24, uriType, 0, 0};
    sendClientMessage(target, enter, enterData);
    // The point is packed as x in the high half and y in the low: 300, 200 becomes 0x012C00C8. The
    // mask keeps the sign bits of a negative y out of x.
    const uint32_t positionData[5] = {source, 0, (x << 16) | (y & 0xffff), XCB_CURRENT_TIME, copy};
    sendClientMessage(target, position, positionData);

    bool dropped = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (event == nullptr) {
            if (xcb_connection_has_error(connection)) break;
            // The queue is empty here, so sleep until the socket has data, but for 100 ms at most,
            // so that the deadline is checked again.
            pollfd fd {xcb_get_file_descriptor(connection), POLLIN, 0};
            ::poll(&fd, 1, 100);
            continue;
        }
        // The top bit marks events sent by another client, as the target's answers are: 161
        // becomes 33, XCB_CLIENT_MESSAGE.
        const uint8_t kind = event->response_type & 0x7f;
        if (kind == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            // A target may send more than one status; only the first is reported and answered with
            // the drop.
            if (message->type == statusAtom && !dropped) {
                const bool accepted = (message->data.data32[1] & 1) != 0;
                std::printf("%s\n", accepted ? "accepted" : "refused");
                std::fflush(stdout);
                const uint32_t dropData[5] = {source, 0, XCB_CURRENT_TIME, 0, 0};
                sendClientMessage(target, drop, dropData);
                dropped = true;
            } else if (message->type == finished) {
                std::printf("finished\n");
                std::fflush(stdout);
                std::free(event);
                xcb_disconnect(connection);
                return 0;
            }
        } else if (kind == XCB_SELECTION_REQUEST) {
            const auto* request = reinterpret_cast<const xcb_selection_request_event_t*>(event);
            xcb_selection_notify_event_t notify {};
            notify.response_type = XCB_SELECTION_NOTIFY;
            notify.time = request->time;
            notify.requestor = request->requestor;
            notify.selection = request->selection;
            notify.target = request->target;
            // A property of none tells the requestor that the conversion was refused; it stays so
            // for every type but the URI list.
            notify.property = XCB_ATOM_NONE;
            if (request->target == uriType) {
                // Older requestors may name no property; by convention the target atom then serves
                // as its name.
                const xcb_atom_t property = request->property != XCB_ATOM_NONE ? request->property : request->target;
                // Stored before the notify goes out, since the requestor reads the property as
                // soon as it is notified.
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request->requestor, property, uriType, 8,
                                    uint32_t(uriList.size()), uriList.data());
                notify.property = property;
            }
            xcb_send_event(connection, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&notify));
            xcb_flush(connection);
        }
        std::free(event);
    }
    // Reached at the deadline or when the connection breaks, even if a status was already printed.
    std::printf("no answer\n");
    xcb_disconnect(connection);
    return 1;
}
