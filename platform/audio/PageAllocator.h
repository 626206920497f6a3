#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <new>

// Gives each allocation pages of its own, handed back to the system when freed. Converted
// clips are kept while the device is open and freed together when it closes; from the heap,
// the small blocks between them kept their memory in the process for good.
template <class T> struct PageAllocator {
    using value_type = T;

    PageAllocator() = default;
    template <class U> PageAllocator(const PageAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        void* pages = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED) throw std::bad_alloc();
        return static_cast<T*>(pages);
    }
    void deallocate(T* pages, std::size_t count) noexcept { munmap(pages, count * sizeof(T)); }

    template <class U> bool operator==(const PageAllocator<U>&) const noexcept { return true; }
};
