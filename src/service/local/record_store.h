// What the local rules need of a database: records found by their fields, and changes that are whole or absent.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarn {

/// The file failed: it is full, damaged or out of reach.
class StoreError : public std::runtime_error {
public:
    explicit StoreError(const std::string& what, bool isDamage = false) : runtime_error(what), isDamage(isDamage) {}

    bool isDamage;
};

/// Flags and choices are stored as numbers.
using StoredValue = std::variant<std::int64_t, std::string>;

/// A table or collection.
struct RecordKind {
    enum class Type { Text, Number, Flag };
    struct Field {
        std::string_view name;
        Type type;
    };

    std::string name;
    /// The key, "id", comes first.
    std::vector<Field> fields;

    std::size_t IndexOf(std::string_view field) const;
};

/// The ten kinds, in the order in which their tables are made.
const std::vector<const RecordKind*>& AllRecordKinds();

/// A field that must equal a value; texts are compared as the store compares them.
struct Condition {
    std::string_view field;
    StoredValue value;
};

using Conditions = std::vector<Condition>;

/// Every method throws `StoreError` when the file fails. `T` is one of the ten stored player records.
class RecordStore {
public:
    /// Which of the matching records to take, in the order in which they were stored.
    enum class Pick { All, First, Last };

    virtual ~RecordStore() = default;

    /// Commits what `work` wrote, with one sync; if it throws, nothing of it stays.
    virtual void InTransaction(const std::function<void()>& work) = 0;
    virtual bool SameText(const std::string& a, const std::string& b) const = 0;

    template <class T>
    std::vector<std::shared_ptr<T>> FindAll(const Conditions& conditions, Pick pick = Pick::All);
    template <class T>
    std::shared_ptr<T> FindOne(const Conditions& conditions, Pick pick = Pick::First) {
        auto found = FindAll<T>(conditions, pick);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    std::shared_ptr<T> FindById(const std::string& id) {
        return FindOne<T>({{"id", id}});
    }

    /// Fails when the key is taken.
    template <class T>
    void Insert(const T& record);
    /// Does nothing when the record is not stored.
    template <class T>
    void Update(const T& record);
    template <class T>
    void Delete(const Conditions& conditions);

protected:
    /// A value for each field of its kind, in their order.
    using Row = std::vector<StoredValue>;

    virtual std::vector<Row> SelectRows(const RecordKind& kind, const Conditions& conditions, Pick pick) = 0;
    virtual void InsertRow(const RecordKind& kind, const Row& row) = 0;
    virtual void UpdateRow(const RecordKind& kind, const Row& row) = 0;
    virtual void DeleteRows(const RecordKind& kind, const Conditions& conditions) = 0;
};

}  // namespace quarn
