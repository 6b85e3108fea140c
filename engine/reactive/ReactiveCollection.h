/*
 * Keeps a vector and announces each change made through its methods after the change is applied,
 * so handlers, which run synchronously inside the call, already see the updated list. Add goes
 * through Insert and Remove through RemoveAt, so those two hold the range check and the
 * notifications for growing and shrinking by one item. Readers get the abstract interface, whose
 * observables can be subscribed to but offer no way to push a value.
 */
#pragma once
// [SECTION] ReactiveCollection<T>: a list that notifies additions, removals, replacements, moves
// and resets, each with the index it happened at.
//
// Subscriptions get only later events (none for the items already there). Count changes are
// notified after the add / remove / reset notification. Expose it read-only as
// `const IReadOnlyReactiveCollection<T>&`.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reactive/Observable.h"

namespace engine
{
template <class T> struct CollectionAddEvent
{
    int Index;
    T Value;
};

template <class T> struct CollectionRemoveEvent
{
    // The position the item had before it was erased; when handlers run, the item that followed
    // it, if any, already sits there.
    int Index;
    T Value;
};

template <class T> struct CollectionReplaceEvent
{
    int Index;
    T OldValue;
    T NewValue;
};

// NewIndex is the item's final position. Moving A from 0 to 2 in [A, B, C, D] first leaves [B, C,
// D], then gives [B, C, A, D], with A at 2.
template <class T> struct CollectionMoveEvent
{
    int OldIndex;
    int NewIndex;
    T Value;
};

template <class T> class IReadOnlyReactiveCollection
{
public:
    virtual ~IReadOnlyReactiveCollection() = default;
    virtual const std::vector<T>& Items() const = 0;
    int Count() const { return static_cast<int>(Items().size()); }
    // Not range checked, unlike the changing methods: the caller must keep index within 0..Count()
    // - 1.
    const T& operator[](int index) const { return Items()[static_cast<std::size_t>(index)]; }
    // Iterates the live vector, so a loop body that adds or removes items, directly or through a
    // handler, invalidates the iterators.
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }

    virtual const IObservable<CollectionAddEvent<T>>& ObserveAdd() const = 0;
    virtual const IObservable<CollectionRemoveEvent<T>>& ObserveRemove() const = 0;
    virtual const IObservable<CollectionReplaceEvent<T>>& ObserveReplace() const = 0;
    virtual const IObservable<CollectionMoveEvent<T>>& ObserveMove() const = 0;
    virtual const IObservable<Unit>& ObserveReset() const = 0;
    virtual const IObservable<int>& ObserveCountChanged() const = 0;
};

