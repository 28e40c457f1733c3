/*
 * Answers whether Esc is held by asking the X server for its bitmap of pressed keys and testing
 * the key codes that the server's keyboard mapping gives to Esc. Those key codes are looked up
 * once, on the first query that has a connection, and then kept. AsyncEscapeDown spaces the server
 * queries through a ThrottledQuery, and a test flag can force a true answer.
 */
#include "Keyboard.h"

#include "ThrottledQuery.h"
#include "X11Connection.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

bool escapeHeldForTesting = false;

constexpr xcb_keysym_t kEscapeKeysym = 0xff1b; // XK_Escape

// The key codes that the server's keyboard mapping gives to Esc.
std::vector<xcb_keycode_t> EscapeKeycodes(xcb_connection_t* connection) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int first = setup->min_keycode;
    // min_keycode and max_keycode are both inclusive, hence the +1. The reply holds perKeycode
    // keysyms for each of the count codes, one row after another.
    const int count = setup->max_keycode - first + 1;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr);
    std::vector<xcb_keycode_t> keycodes;
    if (mapping == nullptr)
        return keycodes;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
    const int perKeycode = mapping->keysyms_per_keycode;
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < perKeycode; ++j) {
            if (keysyms[i * perKeycode + j] == kEscapeKeysym) {
                keycodes.push_back(xcb_keycode_t(first + i));
                // One matching keysym is enough, so each key code is listed at most once.
                break;
            }
        }
    }
    // XCB replies are allocated with malloc and must be freed by the caller.
    std::free(mapping);
    return keycodes;
}

bool X11EscapeDown() {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
        return false;
    static const std::vector<xcb_keycode_t> keycodes = EscapeKeycodes(connection);
    xcb_query_keymap_reply_t* keymap =
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
    if (keymap == nullptr)
        return false;
    bool down = false;
    for (const xcb_keycode_t keycode : keycodes)
        down = down || (keymap->keys[keycode / 8] & (1u << (keycode % 8))) != 0;
    std::free(keymap);
    return down;
}

} // namespace

namespace Keyboard {

bool AsyncEscapeDown() {
    // A round trip to the server takes tens of microseconds; a 1024-byte
    // block is read in well under one.
    static ThrottledQuery escape(X11EscapeDown, std::chrono::milliseconds(4));
    // The flag is checked before Answer, so while it is set the server is not asked.
    if (escapeHeldForTesting)
        return true;
    return escape.Answer(ThrottledQuery::Clock::now());
}

void HoldEscapeForTesting(bool held) {
    escapeHeldForTesting = held;
}

} // namespace Keyboard
} // namespace platform
