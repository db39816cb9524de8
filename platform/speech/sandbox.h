#pragma once

// Walls the sound helper off before it reads its first request: what it may still do is
// read and write the descriptors it already has, manage its own memory and end. No file
// can be opened, no socket made, no program run, no other process signalled, no code
// mapped executable; it cannot gain privileges, write to a file even through a
// descriptor it was given, its memory and processor time are bounded, and it dies with
// the program that started it. All of it holds for every thread of the process, those
// its libraries started before the walls went up included.

namespace orthavel::helper {

// The limits: address space (not set under AddressSanitizer, which reserves terabytes
// it never uses) and processor seconds over the helper's whole life.
inline constexpr unsigned long kMaxAddressSpaceBytes = 1024UL * 1024 * 1024;
inline constexpr unsigned long kMaxCpuSeconds = 300;

// `socket` is the one descriptor the helper writes to, beside standard error; `parent`
// the program that started it. False when any part could not be put in place (on any
// one thread), or the program has gone already; the helper must then not go on.
bool wallOff(int socket, int parent);

} // namespace orthavel::helper