template <class T> class ReactiveCollection final : public IReadOnlyReactiveCollection<T>
{
public:
    ReactiveCollection() = default;
    explicit ReactiveCollection(std::vector<T> items) : _items(std::move(items)) {}
    // The handler lists move along with the items, so existing subscriptions stay connected and
    // follow the new object. Moving raises no notification.
    ReactiveCollection(ReactiveCollection&&) noexcept = default;
    ReactiveCollection& operator=(ReactiveCollection&&) noexcept = default;

    const std::vector<T>& Items() const override { return _items; }

    void Add(T value) { Insert(static_cast<int>(_items.size()), std::move(value)); }

    void Insert(int index, T value)
    {
        // The upper limit is the size itself, not size - 1, so the end is a valid place to insert:
        // with three items, 0..3 are accepted. Add relies on this.
        if (!CheckIndex(index, static_cast<int>(_items.size()), "Insert"))
            return;
        // The list takes a copy here because the original is moved into the event on the next
        // line.
        _items.insert(_items.begin() + index, value);
        _onAdd.OnNext(CollectionAddEvent<T>{index, std::move(value)});
        // The size is read again after the add handlers have run, so if one of them changed the
        // list, the current count is sent.
        _onCountChanged.OnNext(static_cast<int>(_items.size()));
    }

    // Removes the first item equal to `value`; false when there is none.
    bool Remove(const T& value)
    {
        auto it = std::find(_items.begin(), _items.end(), value);
        if (it == _items.end())
            return false;
        RemoveAt(static_cast<int>(it - _items.begin()));
        return true;
    }

    void RemoveAt(int index)
    {
        // On an empty list the limit is -1, so every index is refused.
        if (!CheckIndex(index, static_cast<int>(_items.size()) - 1, "RemoveAt"))
            return;
        // The value must be taken out before the erase destroys its slot, as the event still has
        // to carry it.
        T value = std::move(_items[static_cast<std::size_t>(index)]);
        _items.erase(_items.begin() + index);
        _onRemove.OnNext(CollectionRemoveEvent<T>{index, std::move(value)});
        _onCountChanged.OnNext(static_cast<int>(_items.size()));
    }

    // Replaces the item at `index`; notified even when the new value equals the old one.
    void SetItem(int index, T value)
    {
        if (!CheckIndex(index, static_cast<int>(_items.size()) - 1, "SetItem"))
            return;
        // Stores a copy of the new value and gets the old one back, so the event can own both. The
        // size stays the same, hence no count notification.
        T old = std::exchange(_items[static_cast<std::size_t>(index)], value);
        _onReplace.OnNext(CollectionReplaceEvent<T>{index, std::move(old), std::move(value)});
    }

    void Move(int oldIndex, int newIndex)
    {
        const int last = static_cast<int>(_items.size()) - 1;
        // Both indices are checked before anything is touched, so a bad newIndex cannot leave the
        // item taken out. Equal indices pass and are still notified.
        if (!CheckIndex(oldIndex, last, "Move") || !CheckIndex(newIndex, last, "Move"))
            return;
        T value = std::move(_items[static_cast<std::size_t>(oldIndex)]);
        _items.erase(_items.begin() + oldIndex);
        _items.insert(_items.begin() + newIndex, value);
        _onMove.OnNext(CollectionMoveEvent<T>{oldIndex, newIndex, std::move(value)});
    }

    // Empties the list: one reset notification (even when already empty), then the count when it
    // changed.
    void Clear()
    {
        // Must be read before the clear, after which the list is empty either way.
        const bool hadItems = !_items.empty();
        _items.clear();
        _onReset.OnNext(Unit{});
        if (hadItems)
            _onCountChanged.OnNext(0);
    }

    int IndexOf(const T& value) const
    {
        // A linear search with T's operator==, so the first of several equal items is found.
        auto it = std::find(_items.begin(), _items.end(), value);
        return it == _items.end() ? -1 : static_cast<int>(it - _items.begin());
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    const IObservable<CollectionAddEvent<T>>& ObserveAdd() const override { return _onAdd; }
    const IObservable<CollectionRemoveEvent<T>>& ObserveRemove() const override { return _onRemove; }
    const IObservable<CollectionReplaceEvent<T>>& ObserveReplace() const override { return _onReplace; }
    const IObservable<CollectionMoveEvent<T>>& ObserveMove() const override { return _onMove; }
    const IObservable<Unit>& ObserveReset() const override { return _onReset; }
    const IObservable<int>& ObserveCountChanged() const override { return _onCountChanged; }

private:
    // An index out of range is a caller's mistake: logged, and the list is left unchanged.
    static bool CheckIndex(int index, int last, const char* operation)
    {
        // `last` is inclusive, and callers choose it: the size for inserting, size - 1 for
        // touching an existing item.
        if (index >= 0 && index <= last)
            return true;
        Log::Error(std::string("ReactiveCollection::") + operation + ": index " + std::to_string(index) +
                   " out of range");
        return false;
    }

    std::vector<T> _items;
    Subject<CollectionAddEvent<T>> _onAdd;
    Subject<CollectionRemoveEvent<T>> _onRemove;
    Subject<CollectionReplaceEvent<T>> _onReplace;
    Subject<CollectionMoveEvent<T>> _onMove;
    Subject<Unit> _onReset;
    Subject<int> _onCountChanged;
};
} // namespace engine
