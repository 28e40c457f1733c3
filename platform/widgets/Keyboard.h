#pragma once

// The keyboard as it is at this moment, for code that holds the event loop
// and so receives no key events.
namespace platform::Keyboard {

// Whether the Esc key is held down now, read from the key's physical state
// (on X11 from the display server). The server is asked at most every few
// milliseconds; the calls in between get its last answer, so a read loop may
// ask after every block. False where the platform cannot tell.
bool AsyncEscapeDown();

// For tests: while `held` is true, AsyncEscapeDown() answers true.
void HoldEscapeForTesting(bool held);

} // namespace platform::Keyboard
