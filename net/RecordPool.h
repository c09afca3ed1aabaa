#pragma once

// Where decoded records (and the rows of the configuration) are allocated: a decode makes
// hundreds of small objects of a few sizes at once, and releases them together when the
// message or the mirror goes. The general allocator keeps only a handful of freed blocks of
// a size at hand, so most of those calls take its slow path; here each thread keeps the
// freed blocks of each record size on a list of its own (up to a bound) and hands them out
// again first.
//
//   auto record = Orvan::MakePooled<GDShopItem>();   // as std::make_shared<GDShopItem>()
//
// A block freed on another thread than the one that made it joins that thread's list. Once
// a thread's lists are gone (the thread is ending) its frees go straight to the allocator.
// Under the address sanitizer every block comes from the allocator, so use-after-free
// stays visible.

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace Orvan {

namespace detail {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPoolRecords = false;
#else
inline constexpr bool kPoolRecords = true;
#endif

// The freed blocks of one size on this thread.
template <size_t Size>
class BlockList {
public:
    static constexpr size_t Keep = 8192;  // at most this many idle blocks of a size per thread

    static void* Take()
    {
        BlockList* list = Get();
        if (list && list->head_) {
            Node* node = list->head_;
            list->head_ = node->next;
            --list->count_;
            return node;
        }
        return ::operator new(Size);
    }

    static void Give(void* block) noexcept
    {
        BlockList* list = Get();
        if (!list || list->count_ >= Keep) {
            ::operator delete(block);
            return;
        }
        Node* node = static_cast<Node*>(block);
        node->next = list->head_;
        list->head_ = node;
        ++list->count_;
    }

private:
    struct Node {
        Node* next;
    };

    ~BlockList()
    {
        while (head_) {
            Node* node = head_;
            head_ = node->next;
            ::operator delete(node);
        }
        Ended() = true;
    }

    // Null once this thread's list has been destroyed.
    static BlockList* Get() noexcept
    {
        if (Ended()) {
            return nullptr;
        }
        thread_local BlockList list;
        return &list;
    }
    static bool& Ended() noexcept
    {
        thread_local bool ended = false;  // trivially destructible: still readable after the list
        return ended;
    }

    Node* head_ = nullptr;
    size_t count_ = 0;
};

}  // namespace detail

// The allocator of pooled records: single objects come from the per-thread lists of their
// size (rounded up to 16 bytes), anything else from the general allocator.
template <typename T>
class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U>&) noexcept
    {
    }

    T* allocate(size_t n)
    {
        if constexpr (Pooled) {
            if (n == 1) {
                return static_cast<T*>(detail::BlockList<BlockSize>::Take());
            }
        }
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept
    {
        if constexpr (Pooled) {
            if (n == 1) {
                detail::BlockList<BlockSize>::Give(p);
                return;
            }
        }
        ::operator delete(p);
    }

    template <typename U>
    bool operator==(const PoolAllocator<U>&) const noexcept
    {
        return true;
    }

private:
    static constexpr size_t BlockSize = (sizeof(T) + 15) / 16 * 16;
    static constexpr bool Pooled = detail::kPoolRecords && alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__;
};

template <typename T, typename... Args>
std::shared_ptr<T> MakePooled(Args&&... args)
{
    return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace Orvan
