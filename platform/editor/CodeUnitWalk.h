#pragma once

class QsciScintillaBase;

namespace platform {

// A byte position in the component's UTF-8 text and the UTF-16 offset at
// which it stands.
struct CodeUnitPlace {
    long position = 0;
    int offset = 0;
};

// Moves from `from` by `units` UTF-16 code units (back when negative), or to
// the start of the character that the last of them belongs to: an offset
// between the two halves of a surrogate pair stands for the pair's start.
// The component's own walk by code units finds no position there, and looks
// for one up to the end of the text.
CodeUnitPlace WalkCodeUnits(const QsciScintillaBase& component, CodeUnitPlace from, int units);

} // namespace platform
