#pragma once

namespace orvane {

/// Asks the kernel to back the main thread's heap with huge pages. A city is hundreds of thousands of small
/// allocations, and in a virtual machine, touching their pages one by one took half the time of generating it.
/// Call it first thing in `main`. Where there are no huge pages, nothing changes.
void PreferHugePagesForHeap();

}  // namespace orvane
