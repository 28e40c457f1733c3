#pragma once

namespace platform {

// Large texts fill buffers of hundreds of megabytes that are touched for the
// first time as they fill, and each page touched first costs a fault; in
// huge pages (2 MB) such a buffer costs one fault where it cost 512.
//
// Makes the C library ask for huge pages for every large block it hands out,
// also to the editor component, which allocates its own. The C library
// reads that setting only when a process starts, so the program starts
// itself once more with it (`argv` as given to main); then the environment
// is put back as it was, so that programs it starts do not inherit the
// setting. Called first thing in main. Nothing happens where the system
// gives no huge pages or the program cannot start itself.
void UseHugePagesForLargeBlocks(char* argv[]);

} // namespace platform
