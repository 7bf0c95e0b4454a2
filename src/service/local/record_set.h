// The stored records of one kind: a table of the SQL store, or a collection of the document store.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarn {

/// Flags and choices are stored as numbers.
using StoredValue = std::variant<std::int64_t, std::string>;

/// A field, named as in record_fields.h, that must equal a value. Texts are compared as the store compares them.
struct Condition {
    std::string_view field;
    StoredValue value;
};

using Conditions = std::vector<Condition>;

/// Which of the matching records to take, in the order in which they were stored.
enum class Pick { All, First, Last };

template <class Record>
class RecordSet {
public:
    virtual ~RecordSet() = default;

    virtual std::vector<std::shared_ptr<Record>> Find(const Conditions& conditions, Pick pick) = 0;
    /// Whether a record has this id, as `Find` would compare it, without reading the record.
    virtual bool Contains(const std::string& id) = 0;
    virtual void Insert(const Record& record) = 0;
    virtual void Update(const Record& record) = 0;
    virtual void Delete(const Conditions& conditions) = 0;
};

}  // namespace quarn
