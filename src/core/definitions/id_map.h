// Definitions by id. Walking it gives `const T*`, in the order in which they were added.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace quarn {

template <class T>
class IdMap {
public:
    /// Null for an unknown id.
    const T* Find(const std::string& id) const {
        auto found = places.find(id);
        return found == places.end() ? nullptr : entries[found->second];
    }
    bool Contains(const std::string& id) const { return places.contains(id); }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const T* entry : entries)
            keys.push_back(entry->Id());
        return keys;
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }

    /// The first entry of an id wins, and one without an id is left out.
    void Add(const T* entry) {
        if (entry && !entry->Id().empty() && !Contains(entry->Id()))
            Put(*entry);
    }

    void AddAll(const std::vector<const T*>& definitions) {
        for (const T* definition : definitions)
            Add(definition);
    }
    void AddAll(const std::vector<T>& records) {
        for (const T& record : records)
            Add(&record);
    }
    /// The last entry of an id wins.
    void Put(const T& entry) {
        auto [place, isNew] = places.try_emplace(entry.Id(), entries.size());
        if (isNew)
            entries.push_back(&entry);
        else
            entries[place->second] = &entry;
    }

private:
    std::vector<const T*> entries;
    std::unordered_map<std::string, std::size_t> places;
};

}  // namespace quarn
