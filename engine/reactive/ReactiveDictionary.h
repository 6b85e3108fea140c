/*
 * Wraps an ordered map and announces each change made through its methods once the map already
 * holds the new state. Add and Set both send new keys through the private Insert, which raises the
 * add and then the count notification, while Set handles existing keys itself with a replacement.
 * Handlers run synchronously inside the changing call, and readers are given only the abstract
 * interface with its lookups and observables.
 */
#pragma once
// [SECTION] ReactiveDictionary<K, V>: a map that notifies additions, replacements, removals and
// resets.
//
// Assigning to an existing key notifies a replacement even when the value is equal (progress
// write-back relies on it). Keys are kept in order, so iteration is deterministic. Expose it
// read-only as `const IReadOnlyReactiveDictionary<K, V>&`.
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/reactive/Observable.h"

namespace engine
{
template <class K, class V> struct DictionaryAddEvent
{
    K Key;
    V Value;
};

template <class K, class V> struct DictionaryRemoveEvent
{
    K Key;
    V Value;
};

template <class K, class V> struct DictionaryReplaceEvent
{
    K Key;
    V OldValue;
    V NewValue;
};

template <class K, class V> class IReadOnlyReactiveDictionary
{
public:
    virtual ~IReadOnlyReactiveDictionary() = default;
    virtual const std::map<K, V>& Items() const = 0;
    int Count() const { return static_cast<int>(Items().size()); }
    bool ContainsKey(const K& key) const { return Items().count(key) != 0; }
    // The value under `key`, or null.
    const V* Find(const K& key) const
    {
        // The pointer returned refers into the map itself. It stays valid while other keys come
        // and go, and shows the new value after a Set on the same key, but dangles once this key
        // is removed or the map is cleared.
        auto it = Items().find(key);
        return it == Items().end() ? nullptr : &it->second;
    }
    bool TryGetValue(const K& key, V& out) const
    {
        // When the key is missing, `out` keeps whatever the caller had in it.
        const V* found = Find(key);
        if (found)
            out = *found;
        return found != nullptr;
    }
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }

    virtual const IObservable<DictionaryAddEvent<K, V>>& ObserveAdd() const = 0;
    virtual const IObservable<DictionaryRemoveEvent<K, V>>& ObserveRemove() const = 0;
    virtual const IObservable<DictionaryReplaceEvent<K, V>>& ObserveReplace() const = 0;
    virtual const IObservable<Unit>& ObserveReset() const = 0;
    virtual const IObservable<int>& ObserveCountChanged() const = 0;
};

template <class K, class V> class ReactiveDictionary final : public IReadOnlyReactiveDictionary<K, V>
{
public:
    ReactiveDictionary() = default;
    // Moving takes the handler lists along with the entries, so subscriptions carry on with the
    // new object.
    ReactiveDictionary(ReactiveDictionary&&) noexcept = default;
    ReactiveDictionary& operator=(ReactiveDictionary&&) noexcept = default;

    const std::map<K, V>& Items() const override { return _items; }

    // Adds a new key; a key already present is left unchanged (warning, false).
    bool Add(const K& key, V value)
    {
        // Checked before Insert, whose emplace would leave an existing entry alone but still
        // announce an addition.
        if (_items.count(key) != 0)
        {
            Log::Warning("ReactiveDictionary::Add: the key is already present");
            return false;
        }
        Insert(key, std::move(value));
        return true;
    }

    // Adds the key, or replaces its value (notified even when equal).
    void Set(const K& key, V value)
    {
        auto it = _items.find(key);
        if (it == _items.end())
        {
            Insert(key, std::move(value));
            return;
        }
        // The value is overwritten in its existing node with a copy, leaving the original for the
        // event. The number of keys is unchanged, so no count is sent.
        V old = std::exchange(it->second, value);
        _onReplace.OnNext(DictionaryReplaceEvent<K, V>{key, std::move(old), std::move(value)});
    }

    bool Remove(const K& key)
    {
        auto it = _items.find(key);
        if (it == _items.end())
            return false;
        // Built before the erase destroys the node. The key is copied, since map keys are const,
        // and the value is moved out. From here on only this event is used, so `key` may even
        // refer to the erased entry's own key.
        DictionaryRemoveEvent<K, V> removed{it->first, std::move(it->second)};
        _items.erase(it);
        _onRemove.OnNext(removed);
        _onCountChanged.OnNext(static_cast<int>(_items.size()));
        return true;
    }

    void Clear()
    {
        // Remembered before clearing so that an already empty map sends the reset but no count.
        const bool hadItems = !_items.empty();
        _items.clear();
        _onReset.OnNext(Unit{});
        if (hadItems)
            _onCountChanged.OnNext(0);
    }

    const IObservable<DictionaryAddEvent<K, V>>& ObserveAdd() const override { return _onAdd; }
    const IObservable<DictionaryRemoveEvent<K, V>>& ObserveRemove() const override { return _onRemove; }
    const IObservable<DictionaryReplaceEvent<K, V>>& ObserveReplace() const override { return _onReplace; }
    const IObservable<Unit>& ObserveReset() const override { return _onReset; }
    const IObservable<int>& ObserveCountChanged() const override { return _onCountChanged; }

private:
    // The key must not be in the map yet; both callers look it up first.
    void Insert(const K& key, V value)
    {
        // The map gets a copy, as the value itself is moved into the event below.
        _items.emplace(key, value);
        _onAdd.OnNext(DictionaryAddEvent<K, V>{key, std::move(value)});
        _onCountChanged.OnNext(static_cast<int>(_items.size()));
    }

    std::map<K, V> _items;
    Subject<DictionaryAddEvent<K, V>> _onAdd;
    Subject<DictionaryRemoveEvent<K, V>> _onRemove;
    Subject<DictionaryReplaceEvent<K, V>> _onReplace;
    Subject<Unit> _onReset;
    Subject<int> _onCountChanged;
};
} // namespace engine
