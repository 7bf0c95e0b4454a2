#include "service/local/record_store.h"

#include <algorithm>

#include "service/record_fields.h"

namespace quarn {
namespace {

template <class V>
constexpr RecordKind::Type typeOf = std::is_same_v<V, std::string> ? RecordKind::Type::Text
                                    : std::is_same_v<V, bool>      ? RecordKind::Type::Flag
                                                                   : RecordKind::Type::Number;

template <class T>
const RecordKind& KindOf() {
    static const RecordKind kind = [] {
        RecordKind made{RecordFields<T>::kind, {{"id", RecordKind::Type::Text}}};
        const T sample{};
        ForEachField(sample, [&]<class V>(const char* name, const V&) { made.fields.push_back({name, typeOf<V>}); });
        return made;
    }();
    return kind;
}

template <class T>
std::vector<StoredValue> ToRow(const T& record) {
    std::vector<StoredValue> row;
    row.reserve(KindOf<T>().fields.size());
    row.emplace_back(record.Id());
    ForEachField(record, [&]<class V>(const char*, const V& value) {
        if constexpr (typeOf<V> == RecordKind::Type::Text)
            row.emplace_back(value);
        else
            row.emplace_back(static_cast<std::int64_t>(value));
    });
    return row;
}

template <class T>
std::shared_ptr<T> ToRecord(std::vector<StoredValue>& row) {
    auto record = std::make_shared<T>();
    auto stored = row.begin();
    if constexpr (requires { record->id; })
        record->id = std::move(std::get<std::string>(*stored));
    ForEachField(*record, [&]<class V>(const char*, V& value) {
        if constexpr (typeOf<V> == RecordKind::Type::Text)
            value = std::move(std::get<std::string>(*++stored));
        else if constexpr (typeOf<V> == RecordKind::Type::Flag)
            value = std::get<std::int64_t>(*++stored) > 0;
        else
            value = static_cast<V>(std::get<std::int64_t>(*++stored));
    });
    return record;
}

}  // namespace

std::size_t RecordKind::IndexOf(std::string_view field) const {
    const auto found = std::ranges::find(fields, field, &Field::name);
    if (found == fields.end())
        throw std::logic_error(name + " has no field " + std::string(field));
    return found - fields.begin();
}

const std::vector<const RecordKind*>& AllRecordKinds() {
    static const std::vector<const RecordKind*> kinds{
        &KindOf<Player>(),          &KindOf<PlayerItem>(),       &KindOf<PlayerAchievement>(),
        &KindOf<PlayerAuth>(),      &KindOf<PlayerCurrency>(),   &KindOf<PlayerStamina>(),
        &KindOf<PlayerFormation>(), &KindOf<PlayerUnlockItem>(), &KindOf<PlayerClearStage>(),
        &KindOf<PlayerBattle>()};
    return kinds;
}

template <class T>
std::vector<std::shared_ptr<T>> RecordStore::FindAll(const Conditions& conditions, Pick pick) {
    std::vector<std::shared_ptr<T>> records;
    for (Row& row : SelectRows(KindOf<T>(), conditions, pick))
        records.push_back(ToRecord<T>(row));
    return records;
}

template <class T>
void RecordStore::Insert(const T& record) {
    InsertRow(KindOf<T>(), ToRow(record));
}

template <class T>
void RecordStore::Update(const T& record) {
    UpdateRow(KindOf<T>(), ToRow(record));
}

template <class T>
void RecordStore::Delete(const Conditions& conditions) {
    DeleteRows(KindOf<T>(), conditions);
}

#define STORED_RECORD(T)                                                                    \
    template std::vector<std::shared_ptr<T>> RecordStore::FindAll(const Conditions&, Pick); \
    template void RecordStore::Insert(const T&);                                            \
    template void RecordStore::Update(const T&);                                            \
    template void RecordStore::Delete<T>(const Conditions&)

STORED_RECORD(Player);
STORED_RECORD(PlayerItem);
STORED_RECORD(PlayerAchievement);
STORED_RECORD(PlayerAuth);
STORED_RECORD(PlayerCurrency);
STORED_RECORD(PlayerStamina);
STORED_RECORD(PlayerFormation);
STORED_RECORD(PlayerUnlockItem);
STORED_RECORD(PlayerClearStage);
STORED_RECORD(PlayerBattle);

}  // namespace quarn
